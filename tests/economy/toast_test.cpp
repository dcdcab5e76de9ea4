/*
 * Drives a toast through game frames and checks which messages appear, when they appear and which
 * are dropped. The fixture builds one toast with its label and runs a frame; a case then queues
 * messages and steps time forward through Watch or RunSeconds. The expected times rest on a
 * message taking its own duration plus about 0.3 seconds of hiding before the next can show. The
 * staleness rule is also checked alone, as a plain function of two times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/toast.h"
#include "foundations/clock_holders.h"
#include "support/game_fixture.h"

// Toasts show one at a time, drop what waited more than two seconds, and
// count their delays in game time.
namespace volley::testing {
namespace {

class ToastTest : public GameTest {
protected:
    platform::Ref<Toast> toast;

    void SetUp() override {
        Build([&] {
            toast = world().CreateObject("Toast", Canvas())->AddComponent<Toast>();
            toast->messageText = AddLabel("Message", toast->ObjectHandle());
        });
        Frames(1);
    }
    // Runs until `seconds` of game time have passed, noting when each message first showed.
    std::vector<std::pair<std::string, double>> Watch(double seconds) {
        std::vector<std::pair<std::string, double>> shows;
        const double end = platform::Time::GameTime() + seconds;
        // Starting from the current count leaves out messages already shown, so one that appears
        // inside ShowMessage itself is not reported.
        size_t seen = toast->shownMessages.size();
        // The loop ends on game time, so the clock must be running: while it is held, the end is
        // never reached.
        while (platform::Time::GameTime() < end) {
            Frames(1);
            for (; seen < toast->shownMessages.size(); ++seen) {
                shows.emplace_back(toast->shownMessages[seen], platform::Time::GameTime());
            }
        }
        return shows;
    }
};

TEST(ToastStaleness, AMessageThatWaitedExactlyTwoSecondsIsStillShown) {
    struct Case {
        double requested, now;
        bool stale;
    };
    for (const Case& c : {Case{0, 2.0, false}, Case{0, 2.0001, true}, Case{1, 2.5, false}, Case{0, 0, false}}) {
        EXPECT_EQ(Toast::IsStale(c.requested, c.now), c.stale) << c.requested << " " << c.now;
    }
}

// "one" is hidden by 1.3, when "two" has waited 1.3 and shows. "two" is gone by 2.6, and a wait of
// 2.6 is over the limit, so "three" is dropped.
TEST_F(ToastTest, ThreeAtOnceOfOneSecondShowTwoAndDropTheThird) {
    const double start = platform::Time::GameTime();
    for (const char* message : {"one", "two", "three"}) toast->ShowMessage(message, 1);
    EXPECT_TRUE(toast->Object().ActiveSelf()) << "the first shows at once";
    EXPECT_EQ(toast->messageText->text, "one");
    const auto shows = Watch(4);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].first, "two");
    EXPECT_NEAR(shows[0].second - start, 1.3, 2 * kFrame);
    EXPECT_EQ(toast->shownMessages, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(toast->queue.empty());
    EXPECT_FALSE(toast->isShowing);
    EXPECT_FALSE(toast->Object().ActiveSelf());
}

// The second message could show at 2.3 at the earliest, just past the limit.
TEST_F(ToastTest, TwoAtOnceOfTwoSecondsDropTheSecond) {
    toast->ShowMessage("one", 2);
    toast->ShowMessage("two", 2);
    Watch(5);
    EXPECT_EQ(toast->shownMessages, (std::vector<std::string>{"one"}));
}

// Asked for at 0.5 and shown at 2.3, the second message waits 1.8, just under the limit.
TEST_F(ToastTest, AMessageAskedForWithOneAndAHalfSecondsLeftShowsAfterTheHiding) {
    toast->ShowMessage("one", 2);
    Watch(0.5);
    const double asked = platform::Time::GameTime();
    toast->ShowMessage("two", 1);
    const auto shows = Watch(3);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_NEAR(shows[0].second - asked, 1.8, 2 * kFrame);
}

TEST_F(ToastTest, DelaysStandStillWhileTheClockIsHeld) {
    toast->ShowMessage("one", 1);
    platform::Time::Hold(holders::kBoostShop);
    RunSeconds(5);
    EXPECT_TRUE(toast->Object().ActiveSelf()) << "still on screen: no game time passed";
    platform::Time::Release(holders::kBoostShop);
    // 1.4 covers the one second of display and the 0.3 of hiding, none of which ran during the
    // hold.
    RunSeconds(1.4);
    EXPECT_FALSE(toast->isShowing);
}

}  // namespace
}  // namespace volley::testing
