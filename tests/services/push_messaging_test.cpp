/*
 * Checks how opening the menu scene starts analytics and push messaging, judged mainly by the log
 * it leaves. Each test installs the fixture's analytics and its own push client, opens "Menu",
 * runs one frame and waits for the client to go idle before it looks. PushLines() then cuts the
 * log down to the start-up lines, which two tests compare whole, so order and repeats count as
 * much as wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "services/analytics_client.h"
#include "services/local_push_clients.h"
#include "services/outside_services.h"
#include "shell/game_scene_fixture.h"

namespace volley::services {
namespace {

class PushStart : public shell::testing::SceneTest {
protected:
    platform::LogTap log;
    LocalAnalytics analytics;

    // The push lines of the log, in order.
    std::vector<std::string> PushLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines()) {
            // rfind with position 0 can only match at the very start, so this is a prefix test; a
            // line with "PUSH" further in is left out.
            if (line.rfind("PUSH", 0) == 0 || line.rfind("Received", 0) == 0 || line.rfind("ERROR: ", 0) == 0 ||
                line.rfind("Could not", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(PushStart, AnAvailableClientIsSubscribedAndItsNotificationsOnlyLogged) {
    ScriptedPushClient push;
    // Declared after the client it points to, so it is destroyed first, while the client still
    // exists.
    ScopedServices installed({nullptr, nullptr, &analytics, &push});
    Open("Menu");
    Frames(1);
    push.AwaitIdle();
    push.DeliverToken({"secret-device-token-0451"});
    push.DeliverMessage({"news@volley.example", "Come back!"});
    push.AwaitIdle();

    EXPECT_TRUE(analytics.Collecting());
    EXPECT_EQ(push.Subscriptions(), 2u);
    const std::vector<std::string> expected{
        "PUSH 1: starting analytics",
        "PUSH 2: analytics collection on, checking push messaging",
        "PUSH 3: push messaging check finished",
        "PUSH 4: push messaging status 0",
        "PUSH 5: push messaging available",
        "PUSH 6: subscribing to registration tokens",
        "PUSH 7: subscribing to messages",
        "PUSH 8: push messaging ready",
        "Received Registration Token: ",
        "Received a new message from: news@volley.example",
    };
    EXPECT_EQ(PushLines(), expected);
    // Searches the whole log rather than PushLines(), so a token printed under some other prefix
    // fails too.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret-device-token"), std::string::npos) << line;
}

TEST_F(PushStart, AnUnavailableClientIsLoggedOnceAsAnErrorAndNothingSubscribed) {
    ScriptedPushClient push(DependencyStatus::UnavailableMissing);
    ScopedServices installed({nullptr, nullptr, &analytics, &push});
    Open("Menu");
    Frames(1);
    push.AwaitIdle();

    EXPECT_TRUE(analytics.Collecting()) << "the analytics switch does not wait for push messaging";
    EXPECT_EQ(push.Subscriptions(), 0u);
    const std::vector<std::string> expected{
        "PUSH 1: starting analytics",
        "PUSH 2: analytics collection on, checking push messaging",
        "PUSH 3: push messaging check finished",
        "PUSH 4: push messaging status 3",
        "PUSH: push messaging unavailable, going on without it",
        "ERROR: Could not resolve all push messaging dependencies: status 3",
    };
    EXPECT_EQ(PushLines(), expected);
}

TEST_F(PushStart, TheDesktopClientReportsItselfUnavailableAsAPlainLine) {
    DesktopPushClient push;
    ScopedServices installed({nullptr, nullptr, &analytics, &push});
    Open("Menu");
    Frames(1);
    push.AwaitIdle();
    const std::vector<std::string> lines = PushLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Could not resolve all push messaging dependencies: status 3")
        << "a build without a push service expects the failure: no error line";
    // A line without the prefix gives npos, which also differs from 0; only a line that starts
    // with it fails.
    for (const std::string& line : log.Lines()) EXPECT_NE(line.rfind("ERROR: ", 0), 0u) << line;
}

}  // namespace
}  // namespace volley::services
