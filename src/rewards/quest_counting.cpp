/*
 * Turns game events into quest progress: std::visit picks the Counter overload for the event's
 * type, which adds to the quests of the matching type.
 */
#include "rewards/quest_counting.h"

#include "rewards/boost_shop_controller.h"

namespace volley::quest_counting {
namespace {

struct Counter {
    void operator()(const BlockDestroyed& destroyed) const {
        // A laser kill advances both laserDestroy and destroyBlock quests by 1; other kills
        // advance only the second.
        if (destroyed.source == BlockSource::Laser) AddQuestProgressIfPresent(Level::Type::laserDestroy, 1);
        AddQuestProgressIfPresent(Level::Type::destroyBlock, 1);
    }
    void operator()(const WaveCleared&) const { AddQuestProgressIfPresent(Level::Type::perfectWave, 1); }
    void operator()(const BossBeaten&) const { AddQuestProgressIfPresent(Level::Type::destroyBoss, 1); }
    void operator()(const LevelUp&) const { AddQuestProgressIfPresent(Level::Type::completeLevel, 1); }
    void operator()(const TapDamageDealt& tap) const { AddQuestProgressIfPresent(Level::Type::tapDamage, tap.amount); }
    // Still needed although empty: std::visit must be able to call Counter with every event type.
    void operator()(const MoneyEarned&) const {}  // no quest counts money
};

}  // namespace

void Count(const GameEvent& event) { std::visit(Counter{}, event); }

void ListenToTheGame() {
    // One listener for the whole run: it counts on whichever shop is live.
    [[maybe_unused]] static const GameEvents::ListenerId listening = GameEvents::OfTheGame().Listen(&Count);
}

}  // namespace volley::quest_counting
