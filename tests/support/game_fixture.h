#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "battlefield/block.h"
#include "battlefield/damage_source.h"
#include "battlefield/game_manager.h"
#include "economy/level_bar.h"
#include "economy/statistics.h"
#include "economy/upgrade_tracks.h"
#include "engine/game_api.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/random.h"
#include "engine/render/line_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "rewards/boost_shop_controller.h"
#include "rewards/level.h"
#include "shooter/ball.h"
#include "shooter/laser.h"

namespace volley::platform {
// Readable colours in failure messages.
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace volley::platform

namespace volley::testing {

// The one thing a block wants of a ball: its damage.
class TestBall : public platform::Behaviour<TestBall, DamageSource> {};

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

    // Hands a single-instance component to the scene, as a scene's builder does.
    template <class T>
    platform::Ref<T> Provided(platform::Ref<T> part) {
        world().Parts().Provide(part);
        return part;
    }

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
        rig.statistics = Provided(root->AddComponent<Statistics>());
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
        rig.levelBar = Provided(bar->AddComponent<LevelBar>());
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
        auto controller = Provided(shop->AddComponent<BoostShopController>());
        for (size_t i = 0; i < questTypes.size(); ++i) {
            auto quest = world().CreateObject("Quest" + std::to_string(i), shop)->AddComponent<Level>();
            quest->id = static_cast<int32_t>(i);
            quest->type = questTypes[i];
            controller->levels.push_back(quest);
        }
        return controller;
    }

    // A wave manager with two colours, each with its square and triangle
    // pictures and their faded forms.
    platform::Ref<GameManager> MakeTwoColourManager() {
        auto gm = Provided(world().CreateObject("GameManager")->AddComponent<GameManager>());
        gm->colors = {platform::Color{1, 0, 0, 1}, platform::Color{0, 1, 0, 1}};
        gm->fadeColors = {platform::Color{0.4f, 0, 0, 1}, platform::Color{0, 0.4f, 0, 1}};
        gm->blockColorSprites = {"square_a", "square_b"};
        gm->blockFadeColorSprites = {"square_a_faded", "square_b_faded"};
        gm->triangleColorSprites = {"triangle_a", "triangle_b"};
        gm->triangleFadeColorSprites = {"triangle_a_faded", "triangle_b_faded"};
        return gm;
    }

    // A block template the wave manager spawns from: its picture, the
    // hit-point text and the glow over it.
    platform::Ref<Block> MakeBlockTemplate(const std::string& name, BlockType type = BlockType::SquareBlock) {
        platform::ObjectRef object = world().CreateObject(name, world().TemplateRoot());
        object->SetTag("Block");
        auto block = object->AddComponent<Block>();
        block->blockType = type;
        object->AddComponent<platform::SpriteRenderer>();
        world().CreateObject("HpText", object)->AddComponent<platform::TextMesh>();
        block->sp = world().CreateObject("Glow", object)->AddComponent<platform::SpriteRenderer>();
        return block;
    }

    // A laser item template: picture, beam and the "Merge" zone balls touch.
    platform::ObjectRef MakeLaserTemplate() {
        platform::ObjectRef object = world().CreateObject("Laser", world().TemplateRoot());
        auto laser = object->AddComponent<Laser>();
        laser->sp1 = object->AddComponent<platform::SpriteRenderer>();
        laser->lineRenderer = object->AddComponent<platform::LineDrawer>();
        laser->collider = world().CreateObject("HitZone", object);
        laser->collider->SetTag("Merge");
        return object;
    }

    // A hidden ball template for the shooter: a body without gravity, a
    // circle, its picture and both trails off until it is fired.
    platform::ObjectRef MakeBallTemplate() {
        platform::ObjectRef ball = world().CreateObject("Ball", world().TemplateRoot());
        ball->SetTag("Ball");
        ball->SetActive(false);
        AddBallBody(ball);
        ball->AddComponent<platform::SpriteRenderer>();
        auto behaviour = ball->AddComponent<Ball>();
        behaviour->trail = world().CreateObject("Trail", ball);
        behaviour->trailBooster = world().CreateObject("TrailBooster", ball);
        behaviour->trail->SetActive(false);
        behaviour->trailBooster->SetActive(false);
        behaviour->ballSkinSprites = {{"ball", platform::Color::White()}};
        return ball;
    }

    static void AddBallBody(platform::ObjectRef ball) {
        ball->AddComponent<platform::Rigidbody2D>()->SetGravityScale(0);
        ball->AddComponent<platform::CircleCollider2D>();
    }
    // For a real physics world: a bullet body so a fast ball never passes
    // through a block, and a circle that bounces off without losing speed.
    static void MakeBouncy(platform::ObjectRef ball) {
        ball->GetComponent<platform::Rigidbody2D>()->SetBullet(true);
        auto circle = ball->GetComponent<platform::CircleCollider2D>();
        circle->SetBounciness(1);
        circle->SetFriction(0);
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
