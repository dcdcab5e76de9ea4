#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundations/clock_holders.h"
#include "support/case_names.h"
#include "support/game_fixture.h"
#include "widgets/toast.h"

// Toasts show one at a time, drop what waited more than two seconds, and
// count their delays in game time, to the frame at 60 frames a second.
namespace volley::testing {
namespace {

class ToastTest : public GameTest {
protected:
    platform::Ref<Toast> toast;

    // What the toast looked like after one frame.
    struct Look {
        bool visible = false;
        bool showing = false;
        size_t queued = 0;
    };

    void SetUp() override {
        Build([&] {
            toast = Provided(world().CreateObject("Toast", Canvas())->AddComponent<Toast>());
            toast->messageText = AddLabel("Message", toast->ObjectHandle());
        });
        Frames(1);
    }

    // Runs `count` frames; looks_[n] is the toast after frame n counted from
    // the first Play (looks_[0]: before it), and shows_ the frame each message first showed in.
    void Play(int count) {
        if (looks_.empty()) looks_.push_back(Now());
        for (int i = 0; i < count; ++i) {
            Frames(1);
            looks_.push_back(Now());
            for (; seen_ < toast->shownMessages.size(); ++seen_) {
                shows_.emplace_back(toast->shownMessages[seen_], FramesPlayed());
            }
        }
    }
    int FramesPlayed() const { return static_cast<int>(looks_.size()) - 1; }
    // The first frame played after which `what` held, if any.
    template <class What>
    std::optional<int> FirstFrame(What what) const {
        for (size_t frame = 1; frame < looks_.size(); ++frame) {
            if (what(looks_[frame])) return static_cast<int>(frame);
        }
        return std::nullopt;
    }
    // The frame played in which `message` first showed, if it did.
    std::optional<int> ShownIn(const std::string& message) const {
        for (const auto& [shown, frame] : shows_) {
            if (shown == message) return frame;
        }
        return std::nullopt;
    }

private:
    Look Now() const { return {toast->Object().ActiveSelf(), toast->isShowing, toast->queue.size()}; }

    std::vector<Look> looks_;
    std::vector<std::pair<std::string, int>> shows_;
    size_t seen_ = 0;
};

TEST(ToastStaleness, AMessageThatWaitedExactlyTwoSecondsIsStillShown) {
    struct Case {
        double requested, now;
        bool stale;
    };
    // 0.3 s and 2.3 s as 60 frames a second add them up.
    double sum = 0;
    double atFrame18 = 0;
    for (int frame = 1; frame <= 138; ++frame) {
        sum += 1.0 / 60.0;
        if (frame == 18) atFrame18 = sum;
    }
    for (const Case& c : {Case{0, 2.0, false}, Case{0, 2.0001, true}, Case{1, 2.5, false}, Case{0, 0, false},
                          Case{atFrame18, sum, false}}) {
        EXPECT_EQ(Toast::IsStale(c.requested, c.now), c.stale) << c.requested << " " << c.now;
    }
}

struct Duration {
    const char* name;
    float seconds;
    int frames;  // at 60 a second
};

void PrintTo(const Duration& c, std::ostream* out) { *out << c.name; }

class ToastDurations : public ToastTest, public ::testing::WithParamInterface<Duration> {};

// On screen for its duration, then 18 frames (0.3 s) hidden before the toast is free.
TEST_P(ToastDurations, AMessageHoldsTheToastForItsDurationPlusEighteenFramesOfHiding) {
    const Duration& c = GetParam();
    toast->ShowMessage("one", c.seconds);
    Play(c.frames + 30);
    EXPECT_EQ(FirstFrame([](const Look& look) { return !look.visible; }), c.frames);
    EXPECT_EQ(FirstFrame([](const Look& look) { return !look.showing; }), c.frames + 18);
}

INSTANTIATE_TEST_SUITE_P(Table, ToastDurations,
                         ::testing::Values(Duration{"half a second", 0.5f, 30}, Duration{"one second", 1, 60},
                                           Duration{"one and a half seconds", 1.5f, 90},
                                           Duration{"two seconds", 2, 120}, Duration{"a tenth of a second", 0.1f, 6}),
                         case_names::ByName());

TEST_F(ToastTest, ThreeAtOnceOfOneSecondShowTheSecondAt1point3AndDropTheThirdAt2point6) {
    for (const char* message : {"one", "two", "three"}) toast->ShowMessage(message, 1);
    EXPECT_TRUE(toast->Object().ActiveSelf()) << "the first shows at once";
    EXPECT_EQ(toast->messageText->text, "one");
    Play(240);
    EXPECT_EQ(ShownIn("two"), 78);
    // The third goes when the second has finished hiding: it has waited 2.6 s.
    EXPECT_EQ(FirstFrame([](const Look& look) { return look.queued == 0; }), 156);
    EXPECT_EQ(FirstFrame([](const Look& look) { return !look.showing; }), 156);
    EXPECT_EQ(toast->shownMessages, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(toast->Object().ActiveSelf());
}

// The state dump lists the latest messages shown: however long the game
// runs, no more than a page of them is kept.
TEST_F(ToastTest, KeepsTheLatestMessagesShownAndNoMore) {
    const int shown = static_cast<int>(Toast::kMessagesKept) + 6;
    for (int i = 0; i < shown; ++i) {
        toast->ShowMessage("message " + std::to_string(i), 0.1f);
        Frames(30);  // shown, hidden and done
    }
    ASSERT_EQ(toast->shownMessages.size(), Toast::kMessagesKept);
    EXPECT_EQ(toast->shownMessages.front(), "message 6");
    EXPECT_EQ(toast->shownMessages.back(), "message " + std::to_string(shown - 1));
}

struct SecondRequest {
    const char* name;
    int askedInFrame;           // while the first, of 2 s, shows
    std::optional<int> shownIn;  // frame counted from the first's request
};

void PrintTo(const SecondRequest& c, std::ostream* out) { *out << c.name; }

class ToastBehindATwoSecondOne : public ToastTest, public ::testing::WithParamInterface<SecondRequest> {};

// The first frees the toast 2.3 s (138 frames) in; the second shows then if it
// has waited no more than 2 s.
TEST_P(ToastBehindATwoSecondOne, TheSecondShowsWhenTheFirstHasHiddenUnlessItWaitedOverTwoSeconds) {
    const SecondRequest& c = GetParam();
    toast->ShowMessage("one", 2);
    Play(c.askedInFrame);
    toast->ShowMessage("two", 1);
    Play(300 - c.askedInFrame);
    EXPECT_EQ(ShownIn("two"), c.shownIn);
    EXPECT_TRUE(toast->queue.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToastBehindATwoSecondOne,
    ::testing::Values(SecondRequest{"at the same moment waits 2.3 s and is dropped", 0, std::nullopt},
                      SecondRequest{"17 frames later waits 121 frames and is dropped", 17, std::nullopt},
                      SecondRequest{"0.3 s later waits exactly 2 s and shows", 18, 138},
                      SecondRequest{"with 1.5 s left shows 1.8 s after it was asked for", 30, 30 + 108}),
    case_names::ByName());

TEST_F(ToastTest, DelaysStandStillWhileTheClockIsHeld) {
    toast->ShowMessage("one", 1);
    platform::Time::Hold(holders::kBoostShop);
    RunSeconds(5);
    EXPECT_TRUE(toast->Object().ActiveSelf()) << "still on screen: no game time passed";
    platform::Time::Release(holders::kBoostShop);
    Play(77);
    EXPECT_TRUE(toast->isShowing);
    Play(1);
    EXPECT_FALSE(toast->isShowing) << "1.3 s of running clock, to the frame";
}

}  // namespace
}  // namespace volley::testing
