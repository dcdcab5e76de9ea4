#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/input/pointer_script.h"
#include "platform/input/pointer_state.h"

namespace volley::platform {

// Where a run's pointer comes from when no hand holds it: a script or a bot.
// Asked once a frame, before the frame runs, with the frame's number (1 first).
using PointerSource = std::function<PointerState(int64_t frame)>;

// A script as a pointer source; empty when there is no script.
inline PointerSource FromScript(std::optional<ScriptedPointer> script) {
    if (!script) return {};
    return [script = std::move(*script)](int64_t frame) mutable { return script.StateFor(frame); };
}

}  // namespace volley::platform
