/*
 * Checks the order in which GameEvents hands facts to its listeners, also when a listener posts,
 * adds or stops listeners, or throws in the middle of a delivery. Script wraps one event list and
 * writes each delivery as a line of text. Each table row plays a short script, and its log must
 * match the expected lines exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "foundations/game_events.h"
#include "support/case_names.h"

namespace volley {
namespace {

// std::visit needs Namer to accept every alternative of the event, so a new kind of fact does not
// compile here until it is given a name.
std::string NameOf(const GameEvent& event) {
    struct Namer {
        std::string operator()(const BlockDestroyed& b) const {
            return b.source == BlockSource::Laser ? "block(laser)" : b.source == BlockSource::Tap ? "block(tap)" : "block(ball)";
        }
        std::string operator()(const WaveCleared&) const { return "wave"; }
        std::string operator()(const BossBeaten&) const { return "boss"; }
        std::string operator()(const LevelUp& up) const { return "level " + std::to_string(up.level); }
        std::string operator()(const TapDamageDealt& tap) const { return "tap " + std::to_string(tap.amount); }
        std::string operator()(const MoneyEarned& earned) const { return "money " + earned.amount.ToString(); }
    };
    return std::visit(Namer{}, event);
}

// Every delivery as "listener: fact", and "posted" each time a top-level Post returns.
struct Script {
    GameEvents events;
    std::vector<std::string> log;

    // The line is logged before "then" runs, so whatever "then" sets off shows up after it. The
    // listener keeps a pointer to this Script, which must therefore stay in place while it can be
    // called.
    GameEvents::ListenerId Logger(const std::string& who, std::function<void(const GameEvent&)> then = {}) {
        return events.Listen([this, who, then](const GameEvent& event) {
            log.push_back(who + ": " + NameOf(event));
            if (then) then(event);
        });
    }
    // Listeners in the table post through events directly, so a "posted" line stands only for a
    // Post made by the script itself.
    void Post(GameEvent event) {
        events.Post(event);
        log.push_back(events.Delivering() ? "posted while delivering" : "posted");
    }
};

struct Case {
    const char* name;
    std::function<void(Script&)> play;
    std::vector<std::string> expected;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

bool IsWave(const GameEvent& event) { return std::holds_alternative<WaveCleared>(event); }

class GameEventsOrder : public ::testing::TestWithParam<Case> {};

TEST_P(GameEventsOrder, DeliversInTheOrderOfTheTable) {
    Script script;
    GetParam().play(script);
    EXPECT_EQ(script.log, GetParam().expected);
    EXPECT_FALSE(script.events.Delivering());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameEventsOrder,
    ::testing::Values(
        Case{"facts in posting order, listeners in listening order",
             [](Script& s) {
                 s.Logger("A");
                 s.Logger("B");
                 s.Post(BlockDestroyed{BlockSource::Laser});
                 s.Post(LevelUp{4});
             },
             {"A: block(laser)", "B: block(laser)", "posted", "A: level 4", "B: level 4", "posted"}},
        Case{"a fact posted by a listener waits for the one in hand and goes out in the same delivery",
             [](Script& s) {
                 // The boss posted while A handles the wave has to wait until B has heard the wave
                 // too; the single "posted" at the end shows that one outer Post delivered both.
                 s.Logger("A", [&s](const GameEvent& e) {
                     if (IsWave(e)) s.events.Post(BossBeaten{});
                 });
                 s.Logger("B");
                 s.Post(WaveCleared{});
             },
             {"A: wave", "B: wave", "A: boss", "B: boss", "posted"}},
        Case{"a listener added during a delivery hears only later facts",
             [](Script& s) {
                 s.Logger("A", [&s](const GameEvent& e) {
                     if (!IsWave(e)) return;
                     // C joins while the wave is in hand and misses it, but hears the tap, which
                     // is posted after it joined.
                     s.Logger("C");
                     s.events.Post(TapDamageDealt{12});
                 });
                 s.Logger("B");
                 s.Post(WaveCleared{});
             },
             {"A: wave", "B: wave", "A: tap 12", "B: tap 12", "C: tap 12", "posted"}},
        Case{"a listener stopped during a delivery hears nothing more",
             [](Script& s) {
                 GameEvents::ListenerId b = 0;
                 // b is captured by reference because B gets its id only after A is registered. A
                 // runs first, so B is stopped before the wave reaches it.
                 s.Logger("A", [&s, &b](const GameEvent& e) {
                     if (IsWave(e)) s.events.StopListening(b);
                 });
                 b = s.Logger("B");
                 s.Post(WaveCleared{});
                 s.Post(BossBeaten{});
             },
             {"A: wave", "posted", "A: boss", "posted"}},
        Case{"a listener that stopped itself is dropped",
             [](Script& s) {
                 GameEvents::ListenerId a = 0;
                 // a is filled in when Logger returns, before any fact is posted, so the listener
                 // sees its own id.
                 a = s.Logger("A", [&s, &a](const GameEvent&) { s.events.StopListening(a); });
                 s.Post(WaveCleared{});
                 s.log.push_back("listeners " + std::to_string(s.events.ListenerCount()));
             },
             {"A: wave", "posted", "listeners 0"}},
        Case{"with no listener a fact is dropped",
             [](Script& s) {
                 s.Post(WaveCleared{});
                 s.Logger("late");
                 s.Post(BossBeaten{});
             },
             {"posted", "late: boss", "posted"}}),
    case_names::ByName{});

TEST(GameEvents, AThrowingListenerLeavesTheListReadyForTheNextFact) {
    Script script;
    script.Logger("A", [](const GameEvent& e) {
        if (IsWave(e)) throw std::runtime_error("listener failed");
    });
    script.Logger("B");
    // Posted through events directly. The exception ends the delivery before B's turn, and B never
    // gets that wave, not even along with the next fact.
    EXPECT_THROW(script.events.Post(WaveCleared{}), std::runtime_error);
    EXPECT_FALSE(script.events.Delivering());
    script.Post(BossBeaten{});
    EXPECT_EQ(script.log, (std::vector<std::string>{"A: wave", "A: boss", "B: boss", "posted"}));
}

}  // namespace
}  // namespace volley
