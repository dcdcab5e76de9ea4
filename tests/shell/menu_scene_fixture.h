#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_shown_buttons.h"
#include "engine/ui/ui_text.h"
#include "shell/game_scene_fixture.h"

namespace volley::shell::testing {

// The real scenes with a finger that presses buttons by id, one click a call,
// through the same path as a tap on the screen.
class MenuSceneTest : public SceneTest {
protected:
    // Frames until the splash has gone (3 s at 60 frames a second, and a few).
    static constexpr int64_t kPastSplash = 185;

    void OpenMenu() {
        Open("Menu");
        Frames(kPastSplash);
    }

    // Presses and lets go over the shown button in one frame, like a quick tap.
    void Click(const std::string& id) {
        platform::PointerState tap;
        tap.position = platform::ShownButtonLocator(engine.GetWorld())(id);
        tap.pressedThisFrame = true;
        tap.releasedThisFrame = true;
        platform::Pointer::Set(tap);
        Frames(1);
        platform::Pointer::Set({});
    }

    // Frames until the scene is `name`, at most `limit`; how many it took.
    int64_t FramesUntilScene(const std::string& name, int64_t limit = 60) {
        for (int64_t i = 1; i <= limit; ++i) {
            Frames(1);
            if (engine.Scenes().ActiveScene() == name) return i;
        }
        return -1;
    }

    platform::ObjectRef Find(const std::string& name) { return engine.GetWorld().FindByName(name); }
    bool Shown(const std::string& name) {
        platform::ObjectRef object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(const platform::ObjectRef& object) {
        auto text = object ? object->GetComponent<platform::UiText>() : platform::Ref<platform::UiText>{};
        return text ? text->text : "<none>";
    }
};

}  // namespace volley::shell::testing
