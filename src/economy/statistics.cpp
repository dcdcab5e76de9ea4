/*
 * Runs the money total and the upgrade tracks of the live scene. Startup loads the saved total and
 * levels, derives the track values from them, then starts three routines: a periodic save, a
 * one-time offline payment and a recolouring of the buy buttons. Income from field events,
 * level-ups and time away, as well as upgrade spending, passes through AddMoney(), which updates
 * the total, the labels and the saved text together. PlayRecord is told the source of an income
 * separately, after the payment.
 */
#include "economy/statistics.h"

#include <algorithm>

#include "economy/level_bar.h"
#include "economy/level_progress.h"
#include "economy/money_labels.h"
#include "economy/offline_income.h"
#include "economy/play_record.h"
#include "economy/upgrade_track_view.h"
#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/local_clock.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "foundations/clock_holders.h"
#include "foundations/number_format.h"
#include "foundations/saved_keys.h"
#include "foundations/saved_values.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "widgets/scene_widgets.h"

namespace volley {
namespace {

constexpr double kDelayedSaveSeconds = 10;
constexpr double kRecolourSeconds = 0.5;

float StoredLevelBlockSpeed() {
    // With no level stored yet this counts from 0, which gives the bare starting speed of 0.15.
    return BlockSpeedAt(LoadSavedInt(platform::Settings(), SavedKeys::CURRENT_LEVEL, 0, saved_ranges::kPlayerLevel));
}

// The field's earnings go to the live statistics, sorted by source for the record.
void Earn(const GameEvent& event) {
    const auto* earned = std::get_if<MoneyEarned>(&event);
    if (!earned || !Statistics::_instance) return;
    Statistics::_instance->AddMoney(earned->amount);
    // AddMoney() books a positive payment under AdvertsAndQuests first, and NoteIncome() then
    // moves it: 50 from a hit adds 50 there, then takes it off again and adds it to the hit's
    // source. The test matches the one in AddMoney(), since moving an amount that was never booked
    // would skew the record.
    if (earned->amount > 0) PlayRecord::OfThisRun().NoteIncome(earned->source, earned->amount.ToDouble());
}

}  // namespace

void Statistics::OnCreate() {
    // One listener for the run: it pays whichever statistics are live.
    [[maybe_unused]] static const GameEvents::ListenerId listening = GameEvents::OfTheGame().Listen(&Earn);
    blockSpeed = StoredLevelBlockSpeed();
}

void Statistics::OnStart() {
    // Must come first: AddMoney() writes the total straight back to the settings, so calling it
    // before the load would save zero over the player's money. The track setters below need the
    // loaded levels too.
    LoadPrefs();
    // Adding zero fills the money labels without counting as income.
    AddMoney(DecimalValue::Zero);
    SetMaxBallNum();
    SetBallDamage();
    SetBallSpeed();
    SetOfflineIncome();
    SetTapDamage();
    SetFireRate();
    StartRoutine(DelayedSave());
    StartRoutine(CheckOfflineIncome());
    StartRoutine(RecolourButtonsWhileShown());
}

void Statistics::AddMoney(const DecimalValue& m) {
    if (m > 0) PlayRecord::OfThisRun().NoteEarned(m.ToDouble());
    // A sum outside the decimal range is held at its limit instead of throwing.
    money = SumWithinRange(money, m);
    PrintMoneyTexts(money, moneyText, moneySuffixText, moneyString);
    platform::Settings().SetString(SavedKeys::MONEY, moneyString);  // the plain digits just made
}

void Statistics::LoadPrefs() {
    platform::SettingsStore& store = platform::Settings();
    money = LoadMoney(store);
    // Each entry of kTracks names its level field by member pointer, so one loop fills them all.
    for (const TrackRules& track : kTracks) this->*track.level = LoadTrackLevel(store, track.id);
    // Set last, as it is what allows SaveProgress() to write.
    prefsLoaded_ = true;
}

void Statistics::UpgradeMaxBallNum() { Upgrade(TrackId::BallCount); }
void Statistics::UpgradeBallDamage() { Upgrade(TrackId::BallDamage); }
void Statistics::UpgradeTapDamage() { Upgrade(TrackId::TapDamage); }
void Statistics::UpgradeBallSpeed() { Upgrade(TrackId::BallSpeed); }
void Statistics::UpgradeOfflineIncome() { Upgrade(TrackId::OfflineIncome); }
void Statistics::UpgradeFireRate() { Upgrade(TrackId::FireRate); }

void Statistics::SetMaxBallNum() { SetTrack(TrackId::BallCount); }
void Statistics::SetBallDamage() { SetTrack(TrackId::BallDamage); }
void Statistics::SetTapDamage() { SetTrack(TrackId::TapDamage); }
void Statistics::SetBallSpeed() { SetTrack(TrackId::BallSpeed); }
void Statistics::SetOfflineIncome() { SetTrack(TrackId::OfflineIncome); }
void Statistics::SetFireRate() { SetTrack(TrackId::FireRate); }

void Statistics::UpgradeButtonDisableCheck() {
    if (!IsShown(upgradeHolder)) return;
    for (TrackId track : kAllTracks) ColourBuyButton(track, *this, money);
}

void Statistics::SetLevelUpBlockSpeed() { blockSpeed = StoredLevelBlockSpeed(); }

void Statistics::SetBlockSpeed(const platform::UiSlider& s) {
    // Starts from the level's speed each time, so repeated slider moves do not add up; the next
    // level-up discards the slider's share.
    blockSpeed = StoredLevelBlockSpeed() + 1.f * std::clamp(s.Value(), 0.f, 1.f);
}

void Statistics::TapDamageBoost() {
    // Charges nothing. The level is set before SetTapDamage(), which works from it.
    tapDamageLevel = 20;
    platform::Settings().SetInt(SavedKeys::TAP_DAMAGE, tapDamageLevel);
    SetTapDamage();
}

void Statistics::SaveProgress() {
    // Before the saved values are read (the window lost its focus as the
    // scene was being built), the zeros held would overwrite them.
    if (!prefsLoaded_) return;
    platform::Settings().SetString(SavedKeys::MONEY, money.ToString());
    // Between level-ups this is where the bar's progress gets stored; the money is already saved
    // at each change. Without a live bar the stored progress stays as it was.
    if (LevelBar::_instance) platform::Settings().SetInt(SavedKeys::DESTROYED_BLOCKS, LevelBar::_instance->destroyedBlocks);
}

platform::Routine Statistics::DelayedSave() {
    co_await platform::WaitSeconds{kDelayedSaveSeconds};
    while (true) {
        platform::Log::Quiet("DELAYED SAVE");
        SaveProgress();
        co_await platform::WaitSeconds{kDelayedSaveSeconds};
    }
}

platform::Routine Statistics::CheckOfflineIncome() {
    // Every object of the scene, the level bar above all, has read its saved state by then.
    co_await platform::NextFrame{};
    platform::SettingsStore& store = platform::Settings();
    const platform::LocalDateTime now = platform::LocalClock::Now();
    const std::string nowText = platform::FormatInvariant(now);
    const std::optional<std::string> stored = LoadSavedText(store, SavedKeys::OLD_LOGIN_TIME);
    const TimeAway away = MeasureTimeAway(stored, now);
    // A time nobody can read is kept aside before it is written over, whatever else happens.
    if (away.kind == TimeAway::Kind::Unreadable)
        KeepDamaged(store, SavedKeys::OLD_LOGIN_TIME, *stored, "not a saved time", "now (" + nowText + ")");
    // Moving the time forward while the percentage is 0 means that time away before the track is
    // bought is not paid for later.
    if (!stored || offlinePercent == 0) {
        store.SetString(SavedKeys::OLD_LOGIN_TIME, nowText);
        co_return;
    }
    switch (away.kind) {
        case TimeAway::Kind::Unreadable:
            // Nothing is paid for a time nobody can read; counting starts again from now.
            platform::Log::Line("OFFLINE REWARD skipped: the saved time could not be read");
            store.SetString(SavedKeys::OLD_LOGIN_TIME, nowText);
            co_return;
        case TimeAway::Kind::InTheFuture:
            // The clock was turned back: the stored time stays until the clock passes it.
            platform::Log::Line("OFFLINE REWARD skipped: the saved time " + *stored + " is later than now " + nowText);
            co_return;
        case TimeAway::Kind::FirstOpening:
        // The stored time stays, so short absences add up: reopening after 2 minutes pays nothing,
        // but reopening 2 minutes later measures 4 and pays.
        case TimeAway::Kind::TooSoon: co_return;
        case TimeAway::Kind::Away: break;
    }
    PayOfflineIncome(away.minutes);
    // Counting restarts from now, so the next opening does not pay for the same minutes again.
    store.SetString(SavedKeys::OLD_LOGIN_TIME, nowText);
}

void Statistics::PayOfflineIncome(int64_t minutes) {
    if (offlineIncomeText) {
        // The panel is found by position, two parents above the text; moving the label in the
        // scene hierarchy would show the wrong object or none.
        platform::ObjectRef card = offlineIncomeText->Object().Parent();
        platform::ObjectRef panel = card ? card->Parent() : platform::ObjectRef{};
        SetShown(panel, true);
        // The panel freezes play until it is closed.
        if (IsShown(panel)) platform::Time::Hold(holders::kOffline);
    }
    const int32_t level = LevelBar::_instance ? LevelBar::_instance->level : 1;
    // Uses the damage and fire rate that OnStart() derived from the loaded levels, so it has to
    // run after the track setters.
    OfflineIncomeAmount = OfflineIncome(minutes, ballDamage, fireRate, level, offlinePercent);
    AddMoney(OfflineIncomeAmount);
    if (OfflineIncomeAmount > 0) PlayRecord::OfThisRun().NoteIncome(Income::Offline, OfflineIncomeAmount.ToDouble());
    offlineIncomeOffered_ = GetSuffix(OfflineIncomeAmount);
    SetLabel(offlineIncomeText, offlineIncomeOffered_);
    platform::Log::Line("OFFLINE REWARD " + std::to_string(minutes));
}

std::string Statistics::OfflineIncomeOffered() const { return offlineIncomeOffered_; }

platform::Routine Statistics::RecolourButtonsWhileShown() {
    while (true) {
        // AddMoney() does not recolour the buttons, so this poll is what catches up with a changed
        // total, within about half a second.
        UpgradeButtonDisableCheck();
        co_await platform::WaitSeconds{kRecolourSeconds};
    }
}

void Statistics::SetTrack(TrackId track) {
    ShowTrack(track, *this);
    SetTrackValue(*this, track);
}

void Statistics::Upgrade(TrackId track) {
    const TrackRules& rules = RulesOf(track);
    // A reference to the track's own field: raising it below is what SetTrack() then sees.
    int32_t& level = this->*rules.level;
    // Copied, so the amount charged is fixed before SetTrack() works out the following price.
    const DecimalValue price = this->*rules.price;
    // Money equal to the price is enough. SavedTopLevel() is a second bound, checked on top of the
    // track's own maximum.
    if (money < price || AtMaxLevel(track, level) || level >= SavedTopLevel(track)) return;
    AddMoney(-price);
    ++level;
    // Runs after the level has risen, so that value, price and labels describe the level just
    // bought.
    SetTrack(track);
    platform::Settings().SetInt(rules.savedKey, level);
}

}  // namespace volley
