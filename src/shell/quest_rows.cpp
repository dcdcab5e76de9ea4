/*
 * Turns the quests of the content file into panel rows and the Level entries behind them. For each
 * quest BuildQuestRows first creates and fills the entry, then builds the row, and the Add helpers
 * store the widgets the entry will drive: bar fill, progress text, collect button, collected mark
 * and lock. Row height is worked out once from the card's height and the number of quests. The two
 * text functions do the wording and need no scene.
 */
#include "shell/quest_rows.h"

#include <algorithm>
#include <cmath>

#include "foundations/number_format.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "shell/hud_kit.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

// Canvas units. The list's top and bottom margins are taken off the card's height before the rows
// share what is left.
constexpr float kListTop = 170;  // under the card's title
constexpr float kListBottom = 36;
constexpr float kMaxRowHeight = 128;
constexpr float kRowGap = 10;
// Rounded ends that fit a low row, so its nine slices never meet in the middle.
constexpr float kRowCorner = 30;
constexpr float kSideMargin = 36;
constexpr Vec2 kCollectButton{200, 52};
constexpr Color kLockShade{0.07f, 0.09f, 0.2f, 0.95f};

// Only a count of exactly 1 takes the singular; 0 gives the plural, as in "0 blocks".
std::string Plural(int32_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The goal, its progress bar and the numbers under it.
void AddGoal(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest, Level& entry) {
    hud::Label(ui, row, QuestGoalText(quest.type, quest.goal), UiPlace::At(kTopLeft, {28, -8}, {560, 50}), 40,
               Color::White(), platform::UiHAlign::Left)
        ->Object()
        .SetName("Goal");
    // The bar ends at 28 + 420 = 448, so the numbers at 462 start 14 units after it. The text is
    // empty until something fills it through the entry.
    platform::UiBar bar = ui.Bar(row, UiPlace::At(kBottomLeft, {28, 14}, {420, 28}), hud::kControl, hud::kProgress);
    entry.fillBar = bar.fill;
    entry.progressText =
        hud::Label(ui, row, "", UiPlace::At(kBottomLeft, {462, 8}, {200, 38}), 30, hud::kMuted,
                   platform::UiHAlign::Left);
    entry.progressText->Object().SetName("Progress");
}

// The reward reaches 42 units down from the row's top and the collect button 58 up from its
// bottom, so a row lower than 100 would make them overlap.
void AddReward(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest) {
    hud::Label(ui, row, QuestRewardText(quest.reward), UiPlace::At(kTopRight, {-28, -6}, {300, 36}), 28, hud::kGold,
               platform::UiHAlign::Right)
        ->Object()
        .SetName("Reward");
}

// Collect button and collected mark share the bottom right; at most one shows.
void AddCollect(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest, const Ref<Level>& entry) {
    const UiPlace place = UiPlace::At(kBottomRight, {-24, 6}, kCollectButton);
    // The handler keeps its own copy of the reference and tests it on each press, because the
    // entry lives on another object than the button.
    ObjectRef collect = hud::CaptionButton(ui, row, place, hud::kGo, "COLLECT", [entry] {
        if (entry) entry->CollectReward();
    });
    collect->SetName("Collect");
    hud::WithId(collect, "quests.collect." + std::to_string(quest.id));
    collect->SetActive(false);
    entry->showButton = collect;

    ObjectRef done = ui.Rect(row, place, "Collected");
    hud::Decoration(ui, done, UiPlace::At(kLeft, {20, 0}, {50, 50}), hud::kGo, names::kIconStar);
    hud::Label(ui, done, "DONE", UiPlace::At(kRight, {-8, 0}, {130, 56}), 38, hud::kGo);
    // Button and mark both start hidden; the entry holds their handles so that it can switch them
    // later.
    done->SetActive(false);
    entry->completedIndicator = done;
}

// Fills the whole row with a nearly opaque shade. The corner size matches the row's, so the shade
// does not show past its rounded ends.
void AddLock(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest, Level& entry) {
    ObjectRef lock = hud::Backdrop(ui, row, UiPlace::Fill(), kLockShade, names::kPanel, "Locked");
    lock->GetComponent<platform::UiImage>()->cornerSize = kRowCorner;
    hud::Label(ui, lock, "Reach level " + std::to_string(quest.levelToUnlock) + " to unlock", UiPlace::Fill(20), 40,
               hud::kMuted);
    entry.locked = lock;
}

}  // namespace

// There is no default case, so a type outside the list falls through to an empty text. A goal of 1
// gives "Destroy 1 block", one of 100 "Destroy 100 blocks".
std::string QuestGoalText(Level::Type type, int32_t goal) {
    switch (type) {
        case Level::Type::destroyBlock: return "Destroy " + Plural(goal, "block", "blocks");
        case Level::Type::completeLevel: return "Level up " + Plural(goal, "time", "times");
        case Level::Type::tapDamage: return "Deal " + std::to_string(goal) + " tap damage";
        case Level::Type::useBoosters: return "Use " + Plural(goal, "boost", "boosts");
        case Level::Type::laserDestroy: return "Laser " + Plural(goal, "block", "blocks");
        case Level::Type::destroyBoss: return "Defeat " + Plural(goal, "boss", "bosses");
        case Level::Type::tapLevel: return "Tap damage level " + std::to_string(goal);
        case Level::Type::perfectWave: return "Clear " + Plural(goal, "wave", "waves");
        case Level::Type::fireRateLevel: return "Fire rate level " + std::to_string(goal);
    }
    return {};
}

// The amount counts for money and earnings only: 2 gives "2 x 5x EARNINGS", while a profile icon
// ignores it.
std::string QuestRewardText(const QuestReward& reward) {
    switch (reward.kind) {
        // Appended, not "+" + ...: g++ 12 warns falsely on that in Release.
        case Level::RewardKind::money: return std::string("+").append(GroupedMoneyText(DecimalValue(reward.amount)));
        case Level::RewardKind::pentaEarnings: return std::to_string(reward.amount) + " x 5x EARNINGS";
        case Level::RewardKind::profileIcon: return "PROFILE ICON";
    }
    return {};
}

std::vector<Ref<Level>> BuildQuestRows(platform::UiBuilder& ui, platform::World& world, ObjectRef list,
                                       ObjectRef holder, const GameContent& content) {
    std::vector<Ref<Level>> entries;
    // Rows share the card's height, up to a comfortable size each.
    const float listHeight = list->GetComponent<platform::UiRect>()->sizeDelta.y - kListTop - kListBottom;
    // At least 1, so an empty quest list does not divide by zero. For a card 1300 high, 1300 - 170
    // - 36 leaves 1094: 8 quests get 1094 / 8 - 10 = 126.75, floored to 126, and 6 would get 172,
    // cut to the maximum of 128.
    const float count = static_cast<float>(std::max<size_t>(content.quests.size(), 1));
    // Whole canvas units, so the rows' edges land on whole pixels.
    const float rowHeight = std::floor(std::min(kMaxRowHeight, listHeight / count - kRowGap));
    // Counts downwards from the card's top and is negated when a row is placed. With rows of 126,
    // the first sits at -170 and the second at -306.
    float top = kListTop;
    for (const QuestContent& quest : content.quests) {
        const std::string name = "Quest " + std::to_string(quest.id);
        // Created before the row, since the Add helpers write their widgets into it. Its goal,
        // unlock level and reward are copied from the content here, but no progress is set.
        Ref<Level> entry = world.CreateObject(name, holder)->AddComponent<Level>();
        entry->id = quest.id;
        entry->type = quest.type;
        entry->allProgression = quest.goal;
        entry->levelToUnlock = quest.levelToUnlock;
        entry->rewardKind = quest.reward.kind;
        entry->rewardValue = quest.reward.amount;

        ObjectRef row =
            hud::Backdrop(ui, list, UiPlace::Row(1, -top, rowHeight, kSideMargin), hud::kRow, names::kPanel, name);
        row->GetComponent<platform::UiImage>()->cornerSize = kRowCorner;
        AddGoal(ui, row, quest, *entry);
        AddReward(ui, row, quest);
        // Takes the reference itself, where AddGoal and AddLock take the plain entry, because the
        // press handler outlasts this call.
        AddCollect(ui, row, quest, entry);
        // Added last, after the parts it has to cover.
        AddLock(ui, row, quest, *entry);
        entries.push_back(entry);
        top += rowHeight + kRowGap;
    }
    return entries;
}

}  // namespace volley::shell
