#include "autoplay/purchase_value.h"

#include <algorithm>
#include <cmath>

#include "shell/content/economy_outlook.h"

namespace volley::autoplay {
namespace {

namespace outlook = shell::outlook;

// Blocks a ball hits on average before it falls back: it scales the balls'
// kills against the taps'. Seeded active play (ball-hit money over damage
// and shots) gives about 1.5 on the first hour's fields and 2 to 2.7 later.
constexpr double kHitsPerShot = 2;
// Far enough to see ball damage's next jump (the steps at every 15th level).
constexpr int kLevelsAhead = 16;
// A wave's pieces get 0.6 to 0.8 of its toughness.
constexpr std::array<double, 3> kToughnessSpread{0.6, 0.7, 0.8};
// The waves ahead weigh as much as a field of this many blocks, at least.
constexpr double kLeastAheadWeight = 10;

size_t IndexOf(std::string_view track) {
    return static_cast<size_t>(std::find(kTrackNames.begin(), kTrackNames.end(), track) - kTrackNames.begin());
}

double ValueOf(const Kit& kit, std::string_view track) {
    return outlook::TrackValue(track, kit.LevelOf(track).value_or(0)).value_or(0);
}

// The share of a block's hit points one hit of `damage` takes, as blocks:
// 1 for a block one hit destroys, 1/3 for one that takes three.
double BlocksPerHit(double hp, double damage) {
    if (damage <= 0) return 0;
    return 1.0 / std::max(1.0, std::ceil(hp / damage));
}

// Blocks a hit of `damage` destroys, averaged over the field seen and the waves ahead.
double MeanBlocksPerHit(const Situation& situation, double toughness, double damage) {
    double sum = 0, weight = 0;
    for (double hp : situation.fieldHp) {
        if (hp <= 0) continue;
        sum += BlocksPerHit(hp, damage);
        weight += 1;
    }
    const double ahead = std::max(weight, kLeastAheadWeight) / static_cast<double>(kToughnessSpread.size());
    for (double share : kToughnessSpread) {
        sum += ahead * BlocksPerHit(std::max(1.0, std::trunc(toughness * share)), damage);
        weight += ahead;
    }
    return sum / weight;
}

// Shots a second with `kit`, from what `now` shoots: while the ball limit
// lets every shot go the fire rate counts; while it holds shots back, the
// balls allowed and how soon a faster ball comes back do.
double ShotsPerSecond(const Kit& kit, const Kit& now, const Situation& situation) {
    const double held = ValueOf(now, "fireRate") * (ValueOf(kit, "maxBallNum") / ValueOf(now, "maxBallNum")) *
                        (ValueOf(kit, "ballSpeed") / ValueOf(now, "ballSpeed"));
    return (1 - situation.heldShare) * ValueOf(kit, "fireRate") + situation.heldShare * held;
}

Kit WithLevels(Kit kit, std::string_view track, int more) {
    kit.SetLevel(track, kit.LevelOf(track).value_or(0) + more);
    return kit;
}

}  // namespace

std::optional<int> Kit::LevelOf(std::string_view track) const {
    const size_t i = IndexOf(track);
    return i < levels.size() ? levels[i] : std::nullopt;
}

void Kit::SetLevel(std::string_view track, int level) {
    const size_t i = IndexOf(track);
    if (i < levels.size()) levels[i] = level;
}

double KillsPerSecond(const Kit& kit, const Kit& now, const Situation& situation) {
    const double damage = ValueOf(kit, "ballDamage");
    const double toughness = outlook::WaveToughness(situation.playerLevel, damage);
    const double balls = ShotsPerSecond(kit, now, situation) * kHitsPerShot * MeanBlocksPerHit(situation, toughness, damage);
    const double taps = situation.tapsPerSecond * MeanBlocksPerHit(situation, toughness, ValueOf(kit, "tapDamage"));
    return balls + taps;
}

double Need(const Kit& kit, const Kit& now, const Situation& situation) {
    const double bonus =
        outlook::WaveClearBonus(ValueOf(kit, "ballDamage"), ValueOf(kit, "fireRate"), situation.playerLevel);
    return KillsPerSecond(kit, now, situation) * bonus;
}

std::vector<TrackChoice> RankTracks(const Kit& kit, const Situation& situation) {
    std::vector<TrackChoice> choices;
    const double now = Need(kit, kit, situation);
    if (now <= 0) return choices;
    for (std::string_view track : kTrackNames) {
        const std::optional<int> level = kit.LevelOf(track);
        if (!level || outlook::AtMaxLevel(track, *level)) continue;
        const std::optional<double> price = outlook::NextLevelPrice(track, *level);
        if (!price || *price <= 0) continue;
        TrackChoice best{track, 1, *price, 0};
        double cost = 0;
        for (int ahead = 1; ahead <= kLevelsAhead; ++ahead) {
            const int from = *level + ahead - 1;
            if (outlook::AtMaxLevel(track, from)) break;
            cost += outlook::NextLevelPrice(track, from).value_or(0);
            const double gain = std::log(Need(WithLevels(kit, track, ahead), kit, situation) / now);
            if (cost > 0 && gain / cost > best.valuePerCoin) best.levelsAhead = ahead, best.valuePerCoin = gain / cost;
        }
        if (best.valuePerCoin > 0) choices.push_back(best);
    }
    std::sort(choices.begin(), choices.end(),
              [](const TrackChoice& a, const TrackChoice& b) { return a.valuePerCoin > b.valuePerCoin; });
    return choices;
}

}  // namespace volley::autoplay
