/*
 * Checks small menu behaviours one at a time: tutorial pages, a tab strip, a random picture, a
 * timed restore, the loading dots and the sound switch. Each test builds its own few objects
 * inside Build, then usually runs one frame so the components can start before anything is read.
 * After that it presses, switches objects off and on, or lets a set time pass, and compares what
 * is visible. Tests that depend on saved settings write the store before building.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "foundations/saved_keys.h"
#include "shell/look/button_group.h"
#include "shell/look/random_sprite.h"
#include "shell/panels/loading_screen.h"
#include "shell/panels/tutorial_controller.h"
#include "shell/scenes/resolve_bug.h"
#include "support/game_fixture.h"
#include "widgets/sound_manager.h"

// The small interface pieces of the menu, each on a few objects of its own.
namespace volley::testing {
namespace {

using platform::ObjectRef;
using platform::Ref;

class MenuWidgetTest : public GameTest {
protected:
    ObjectRef Page(const std::string& name, ObjectRef parent) { return world().CreateObject(name, parent); }

    // A tutorial panel with `pages` pages, switched on, first page `first`.
    Ref<TutorialController> Tutorial(size_t pages, int32_t first = 0) {
        // Declared outside the lambda because Build fills it in and the test needs it afterwards.
        Ref<TutorialController> tutorial;
        Build([&] {
            ObjectRef panel = world().CreateObject("Tutorial", Canvas());
            tutorial = panel->AddComponent<TutorialController>();
            for (size_t i = 0; i < pages; ++i) tutorial->tutorials.push_back(Page("Page" + std::to_string(i), panel));
            // The first page is set before any frame runs, so the controller starts from it, even
            // when it is out of range.
            tutorial->i = first;
        });
        Frames(1);
        return tutorial;
    }
    // One flag per page in list order, so a single comparison proves both that the right page is
    // on and that the others are off.
    static std::vector<bool> Shown(const Ref<TutorialController>& tutorial) {
        std::vector<bool> shown;
        for (const ObjectRef& page : tutorial->tutorials) shown.push_back(page->ActiveSelf());
        return shown;
    }
};

TEST_F(MenuWidgetTest, TutorialPagesStopAtTheEndsAndKeepTheirPageWhenReopened) {
    Ref<TutorialController> tutorial = Tutorial(4);
    EXPECT_EQ(Shown(tutorial), (std::vector<bool>{true, false, false, false}));
    // A press is a pointer to Back or Next, paired with the page index expected after it.
    struct Step {
        void (TutorialController::*press)();
        int32_t page;
    };
    // Back on page 0 stays at 0, three presses of Next reach 3, a fourth stays at 3, and Back then
    // gives 2. Both ends are thus pressed once too often.
    for (const Step& step : {Step{&TutorialController::Back, 0}, Step{&TutorialController::Next, 1},
                             Step{&TutorialController::Next, 2}, Step{&TutorialController::Next, 3},
                             Step{&TutorialController::Next, 3}, Step{&TutorialController::Back, 2}}) {
        ((*tutorial).*step.press)();
        EXPECT_EQ(tutorial->i, step.page);
        std::vector<bool> expected(4, false);
        expected[static_cast<size_t>(step.page)] = true;
        EXPECT_EQ(Shown(tutorial), expected) << "page " << step.page;
    }
    // Closing switches off the whole panel but must leave the page index alone, so reopening shows
    // index 2 again.
    tutorial->CloseTutorialPanel();
    EXPECT_FALSE(tutorial->Object().ActiveSelf());
    tutorial->Object().SetActive(true);
    EXPECT_EQ(Shown(tutorial), (std::vector<bool>{false, false, true, false})) << "page 3 again, alone";
    // Moves to a known page first, so that the refused jump to 9 can be told from one that lands
    // somewhere else.
    tutorial->GoTo(0);
    tutorial->GoTo(9);
    EXPECT_EQ(tutorial->i, 0) << "a tab out of range changes nothing";
}

TEST_F(MenuWidgetTest, TutorialWithoutPagesOrWithAFirstPageOutOfRangeDoesNothing) {
    // No pages at all, a first page past the end, and a negative one. Each must start with every
    // page hidden instead of indexing outside the list.
    for (auto [pages, first] : {std::pair<size_t, int32_t>{0, 0}, {3, 7}, {3, -2}}) {
        Ref<TutorialController> tutorial = Tutorial(pages, first);
        EXPECT_EQ(Shown(tutorial), std::vector<bool>(pages, false)) << pages << " pages from " << first;
        tutorial->Next();
        tutorial->Back();
        const std::vector<bool> shown = Shown(tutorial);
        // Which page appears after these presses is left open; the rule is that two are never
        // shown together.
        EXPECT_LE(std::count(shown.begin(), shown.end(), true), 1);
    }
}

TEST_F(MenuWidgetTest, AButtonGroupSelectsTheClickedButtonOnly) {
    Ref<buttonGroup> group;
    std::vector<Ref<platform::UiButton>> buttons;
    // The color of a tab that is not selected. It differs from the black of the selected look, so
    // a missed color change shows up.
    const platform::Color plain{0.2f, 0.3f, 0.5f, 1};
    Build([&] {
        ObjectRef strip = world().CreateObject("Tabs", Canvas());
        strip->AddComponent<platform::UiRect>();
        group = strip->AddComponent<buttonGroup>();
        // All three effects are switched on, so color, size and caption are checked together on
        // every tab.
        group->colorChange = true;
        group->sizeChange = true;
        group->textChange = true;
        group->smallWidth = 100, group->smallHeight = 40, group->bigWidth = 120, group->bigHeight = 50;
        group->color1 = plain;
        for (int i = 0; i < 3; ++i) {
            ObjectRef tab = world().CreateObject("Tab" + std::to_string(i), strip);
            tab->AddComponent<platform::UiRect>();
            tab->AddComponent<platform::UiImage>();
            buttons.push_back(tab->AddComponent<platform::UiButton>());
            AddLabel("Caption", tab);
            group->buttons.push_back(tab);
        }
    });
    Frames(1);
    // Gathers what a player sees of one tab: image color, size and caption opacity. It captures
    // group by reference, so it must not be called once group points to the empty strip below.
    auto look = [&](size_t i) {
        ObjectRef tab = group->buttons[i];
        return std::tuple(tab->GetComponent<platform::UiImage>()->color, tab->GetComponent<platform::UiRect>()->Size(),
                          tab->GetComponentInChildren<platform::UiText>(true)->color.a);
    };
    // The selected tab takes the big size, 120 by 50, and a fully opaque caption; the others take
    // 100 by 40 and opacity 0.8.
    const auto selected = std::tuple(platform::Color{0, 0, 0, 1}, platform::Vec2{120, 50}, 1.f);
    const auto notSelected = std::tuple(plain, platform::Vec2{100, 40}, 0.8f);
    EXPECT_EQ(look(0), selected) << "the first starts selected";
    // A click has to restore the first tab as well as select the second, and leave the third as it
    // was.
    buttons[1]->Click();
    EXPECT_EQ(look(0), notSelected);
    EXPECT_EQ(look(1), selected);
    EXPECT_EQ(look(2), notSelected);

    Build([&] { group = world().CreateObject("Empty", Canvas())->AddComponent<buttonGroup>(); });
    Frames(1);
    EXPECT_FALSE(group->Current()) << "an empty group selects nothing and stays quiet";
}

TEST_F(MenuWidgetTest, ARandomPictureIsDrawnFromTheListEachTimeTheObjectIsSwitchedOn) {
    Ref<platform::UiImage> image;
    Ref<RandomSprite> random;
    Build([&] {
        ObjectRef accent = world().CreateObject("Accent", Canvas());
        image = accent->AddComponent<platform::UiImage>();
        random = accent->AddComponent<RandomSprite>();
        random->sprites = {"a", "b", "c"};
    });
    std::set<std::string> seen;
    // Switching off and on triggers a new draw. With three equally likely pictures, the chance
    // that 40 draws miss one is about 3 * (2/3)^40, well below one in a million.
    for (int i = 0; i < 40; ++i) {
        image->Object().SetActive(false);
        image->Object().SetActive(true);
        seen.insert(image->pictureName);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));

    // An empty list leaves nothing to draw from, so the picture set beforehand must survive the
    // switch.
    random->sprites.clear();
    image->pictureName = "kept";
    image->Object().SetActive(false);
    image->Object().SetActive(true);
    EXPECT_EQ(image->pictureName, "kept") << "no pictures: nothing changes";
}

TEST_F(MenuWidgetTest, TheRestoreComesFirstAfter120SecondsThenEvery180) {
    ObjectRef a, c, content;
    Build([&] {
        a = world().CreateObject("A", Canvas());
        c = world().CreateObject("C", Canvas());
        content = world().CreateObject("Content", Canvas());
        ObjectRef holder = world().CreateObject("Restore", Canvas());
        Ref<ResolveBug> restore = holder->AddComponent<ResolveBug>();
        restore->a = a, restore->c = c, restore->content = content;
        // Starts off, so that finding it on after one frame proves the component did it.
        a->SetActive(false);
    });
    Frames(1);
    EXPECT_TRUE(a->ActiveSelf()) << "on from the first frame";
    EXPECT_EQ(content->LocalPosition().x, 350);
    // Puts both objects in the wrong state, lets the time pass, and reports whether both were put
    // right. Time adds up over the calls: 119 and then 121 s straddle the restore at 120, while
    // 298 and then 302 s straddle the next at 300.
    auto restoredBy = [&](double seconds) {
        a->SetActive(false);
        c->SetActive(true);
        RunSeconds(seconds);
        return a->ActiveSelf() && !c->ActiveSelf();
    };
    // The timer sums frame times in a float, so the checks keep a second either side.
    EXPECT_FALSE(restoredBy(119));
    EXPECT_TRUE(restoredBy(2));
    EXPECT_FALSE(restoredBy(177));
    EXPECT_TRUE(restoredBy(4));
}

TEST_F(MenuWidgetTest, TheLoadingLabelCountsItsDotsInFifthsOfASecond) {
    Ref<platform::UiText> label;
    Build([&] {
        ObjectRef holder = world().CreateObject("Loading", Canvas());
        label = holder->AddComponent<platform::UiText>();
        holder->AddComponent<LoadingTxtController>();
    });
    Frames(1);  // the label's first frame
    struct Moment {
        double at;
        const char* text;
    };
    double now = 0;
    // Each moment lies about 0.05 s from a change, which leaves room for frame rounding. The first
    // dot appears near 0.5 s, another follows every 0.2 s, and after three the label starts again
    // without dots.
    for (const Moment& m : {Moment{0.45, "LOADING"}, Moment{0.55, "LOADING."}, Moment{0.75, "LOADING.."},
                            Moment{0.95, "LOADING..."}, Moment{1.15, "LOADING"}, Moment{1.35, "LOADING."}}) {
        // RunSeconds takes a duration, so the absolute moment is turned into the time since the
        // last check.
        RunSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(label->text, m.text) << m.at << " s";
    }
}

TEST_F(MenuWidgetTest, StoredMutedStartsMutedWithItsIconAndThePressUnmutesAndSaves) {
    // A stored 1 starts muted; 0 and the unexpected 5 both start with sound. The value is stored
    // before the manager is built, and each pass builds a new one.
    for (auto [stored, startsOn] : {std::pair{1, false}, {0, true}, {5, true}}) {
        store.SetInt(SavedKeys::SOUND, stored);
        Ref<SoundManager> sound;
        Ref<platform::UiImage> icon;
        Build([&] {
            icon = world().CreateObject("Icon", Canvas())->AddComponent<platform::UiImage>();
            // Begins as the sound-on picture, so the muted case passes only if the manager changes
            // it.
            icon->pictureName = "on";
            sound = Provided(world().CreateObject("SoundManager")->AddComponent<SoundManager>());
            sound->soundImage = icon, sound->spSound = "on", sound->spNoSound = "off";
        });
        Frames(1);
        EXPECT_EQ(sound->hasSound, startsOn) << stored;
        EXPECT_EQ(icon->pictureName, startsOn ? "on" : "off") << stored;
        sound->TurnOnOffSound();
        EXPECT_EQ(sound->hasSound, !startsOn);
        EXPECT_EQ(icon->pictureName, startsOn ? "off" : "on");
        // Checks the save as well as the flag, because the choice has to hold at the next start.
        EXPECT_EQ(store.GetInt(SavedKeys::SOUND, -1), startsOn ? SoundManager::kMuted : SoundManager::kOn);
    }
}

}  // namespace
}  // namespace volley::testing
