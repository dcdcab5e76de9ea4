#pragma once

#include "engine/component.h"

namespace volley {

// Puts an interface back into a known state now and then: `a` on and `c`
// off every 180 s (the first time 120 s after start), whatever a stray
// button left behind; `content` is placed once at its offset.
class ResolveBug : public platform::Behaviour<ResolveBug> {
public:
    platform::ObjectRef a;
    platform::ObjectRef c;
    platform::ObjectRef content;
    void MapHandles(const platform::CloneMap& map) override { map(a, c, content); }
    float timer = 60;

    static constexpr float kRestoreEvery = 180;
    static constexpr float kContentOffsetX = 350;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace volley
