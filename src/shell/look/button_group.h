#pragma once

#include <vector>

#include "engine/component.h"
#include "platform/math_types.h"

namespace volley {

// Tab-like buttons: one is selected at a time and looks it (black, bigger,
// a bright label), the others show the plain look. The first starts selected.
class buttonGroup : public platform::Behaviour<buttonGroup> {
public:
    std::vector<platform::ObjectRef> buttons;
    bool sizeChange = false;
    float smallWidth = 0, smallHeight = 0;
    float bigWidth = 0, bigHeight = 0;
    bool colorChange = false;
    bool textChange = false;
    platform::Color color1 = platform::Color::White();

    void OnStart() override;

    void click(const platform::ObjectRef& button);
    void selected(const platform::ObjectRef& b);
    void notSelected(const platform::ObjectRef& b);

    // The button that looks selected; empty before the first frame.
    const platform::ObjectRef& Current() const { return current_; }

private:
    void ApplyLook(const platform::ObjectRef& b, platform::Color image, platform::Vec2 size, platform::Color label);
    platform::ObjectRef current_;
    void MapHandles(const platform::CloneMap& map) override { map(buttons, current_); }
};

}  // namespace volley
