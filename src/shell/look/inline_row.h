#pragma once

#include "engine/component.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley::shell {

// Keeps a label and the pieces either side of it together, centred in the
// row's own rectangle: as the printed text grows or shrinks, the piece before
// it and the one after it follow its width. The label is left-aligned in a
// box as wide as the row leaves it, so its shrinking to fit is unchanged.
class InlineRow : public platform::Behaviour<InlineRow> {
public:
    platform::ObjectRef before;
    platform::Ref<platform::UiText> label;
    platform::ObjectRef after;
    void MapHandles(const platform::CloneMap& map) override { map(before, label, after); }
    float gap = 14;  // canvas units

    // Labels are laid out when drawn, so this follows the last frame's text.
    void OnLateFrame() override;

    // The label's printed width in canvas units; its box width before it is drawn.
    float PrintedWidth() const;
};

}  // namespace volley::shell
