#include "shell/panels/quest_rows.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/world.h"
#include "foundations/number_format.h"
#include "shell/look/hud_kit.h"
#include "shell/look/meaning_icons.h"
#include "shell/look/ui_pulse.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr float kListTop = 170;  // under the card's title
constexpr float kListBottom = 36;
constexpr float kMaxRowHeight = 128;
constexpr float kRowGap = 10;
// Rounded ends that fit a low row, so its nine slices never meet in the middle.
constexpr float kRowCorner = 30;
constexpr float kSideMargin = 36;
constexpr float kIconDisc = 84;
constexpr float kTextLeft = 122;  // right of the reward's icon
// A thumb's width high at 1080 across: the phone guides' smallest touch target.
constexpr Vec2 kCollectButton{270, 88};
constexpr float kRightColumn = 270;
constexpr float kRightMargin = 16;
// Opaque: the row under it shows through a translucent shade as ghost text.
constexpr Color kLockShade{0.07f, 0.09f, 0.2f, 1.0f};
constexpr Color kFinishedTint{hud::kGo.r, hud::kGo.g, hud::kGo.b, 0.22f};

// Amounts in goals and rewards take the short form every number of the game takes.
std::string Amount(int64_t amount) { return GetSuffix(DecimalValue(amount)); }

std::string Plural(int32_t count, const std::string& one, const std::string& many) {
    return Amount(count) + " " + (count == 1 ? one : many);
}

// Each kind of reward shows its own icon (a coin, the five-fold boost's coins,
// a profile), money as a gold coin filling a dark disc.
struct RewardLook {
    std::string_view picture;
    Color disc;
};

RewardLook LookOf(Level::RewardKind kind) {
    const icons::Icon& icon = icons::Of(icons::OfReward(kind));
    if (kind == Level::RewardKind::money) return {icon.picture, Color::FromBytes(120, 88, 20)};
    return {icon.picture, icon.color};
}

void AddRewardIcon(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest) {
    const RewardLook look = LookOf(quest.reward.kind);
    ObjectRef disc = hud::Decoration(ui, row, UiPlace::At(kLeft, {18, 0}, {kIconDisc, kIconDisc}), look.disc,
                                     names::kButtonRound)
                         ->ObjectHandle();
    disc->SetName("RewardIcon");
    const bool coin = quest.reward.kind == Level::RewardKind::money;
    hud::Decoration(ui, disc, UiPlace::Fill(coin ? 4 : 12), coin ? hud::kGold : Color::White(), look.picture);
}

// The goal, its progress bar and the numbers beside it.
void AddGoal(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest, Level& entry, Vec2 rowSize) {
    const float rowHeight = rowSize.y;
    const float textWidth = rowSize.x - kTextLeft - kRightColumn - 2 * kRightMargin;
    hud::Label(ui, row, QuestGoalText(quest.type, quest.goal),
               UiPlace::At(kTopLeft, {kTextLeft, -rowHeight * 0.1f}, {textWidth, 50}), 40, Color::White(),
               platform::UiHAlign::Left)
        ->Object()
        .SetName("Goal");
    platform::UiBar bar = ui.Bar(row, UiPlace::At(kBottomLeft, {kTextLeft, rowHeight * 0.17f}, {300, 26}),
                                 hud::kControl, hud::kProgress);
    entry.fillBar = bar.fill;
    entry.progressText = hud::Label(ui, row, "", UiPlace::At(kBottomLeft, {kTextLeft + 314, rowHeight * 0.17f - 6}, {170, 38}),
                                    30, hud::kMuted, platform::UiHAlign::Left);
    entry.progressText->Object().SetName("Progress");
}

void AddReward(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest) {
    hud::Label(ui, row, QuestRewardText(quest.reward),
               UiPlace::At(kRight, {-kRightMargin, 0}, {kRightColumn - 10, 44}), 30, hud::kGold)
        ->Object()
        .SetName("Reward");
}

// A finished row glows green and its collect button covers the reward it pays; a
// collected one says so in the same place. At most one of them shows.
void AddCollect(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest, const Ref<Level>& entry) {
    ObjectRef finished = ui.Rect(row, UiPlace::Fill(), "Finished");
    Ref<platform::UiImage> glow = hud::Decoration(ui, finished, UiPlace::Fill(), kFinishedTint, names::kPanel);
    glow->cornerSize = kRowCorner;
    glow->Object().SetName("Glow");
    auto pulse = glow->Object().AddComponent<UiPulse>();
    pulse->swell = 0;
    pulse->glow = 0.6f;
    const UiPlace place = UiPlace::At(kRight, {-kRightMargin, 0}, kCollectButton);
    ObjectRef collect = hud::CaptionButton(ui, finished, place, hud::kGo, "COLLECT", [entry] {
        if (entry) entry->CollectReward();
    });
    collect->SetName("Collect");
    hud::WithId(collect, "quests.collect." + std::to_string(quest.id));
    finished->SetActive(false);
    entry->showButton = finished;

    ObjectRef done = hud::Backdrop(ui, row, UiPlace::At(kRight, {-kRightMargin, 0}, {kRightColumn, kCollectButton.y}),
                                   hud::kRow, names::kPanel, "Collected");
    const icons::Icon& tick = icons::Of(icons::Meaning::Done);
    hud::Decoration(ui, done, UiPlace::At(kLeft, {30, 0}, {54, 54}), tick.color, tick.picture);
    hud::Label(ui, done, "DONE", UiPlace::At(kRight, {-30, 0}, {150, 56}), 40, hud::kGo);
    done->SetActive(false);
    entry->completedIndicator = done;
}

void AddLock(platform::UiBuilder& ui, ObjectRef row, const QuestContent& quest, Level& entry) {
    ObjectRef lock = hud::Backdrop(ui, row, UiPlace::Fill(), kLockShade, names::kPanel, "Locked");
    lock->GetComponent<platform::UiImage>()->cornerSize = kRowCorner;
    hud::Label(ui, lock, "Reach level " + std::to_string(quest.levelToUnlock) + " to unlock", UiPlace::Fill(20), 40,
               hud::kMuted);
    entry.locked = lock;
}

}  // namespace

std::string QuestGoalText(Level::Type type, int32_t goal) {
    switch (type) {
        case Level::Type::destroyBlock: return "Destroy " + Plural(goal, "block", "blocks");
        case Level::Type::completeLevel: return "Level up " + Plural(goal, "time", "times");
        case Level::Type::tapDamage: return "Deal " + Amount(goal) + " tap damage";
        case Level::Type::useBoosters: return "Use " + Plural(goal, "boost", "boosts");
        case Level::Type::laserDestroy: return "Laser " + Plural(goal, "block", "blocks");
        case Level::Type::destroyBoss: return "Defeat " + Plural(goal, "boss", "bosses");
        case Level::Type::tapLevel: return "Tap damage level " + std::to_string(goal);
        case Level::Type::perfectWave: return "Clear " + Plural(goal, "wave", "waves");
        case Level::Type::fireRateLevel: return "Fire rate level " + std::to_string(goal);
    }
    return {};
}

std::string QuestRewardText(const QuestReward& reward) {
    switch (reward.kind) {
        // Appended, not "+" + ...: g++ 12 warns falsely on that in Release.
        case Level::RewardKind::money: return std::string("+").append(Amount(reward.amount));
        case Level::RewardKind::pentaEarnings: return Amount(reward.amount) + " x 5x EARNINGS";
        case Level::RewardKind::profileIcon: return "PROFILE ICON";
    }
    return {};
}

std::vector<Ref<Level>> BuildQuestRows(platform::UiBuilder& ui, platform::World& world, ObjectRef list,
                                       ObjectRef holder, const GameContent& content) {
    std::vector<Ref<Level>> entries;
    // Rows share the card's height, up to a comfortable size each.
    const float listHeight = list->GetComponent<platform::UiRect>()->sizeDelta.y - kListTop - kListBottom;
    const float count = static_cast<float>(std::max<size_t>(content.quests.size(), 1));
    // Whole canvas units, so the rows' edges land on whole pixels.
    const float rowHeight = std::floor(std::min(kMaxRowHeight, listHeight / count - kRowGap));
    float top = kListTop;
    for (const QuestContent& quest : content.quests) {
        const std::string name = "Quest " + std::to_string(quest.id);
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
        AddRewardIcon(ui, row, quest);
        AddGoal(ui, row, quest, *entry, {list->GetComponent<platform::UiRect>()->sizeDelta.x - 2 * kSideMargin, rowHeight});
        AddReward(ui, row, quest);
        AddCollect(ui, row, quest, entry);
        AddLock(ui, row, quest, *entry);
        entries.push_back(entry);
        top += rowHeight + kRowGap;
    }
    return entries;
}

}  // namespace volley::shell
