#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "foundations/decimal_value.h"

// Facts the field and the level bar tell the rest of the game, so the
// folders that count them (quests, the level bar, the money) listen instead
// of being called from above.
namespace volley {

enum class BlockSource : uint8_t { Ball, Laser, Tap };

// Where money came from, for the balancing report.
enum class Income { BallHits, Taps, LaserHits, WaveClear, LevelUp, Offline, AdvertsAndQuests };
inline constexpr std::size_t kIncomeKinds = 7;

struct BlockDestroyed {
    BlockSource source = BlockSource::Ball;
};
struct WaveCleared {};
struct BossBeaten {};
struct LevelUp {
    int32_t level = 1;
};
struct TapDamageDealt {
    int32_t amount = 0;  // the tap's whole damage
};
// Paid by the field: a hit's or a cleared wave's money.
struct MoneyEarned {
    DecimalValue amount;
    Income source = Income::BallHits;
};

using GameEvent = std::variant<BlockDestroyed, WaveCleared, BossBeaten, LevelUp, TapDamageDealt, MoneyEarned>;

// Facts are delivered in the order they were posted, each to every listener
// in the order they began listening. A fact posted while none is being
// delivered goes out at once, inside the step that made it, so its effects
// fall where the old direct calls put them; one posted by a listener waits
// until the fact in hand has reached every listener, in the same delivery.
// A listener hears only facts posted after it began listening.
class GameEvents {
public:
    using Listener = std::function<void(const GameEvent&)>;
    using ListenerId = uint64_t;

    ListenerId Listen(Listener listener);
    // Safe during a delivery: the listener hears nothing more.
    void StopListening(ListenerId id);
    void Post(GameEvent event);

    bool Delivering() const { return delivering_; }
    size_t ListenerCount() const;

    // The game's own list; listeners that live in a scene stop listening when they go.
    static GameEvents& OfTheGame();

private:
    struct Posted {
        GameEvent event;
        uint64_t number;
    };
    struct Entry {
        ListenerId id;
        uint64_t firstHeard;  // number of the first fact it hears
        Listener listener;
    };

    void Deliver(const Posted& posted);
    void DropStopped();

    std::vector<Entry> listeners_;
    // Facts of the delivery under way, in order; it keeps its storage, so steady play allocates nothing.
    std::vector<Posted> waiting_;
    size_t nextWaiting_ = 0;
    uint64_t posted_ = 0;
    ListenerId nextId_ = 1;
    bool delivering_ = false;
};

}  // namespace volley
