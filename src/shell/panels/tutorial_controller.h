#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"

namespace volley {

// Paged help: one page shown at a time, next and back stop at the ends, and
// the page last seen is shown again when the panel reopens.
class TutorialController : public platform::Behaviour<TutorialController> {
public:
    std::vector<platform::ObjectRef> tutorials;  // in reading order
    void MapHandles(const platform::CloneMap& map) override { map(tutorials); }
    int32_t i = 0;

    void OnEnable() override;

    void Next();
    void Back();
    void SetTutorial();
    void CloseTutorialPanel();
    // Straight to a page (a tab); a page outside the list changes nothing.
    void GoTo(int32_t page);

private:
    // Page i kept inside the list: an empty list has no page at all.
    bool HasPage() const;
    void ShowPage(bool shown);
    void Step(int32_t by);
};

}  // namespace volley
