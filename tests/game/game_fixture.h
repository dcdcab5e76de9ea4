#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "economy/upgrade_tracks.h"
#include "platform/engine/game_api.h"
#include "platform/engine/random.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/level.h"

namespace volley::platform {
// Readable colours in failure messages.
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace volley::platform

namespace volley::testing {

// The widgets of one upgrade track as the upgrade panel lays them out: the
// buy button's image, with the price label one object further down; the
// value label, with the level label and a unit caption under it.
struct TrackWidgets {
    platform::Ref<platform::UiImage> buyButton;
    platform::Ref<platform::UiText> price;
    platform::Ref<platform::UiText> value;
    platform::Ref<platform::UiText> level;
};

struct StatisticsRig {
    platform::Ref<Statistics> statistics;
    platform::ObjectRef upgradeHolder;
    std::array<TrackWidgets, 6> tracks;  // in kAllTracks order

    const TrackWidgets& Of(TrackId track) const { return tracks[static_cast<size_t>(track)]; }
};

struct LevelBarRig {
    platform::Ref<LevelBar> levelBar;
    platform::ObjectRef upgradeButton;
};

// One engine per test with a fresh in-memory settings store, a seeded random
// generator and the log kept off the console. Builders make the object trees
// a scene builder would make, with every field wired; call them inside
// Build() (or a registered scene) so fields are set before anything wakes.
class GameTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    platform::MemorySettingsStore store;
    platform::ScopedSettings installedStore{store};
    platform::Engine engine;

    GameTest() {
        platform::Random::SetSeed(20240101);
        platform::Log::SetEcho(false);
    }
    ~GameTest() override { platform::Log::SetEcho(true); }

    platform::World& world() { return engine.GetWorld(); }

    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) engine.RunFrame(seconds);
    }
    // Whole frames covering `seconds` of real time.
    void RunSeconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9))); }

    // Replaces whatever an earlier Build made, as a scene load does.
    void Build(const std::function<void()>& build) {
        world().ClearScene();
        world().BeginBuild();
        build();
        world().EndBuild();
    }

    // The interface root every builder puts its widgets under; one per scene.
    platform::ObjectRef Canvas() {
        if (!canvas_) {
            canvas_ = world().CreateObject("Canvas");
            canvas_->AddComponent<platform::UiCanvas>();
        }
        return canvas_;
    }

    platform::Ref<platform::UiText> AddLabel(const std::string& name, platform::ObjectRef parent) {
        return world().CreateObject(name, parent)->AddComponent<platform::UiText>();
    }

    StatisticsRig MakeStatistics() {
        StatisticsRig rig;
        platform::ObjectRef root = world().CreateObject("Statistics");
        rig.statistics = root->AddComponent<Statistics>();
        Statistics& s = *rig.statistics;
        s.moneyText = AddLabel("MoneyText", Canvas());
        s.moneySuffixText = AddLabel("MoneySuffixText", Canvas());
        s.offlineIncomeText = AddLabel("OfflineIncomeText", Canvas());
        rig.upgradeHolder = world().CreateObject("UpgradeHolder", Canvas());
        // The panel's own backdrop: never taken for a button's.
        rig.upgradeHolder->AddComponent<platform::UiImage>();
        for (TrackId track : kAllTracks) {
            TrackWidgets& w = rig.tracks[static_cast<size_t>(track)];
            std::string name(RulesOf(track).savedKey);
            platform::ObjectRef button = world().CreateObject(name + "_Button", rig.upgradeHolder);
            w.buyButton = button->AddComponent<platform::UiImage>();
            w.price = AddLabel(name + "_Price", world().CreateObject(name + "_PriceRow", button));
            w.value = AddLabel(name + "_Value", rig.upgradeHolder);
            w.level = AddLabel(name + "_Level", w.value->ObjectHandle());
            AddLabel(name + "_Unit", w.value->ObjectHandle());
        }
        s.upgradeHolder = rig.upgradeHolder;
        WireTrack(s.maxBallPrice, s.maxBallPieces, rig.Of(TrackId::BallCount));
        WireTrack(s.ballDamagePrice, s.ballDamagePieces, rig.Of(TrackId::BallDamage));
        WireTrack(s.tapDamagePrice, s.tapDamagePieces, rig.Of(TrackId::TapDamage));
        WireTrack(s.ballSpeedPrice, s.ballSpeedPieces, rig.Of(TrackId::BallSpeed));
        WireTrack(s.offlinePrice, s.offlinePercentText, rig.Of(TrackId::OfflineIncome));
        WireTrack(s.fireRatePrice, s.fireRatePieces, rig.Of(TrackId::FireRate));
        return rig;
    }

    LevelBarRig MakeLevelBar() {
        LevelBarRig rig;
        platform::ObjectRef bar = world().CreateObject("LevelBar", Canvas());
        rig.levelBar = bar->AddComponent<LevelBar>();
        LevelBar& b = *rig.levelBar;
        b.fillImage = world().CreateObject("Fill", bar)->AddComponent<platform::UiImage>();
        b.lv1 = AddLabel("LevelCaption", bar);
        b.progress = AddLabel("Progress", bar);
        rig.upgradeButton = world().CreateObject("UpgradeButton", bar);
        b.upgradeButton = rig.upgradeButton;
        b.upgradePanel = HiddenObject("UpgradePanel");
        b.upgradeEffect = HiddenObject("UpgradeEffect");
        b.upgradeBonus = AddLabel("UpgradeBonus", b.upgradePanel);
        b.gameOverPanel = HiddenObject("GameOverPanel");
        b.gameOverEffect = HiddenObject("GameOverEffect");
        return rig;
    }

    // A boost shop whose quest list holds one entry per type given, ids from 0.
    platform::Ref<BoostShopController> MakeBoostShop(const std::vector<Level::Type>& questTypes) {
        platform::ObjectRef shop = world().CreateObject("BoostShop", Canvas());
        auto controller = shop->AddComponent<BoostShopController>();
        for (size_t i = 0; i < questTypes.size(); ++i) {
            auto quest = world().CreateObject("Quest" + std::to_string(i), shop)->AddComponent<Level>();
            quest->id = static_cast<int32_t>(i);
            quest->type = questTypes[i];
            controller->levels.push_back(quest);
        }
        return controller;
    }

    // Stored values; an absent key fails the test rather than reading a default.
    int32_t StoredInt(std::string_view key) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        return store.GetInt(key, -1);
    }
    std::string StoredText(std::string_view key) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        return store.GetString(key, "<absent>");
    }

private:
    static void WireTrack(platform::Ref<platform::UiText>& price, platform::Ref<platform::UiText>& value,
                          const TrackWidgets& widgets) {
        price = widgets.price;
        value = widgets.value;
    }
    platform::ObjectRef HiddenObject(const std::string& name) {
        platform::ObjectRef object = world().CreateObject(name, Canvas());
        object->SetActive(false);
        return object;
    }

    platform::ObjectRef canvas_;
};

}  // namespace volley::testing
