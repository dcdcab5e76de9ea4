#pragma once

#include "engine/component.h"

namespace volley {

// Tells the player, through the toast, when progress cannot be saved right
// now (a read-only, locked or full disk) and when saving works again. The
// store keeps every change and retries meanwhile; this only makes the
// trouble visible. A scene that opens while saving fails says so at once.
class SaveNotice : public platform::Behaviour<SaveNotice> {
public:
    static constexpr const char* kCannotSave = "Progress can't be saved right now";
    static constexpr const char* kSavingAgain = "Progress is being saved again";
    static constexpr float kSeconds = 3;

    void OnFrame() override;

private:
    bool savingWorked_ = true;
};

}  // namespace volley
