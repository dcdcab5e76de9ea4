/*
 * Builds the five cards that interrupt play: level-up, game over, offline income, pause and
 * tutorial. Each builder starts from MessageCard, adds its labels and buttons, switches the root
 * off and then passes on what the game needs to show it: handles written into LevelBar, Statistics
 * or GameManager, or, for pause, the returned root. Level-up, game over and offline income close
 * through ResumeAndHide, which also gives back the hold on time, while pause and tutorial leave
 * closing to the callback or manager they are given. Level-up and offline income also carry a
 * doubling button, watched by a DoublingOffer on the panel's root.
 */
#include "shell/panels/game_panels.h"

#include <array>
#include <string>
#include <string_view>

#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundations/clock_holders.h"
#include "rewards/boost_shop_controller.h"
#include "shell/look/advert_wait_look.h"
#include "shell/look/hud_kit.h"
#include "shell/look/meaning_icons.h"
#include "shell/look/ui_pulse.h"
#include "shell/panels/doubling_offer.h"
#include "widgets/scene_widgets.h"
#include "widgets/sound_manager.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr Vec2 kWideButton{500, 140};
constexpr float kButtonFromBottom = 56;
constexpr float kBadgeSize = 200;
constexpr Color kAmber = Color::FromBytes(255, 196, 0);
constexpr Color kAlarmText = Color::FromBytes(255, 120, 136);

// Level-up and game over leave `title` empty and draw their own headline below the badge. The root
// must get its name here, because DoubleItButton later builds the note's name from it, such as
// "LevelUpPanel Doubled".
platform::UiCard MessageCard(platform::UiBuilder& ui, ObjectRef canvas, Vec2 size, const std::string& name,
                             std::string panelName, std::string title = {}) {
    platform::UiCardStyle style;
    style.size = size;
    style.cardColor = hud::kCard;
    style.dim = hud::kDim;
    style.title = std::move(title);
    style.titleSize = 80;
    platform::UiCard card = ui.Card(canvas, style);
    card.root->SetName(name);
    hud::NamePanel(card.root, std::move(panelName));
    return card;
}

// A place centred on the card's top edge, so a badge stands half out of it.
UiPlace OnTopEdge(Vec2 size, float drop = 0) { return {kTop, kTop, kCentre, {0, -drop}, size}; }

// A glow that breathes behind a badge; returned for the level bar to show.
ObjectRef BreathingGlow(platform::UiBuilder& ui, ObjectRef card, Color color, float drop) {
    // At 460 across, the glow reaches 130 beyond a 200 badge on each side. Callers create it
    // before the badge so that the badge is drawn over it.
    Ref<platform::UiImage> glow = hud::Decoration(ui, card, OnTopEdge({460, 460}, drop), color, names::kGlow);
    glow->Object().SetName("Glow");
    auto pulse = glow->Object().AddComponent<UiPulse>();
    pulse->swell = 0.1f;
    pulse->glow = 0.4f;
    return glow->ObjectHandle();
}

// The object is called "Continue" on every panel that uses this, so only `id` tells one panel's
// button from another's.
ObjectRef WideButton(platform::UiBuilder& ui, ObjectRef card, std::string id, std::string caption,
                     std::function<void()> onClick) {
    ObjectRef button = hud::CaptionButton(ui, card, UiPlace::At(kBottom, {0, kButtonFromBottom}, kWideButton),
                                          hud::kGo, std::move(caption), std::move(onClick));
    button->SetName("Continue");
    return hud::WithId(button, std::move(id));
}

// 56 + 140 + 30 = 226, which leaves a gap of 30 above the lower button. A card that holds both
// buttons has to be kDoubleRoom taller, or the upper one runs into the text.
constexpr float kDoubleFromBottom = kButtonFromBottom + kWideButton.y + 30;
constexpr float kDoubleRoom = kWideButton.y + 30;  // what the button adds to a card's height
constexpr Color kAdvertCall = Color::FromBytes(167, 92, 255);

// "Double it" above the panel's way on: an advert pays the amount once more.
void DoubleItButton(platform::UiBuilder& ui, const platform::UiCard& panel, std::string id, RewardsType reward,
                    std::function<void()> onClick) {
    // The button and the "DOUBLED!" note share this place, so the note appears exactly where the
    // button was and the two must not show together.
    const UiPlace place = UiPlace::At(kBottom, {0, kDoubleFromBottom}, kWideButton);
    ObjectRef button = hud::CaptionButton(ui, panel.card, place, kAdvertCall, "DOUBLE IT", std::move(onClick));
    button->SetName("DoubleIt");
    hud::WithId(button, std::move(id));
    ShowAdvertWaiting(ui, button, kAdvertCall, {}, kWideButton.y * 0.42f);
    // A small "AD" tag on the corner: the player knows an advert comes before pressing.
    const UiPlace corner{kTopRight, kTopRight, kCentre, {-18, -4}, {88, 52}};
    ObjectRef tag = hud::Decoration(ui, button, corner, hud::kGold, names::kBar)->ObjectHandle();
    hud::Label(ui, tag, "AD", UiPlace::Fill(4), 30, hud::kInk);
    Ref<platform::UiText> note = hud::Label(ui, panel.card, "DOUBLED!", place, 64, hud::kGold);
    note->Object().SetName(panel.root->Name() + " Doubled");

    // The offer has to sit on the root, the object that is switched on and off: its OnEnable then
    // runs at each opening and takes a fresh payment count. On an object that stays active, the
    // first payment would end the offer for good.
    Ref<DoublingOffer> offer = panel.root->AddComponent<DoublingOffer>();
    // This must be the reward type that the advert asked for in `onClick` pays out, since the
    // offer watches that count alone. With another type the note would not appear after the
    // advert.
    offer->reward = reward;
    offer->button = button;
    offer->paidNote = note->ObjectHandle();
    note->Object().SetActive(false);
}

// Hides a panel and its effect and lets time run again, as the level bar's
// close buttons do.
std::function<void()> ResumeAndHide(const Ref<LevelBar>& levelBar, std::string_view holder, ObjectRef panel,
                                    ObjectRef effect) {
    // The closure runs long after the builder has returned, so it holds copies. `holder` is only a
    // view, so its characters must outlive the button; callers pass constants from `holders`. It
    // must also name the hold that was taken for this panel, or time is not released.
    return [levelBar, holder, panel, effect] {
        SetShown(panel, false);
        SetShown(effect, false);
        levelBar->SetTimeScaleBack(holder);
    };
}

}  // namespace

void BuildLevelUpPanel(platform::UiBuilder& ui, ObjectRef canvas, const Ref<LevelBar>& levelBar,
                       const Ref<GameManager>& manager) {
    // 860 + 170 gives a height of 1030, the extra being the room for the doubling button.
    platform::UiCard panel = MessageCard(ui, canvas, {860, 860 + kDoubleRoom}, "LevelUpPanel", "levelUp");
    ObjectRef effect = BreathingGlow(ui, panel.card, {kAmber.r, kAmber.g, kAmber.b, 0.85f}, 10);
    effect->SetName("LevelUpEffect");
    // With a size of 200 and a drop of 10, the badge stands 90 above the card's edge and reaches
    // 110 into it.
    hud::Decoration(ui, panel.card, OnTopEdge({kBadgeSize, kBadgeSize}, 10), icons::Of(icons::Meaning::LevelUp).color,
                    icons::Of(icons::Meaning::LevelUp).picture);
    hud::Label(ui, panel.card, "LEVEL UP!", UiPlace::Row(1, -150, 120, 60), 92, Color::White());
    hud::Label(ui, panel.card, "Tougher waves, bigger rewards", UiPlace::Row(1, -280, 60, 60), 40, hud::kMuted);
    hud::Decoration(ui, panel.card, UiPlace::At(kTop, {0, -380}, {96, 96}), hud::kGold, names::kIconCoin);
    // Starts empty; the amount is written later through upgradeBonus.
    Ref<platform::UiText> bonus =
        hud::Label(ui, panel.card, "", UiPlace::Row(1, -480, 130, 90), 116, hud::kGold);
    bonus->Object().SetName("Bonus");
    // A new level gets a new backdrop: the cross-fade starts as play resumes.
    WideButton(ui, panel.card, "levelup.close", "COLLECT", [resume = ResumeAndHide(levelBar, holders::kLevelUp, panel.root, effect), manager] {
        resume();
        // Without a manager the button still closes the panel and only the backdrop stays as it
        // is.
        if (manager) manager->ChangeBg();
    });
    DoubleItButton(ui, panel, "levelup.double", RewardsType::DoubleMoney, [] { AskToDoubleLevelUpMoney(); });

    panel.root->SetActive(false);
    // The glow is a child of the card but has its own switch. Left on, it would light up as soon
    // as the root is shown instead of when LevelBar turns it on.
    effect->SetActive(false);
    levelBar->upgradePanel = panel.root;
    levelBar->upgradeEffect = effect;
    levelBar->upgradeBonus = bonus;
}

void BuildGameOverPanel(platform::UiBuilder& ui, ObjectRef canvas, const Ref<LevelBar>& levelBar) {
    platform::UiCard panel = MessageCard(ui, canvas, {880, 700}, "GameOverPanel", "gameOver");
    ObjectRef effect = BreathingGlow(ui, panel.card, {hud::kAlarm.r, hud::kAlarm.g, hud::kAlarm.b, 0.8f}, 10);
    effect->SetName("GameOverEffect");
    ObjectRef badge =
        hud::Decoration(ui, panel.card, OnTopEdge({kBadgeSize * 0.8f, kBadgeSize * 0.8f}, 10), hud::kAlarm,
                        names::kButtonRound)
            ->ObjectHandle();
    hud::Label(ui, badge, "!", UiPlace::Fill(), 110, Color::White());
    hud::Label(ui, panel.card, "GAME OVER", UiPlace::Row(1, -150, 120, 60), 92, kAlarmText);
    Ref<platform::UiText> note = hud::Label(ui, panel.card, "Too many blocks got through.\nLevel and money are kept.",
                                            UiPlace::Row(1, -285, 130, 50), 42, hud::kMuted);
    // The row is 880 - 2 * 50 = 780 wide; a line longer than that breaks instead of running off
    // the card.
    note->wrap = true;
    WideButton(ui, panel.card, "gameover.playon", "PLAY ON", ResumeAndHide(levelBar, holders::kGameOver, panel.root, effect));

    panel.root->SetActive(false);
    effect->SetActive(false);
    levelBar->gameOverPanel = panel.root;
    levelBar->gameOverEffect = effect;
}

void BuildOfflineIncomePanel(platform::UiBuilder& ui, ObjectRef canvas, const Ref<Statistics>& statistics,
                             const Ref<LevelBar>& levelBar) {
    platform::UiCard panel =
        MessageCard(ui, canvas, {860, 760 + kDoubleRoom}, "OfflineIncomePanel", "offline", "WELCOME BACK!");
    hud::Label(ui, panel.card, "While you were away you earned", UiPlace::Row(1, -170, 60, 60), 40, hud::kMuted);
    hud::Decoration(ui, panel.card, UiPlace::At(kTop, {0, -260}, {96, 96}), hud::kGold, names::kIconCoin);
    // The chain has to stay label, card, root. One more wrapper round the label and the offline
    // check, which climbs two levels, would switch on the card inside a root that is still hidden.
    Ref<platform::UiText> income = hud::Label(ui, panel.card, "", UiPlace::Row(1, -360, 130, 90), 116, hud::kGold);
    income->Object().SetName("OfflineIncome");
    // The effect is left empty because this panel has no glow.
    WideButton(ui, panel.card, "offline.close", "COLLECT", ResumeAndHide(levelBar, holders::kOffline, panel.root, {}));
    DoubleItButton(ui, panel, "offline.double", RewardsType::OfflineDoubleMoney,
                   [] { AskToDoubleOfflineMoney(); });

    panel.root->SetActive(false);
    // Only the label is handed over, since the panel is found by climbing from it.
    statistics->offlineIncomeText = income;
}

ObjectRef BuildPausePanel(platform::UiBuilder& ui, ObjectRef canvas, const Ref<SoundManager>& sound,
                          std::function<void()> onResume) {
    constexpr float kResumeSize = 360;
    platform::UiCard panel = MessageCard(ui, canvas, {780, 1000}, "PausePanel", "pause", "PAUSED");
    // A soft halo lifts the resume button off the card: the one thing to press.
    hud::Decoration(ui, panel.card, UiPlace::Centre({kResumeSize * 1.5f, kResumeSize * 1.5f}, {0, 90}),
                    {hud::kGo.r, hud::kGo.g, hud::kGo.b, 0.35f}, names::kGlow);
    // Nothing here hides the panel on a press; `onResume` has to do that as well as let play go
    // on.
    ObjectRef resume = hud::RoundIconButton(ui, panel.card, UiPlace::Centre({kResumeSize, kResumeSize}, {0, 90}),
                                            names::kIconPlay, std::move(onResume), hud::kGo);
    resume->SetName("Resume");
    hud::WithId(resume, "pause.resume");
    hud::Label(ui, panel.card, "RESUME", UiPlace::Centre({700, 80}, {0, -150}), 60, Color::White());

    // The sound switch, showing its state as in the menu.
    if (sound) {
        // Without a sound manager the card simply has no sound row.
        ObjectRef row = hud::Backdrop(ui, panel.card, UiPlace::At(kBottom, {0, 50}, {640, 170}), hud::kRow,
                                      names::kPanel, "SoundRow");
        hud::Label(ui, row, "SOUND", UiPlace::At(kLeft, {50, 0}, {360, 90}), 56, Color::White(),
                   platform::UiHAlign::Left);
        ObjectRef toggle = hud::RoundIconButton(ui, row, UiPlace::At(kRight, {-25, 0}, {130, 130}),
                                                names::kIconSoundOn, [sound] { sound->TurnOnOffSound(); });
        hud::WithId(toggle, "hud.sound");
        // Index 1 is the icon, as the button's own disc comes first. Another image placed ahead of
        // the icon would make the sound manager change the wrong picture. The manager has a single
        // soundImage, so this toggle replaces one set earlier.
        sound->soundImage = toggle->GetComponentsInChildren<platform::UiImage>(true).at(1);
        sound->spSound = names::kIconSoundOn;
        sound->spNoSound = names::kIconSoundOff;
    }
    panel.root->SetActive(false);
    // No game class is given this root, so the caller must keep it to show the panel.
    return panel.root;
}

void BuildTutorialPanel(platform::UiBuilder& ui, ObjectRef canvas, const Ref<GameManager>& gameManager) {
    struct Step {
        std::string_view picture;
        Color badge;
        std::string_view text;
    };
    // The array is a compile-time constant, so icons::Of must stay constexpr for these entries to
    // build.
    static constexpr std::array<Step, 3> kSteps{{
        {names::kShooter, Color::FromBytes(0, 229, 255),
         "Hold your finger on the field above the shooter to aim. It fires on its own."},
        {icons::Of(icons::Meaning::TapDamage).picture, icons::Of(icons::Meaning::TapDamage).color,
         "Tap a block to hit it. Every hit pays."},
        {names::kIconUpgrade, hud::kUpgradeCall, "Spend your money on upgrades to grow stronger."},
    }};
    constexpr float kStepHeight = 200;
    // Rows start 190, 390 and 590 below the card's top and are 180 high, so the last ends at 770.
    // The button begins at 1020 - 56 - 140 = 824. A fourth row would end at 970 and run over it,
    // so the card must grow with the steps.
    constexpr float kFirstStep = -190;

    platform::UiCard panel = MessageCard(ui, canvas, {940, 1020}, "TutorialMessage", "tutorial", "HOW TO PLAY");
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const Step& step = kSteps[i];
        ObjectRef row = ui.Rect(panel.card, UiPlace::Row(1, kFirstStep - kStepHeight * static_cast<float>(i),
                                                         kStepHeight - 20, 50),
                                "Step");
        ObjectRef badge =
            hud::Decoration(ui, row, UiPlace::At(kLeft, {0, 0}, {140, 140}), step.badge, names::kButtonRound)
                ->ObjectHandle();
        hud::Decoration(ui, badge, UiPlace::Fill(28), Color::White(), step.picture);
        // The text starts 175 from the left, 35 past the 140 badge, and takes the rest of the row.
        Ref<platform::UiText> text =
            hud::Label(ui, row, std::string(step.text), UiPlace::Span(kBottomLeft, kTopRight, {175, 0}, {0, 0}), 44,
                       Color::White(), platform::UiHAlign::Left);
        text->wrap = true;
    }
    Ref<GameManager> manager = gameManager;
    // The press goes only to the manager, which has to hide tutorialMsg itself.
    WideButton(ui, panel.card, "tutorial.close", "LET'S PLAY!", [manager] { manager->CloseTutorial(); });

    panel.root->SetActive(false);
    gameManager->tutorialMsg = panel.root;
}

}  // namespace volley::shell
