/*
 * Steps the engine by a fixed time per frame, setting the pointer before the frame and telling
 * Keys and the hook after it.
 */
#include "app/headless_loop.h"

#include "platform/input/key_presses.h"

namespace volley::app {

HeadlessLoop::HeadlessLoop(platform::Engine& engine, std::optional<platform::ScriptedPointer> pointer)
    : HeadlessLoop(engine, platform::FromScript(std::move(pointer))) {}

HeadlessLoop::HeadlessLoop(platform::Engine& engine, platform::PointerSource pointer)
    : engine_(engine), pointer_(std::move(pointer)) {}

void HeadlessLoop::Run(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) {
        if (stopped_ || (stop_ && stop_())) {
            // Remembered, so a later Run returns at once without asking again.
            stopped_ = true;
            return;
        }
        // Not reset between calls, so a second Run carries on the frame numbers the pointer source
        // sees.
        ++framesRun_;
        if (pointer_) {
            platform::Pointer::Set(viewportPointer_.Into(pointer_(framesRun_), platform::Pointer::Viewport()));
        }
        engine_.RunFrame(kFrameSeconds);
        platform::Keys::FrameDone();
        if (onFrameEnd_) onFrameEnd_(kFrameSeconds);
    }
}

}  // namespace volley::app
