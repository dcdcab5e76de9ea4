#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "battlefield/block.h"
#include "battlefield/boss_modifier.h"
#include "battlefield/game_manager.h"
#include "battlefield/move_down.h"
#include "economy/level_bar.h"
#include "economy/play_record.h"
#include "economy/statistics.h"
#include "engine/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/line_drawer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/detail/ui_input_dispatcher.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_interface.h"
#include "engine/ui/ui_shown_buttons.h"
#include "foundations/number_format.h"
#include "platform/asset_folder.h"
#include "rewards/boost_shop_controller.h"
#include "shell/content/game_content.h"
#include "shell/game_scene_fixture.h"
#include "shell/scenes/game_scene.h"
#include "shell/screen/field_layout.h"
#include "shooter/ball.h"
#include "shooter/laser.h"
#include "shooter/player.h"
#include "shooter/shooter_sprite_controller.h"
#include "widgets/sound_manager.h"

namespace volley::shell {
namespace {

using platform::ObjectRef;
using platform::Ref;

GameContent ShippedContent() { return LoadGameContent(platform::AssetFolder() / "content" / "game.json"); }

template <class T>
size_t CountIn(const ObjectRef& root) {
    return root->GetComponentsInChildren<T>(true).size();
}

class GameSceneTest : public testing::SceneTest {
protected:
    GameManager& Manager() { return *GameManager::_instance; }
};

TEST_F(GameSceneTest, ItsClassesFindEachOtherAndEveryTemplateIsWired) {
    Open("Game");
    Frames(1);
    const GameContent content = ShippedContent();
    ASSERT_TRUE(GameManager::_instance && Statistics::_instance && LevelBar::_instance && Player::_instance &&
                SoundManager::_instance && ShooterSpriteController::THIS && BoostShopController::THIS);
    EXPECT_EQ(BoostShopController::THIS->levels.size(), content.quests.size());

    GameManager& gm = Manager();
    const size_t colours = content.blockPalette.size();
    for (size_t size : {gm.fadeColors.size(), gm.blockColorSprites.size(), gm.blockFadeColorSprites.size(),
                        gm.triangleColorSprites.size(), gm.triangleFadeColorSprites.size()}) {
        EXPECT_EQ(size, colours);
    }
    EXPECT_EQ(gm.colors.size(), colours);
    ASSERT_EQ(gm.blocksToSpawn.size(), content.blockTemplates.size());
    for (const Ref<Block>& block : gm.blocksToSpawn) {
        EXPECT_EQ(block->Object().Tag(), "Block");
        EXPECT_TRUE(block->Object().GetComponent<platform::Collider2D>());
        EXPECT_TRUE(block->sp);
        EXPECT_EQ(CountIn<platform::TextMesh>(block->ObjectHandle()), 1u);
    }
    Ref<Laser> laser = gm.laser->GetComponent<Laser>();
    ASSERT_TRUE(laser && laser->sp1 && laser->sp2 && laser->lineRenderer && laser->collider);
    EXPECT_EQ(laser->collider->Tag(), "Merge");
    EXPECT_TRUE(laser->collider->GetComponent<platform::Collider2D>()->IsTrigger());
    ASSERT_EQ(gm.blockMaps.size(), content.bossMaps.size());
    for (const ObjectRef& map : gm.blockMaps) {
        EXPECT_TRUE(map->GetComponent<MoveDown>());
        EXPECT_EQ(CountIn<BossModifier>(map), 1u);
        // The clear check counts the map's children: every one is a block.
        EXPECT_EQ(CountIn<Block>(map), map->ChildCount());
    }
    ASSERT_FALSE(gm.explosions.empty());
    for (const ObjectRef& burst : gm.explosions) EXPECT_TRUE(burst->GetComponent<platform::ParticleEffect>()->removeWhenDone);
    for (int k = 0; k < 3; ++k) {
        ObjectRef effect = engine.GetWorld().NamedTemplate("perfectWave" + std::to_string(k));
        ASSERT_TRUE(effect) << k;
        EXPECT_GE(CountIn<platform::TextMesh>(effect), 2u);
    }
    EXPECT_EQ(gm.bgs, content.backgrounds);
    EXPECT_TRUE(gm.bg && gm.minusText && gm.bossProgress && gm.tutorialMsg && gm.rateUsBtn);
    EXPECT_EQ(gm.androidRateUsLink, content.storeLink);

    Player& player = *Player::_instance;
    ASSERT_TRUE(player.ballTemplate && player.fireTransform && player.trajectories);
    EXPECT_EQ(player.ballTemplate->Tag(), "Ball");
    Ref<Ball> ball = player.ballTemplate->GetComponent<Ball>();
    ASSERT_TRUE(ball && ball->music && ball->trail && ball->trailBooster);
    for (const BallSkinContent& skin : content.ballSkins) {
        ASSERT_LT(static_cast<size_t>(skin.id), ball->ballSkinSprites.size());
        EXPECT_EQ(ball->ballSkinSprites[static_cast<size_t>(skin.id)].picture, skin.picture);
    }
    EXPECT_EQ(player.fireTransform->Parent(), player.ObjectHandle());
    EXPECT_NEAR(platform::Camera2D::Main()->orthographicSize, 5.f, 1e-5f);
}

TEST_F(GameSceneTest, AReturningPlayersWavesEnterAtOnceSinkAndGetHit) {
    Open("Game");
    Frames(1);
    EXPECT_EQ(Manager().waveNum, 1);
    EXPECT_GE(Manager().blocks.size(), 30u);
    ObjectRef wave = Manager().prevWaveCenter;
    ASSERT_TRUE(wave);
    Frames(599);
    // 1.5 s of entry at 2 a second, then the block speed.
    const float sunk = 8 - 2 * 1.5f - Statistics::_instance->blockSpeed * 8.5f;
    EXPECT_NEAR(wave->WorldPosition().y, sunk, 0.05f);
    const FieldLayout field = FieldLayout::For({540, 960});
    EXPECT_NEAR(Player::_instance->Object().WorldPosition().y, field.shooterY, 1e-4f);
    EXPECT_FALSE(Player::_instance->ballPool.empty());
    EXPECT_GT(Statistics::_instance->money, DecimalValue::Zero);
}

// A block in play is one draw: its picture carries the glow, drawn that much
// larger, and the glow's own renderer only keeps the colour. Halved blocks
// change to a picture that carries it too.
TEST_F(GameSceneTest, EveryBlockInPlayDrawsOnePictureWithItsGlow) {
    Open("Game");
    Frames(2);
    ASSERT_FALSE(Manager().blocks.empty());
    namespace names = platform::picture_names;
    const std::set<std::string, std::less<>> glowing{std::string(names::kBlockSquareFadedGlow),
                                                     std::string(names::kBlockSquareOutlineGlow),
                                                     std::string(names::kBlockTriangleFadedGlow)};
    auto drawnPictures = [](const ObjectRef& block) {
        std::vector<std::string> names;
        for (const Ref<platform::SpriteRenderer>& sprite : block->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
            if (sprite->Enabled() && !sprite->pictureName.empty()) names.emplace_back(sprite->pictureName);
        }
        return names;
    };
    for (const ObjectRef& object : Manager().blocks) {
        Ref<Block> block = object->GetComponent<Block>();
        ASSERT_TRUE(block && block->sr && block->sp);
        const std::vector<std::string> drawn = drawnPictures(object);
        ASSERT_EQ(drawn.size(), 1u) << object->Name();
        EXPECT_TRUE(glowing.contains(drawn[0])) << drawn[0];
        EXPECT_EQ(block->sr->spread, names::kBlockGlowReach);
    }
    auto square = std::find_if(Manager().blocks.begin(), Manager().blocks.end(), [](const ObjectRef& object) {
        return object->GetComponent<Block>()->blockType == BlockType::SquareBlock;
    });
    ASSERT_NE(square, Manager().blocks.end());
    Ref<Block> halved = (*square)->GetComponent<Block>();
    halved->hp = DecimalValue(1000);
    halved->HalfLifeBlock();
    const std::vector<std::string> drawn = drawnPictures(halved->ObjectHandle());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], names::kBlockSquareOutlineGlow);
}

TEST_F(GameSceneTest, OnAFirstVisitNoWaveStartsWhileTheTutorialIsOpen) {
    Open("Game", /*returning=*/false);
    Frames(300);
    EXPECT_EQ(Manager().waveNum, 0);
    EXPECT_TRUE(Manager().blocks.empty());
    EXPECT_TRUE(store.HasKey(SavedKeys::FIRST_LAUNCH));
}

// A listed block in plain sight: below the top band, away from the walls and
// not under an interface element.
Ref<Block> BlockInSight(GameManager& manager) {
    const FieldLayout field = FieldLayout::For(platform::Pointer::Screen());
    Ref<platform::Camera2D> camera = platform::Camera2D::Main();
    for (const ObjectRef& entry : manager.blocks) {
        const platform::Vec3 at = entry->WorldPosition();
        if (at.y > field.topWallY - 0.5f || at.y < field.floorY + 1) continue;
        if (platform::IsOverInterface(camera->WorldToScreen(at.xy()))) continue;
        return entry->GetComponent<Block>();
    }
    return {};
}

TEST_F(GameSceneTest, ABlockPressedAtItsScreenPositionPaysTheTap) {
    Open("Game");
    Frames(1);
    Statistics& stats = *Statistics::_instance;
    stats.maxBallNum = 0;  // no ball may hit the block meanwhile
    Frames(150);
    Ref<Block> block = BlockInSight(Manager());
    ASSERT_TRUE(block);
    const platform::Vec2 screen = platform::Camera2D::Main()->WorldToScreen(block->Object().WorldPosition().xy());
    const DecimalValue hp = block->hp, money = stats.money;
    // The scripted pointer counts frames of its own loop.
    std::istringstream script("1 press " + std::to_string(std::lround(screen.x)) + " " +
                              std::to_string(std::lround(screen.y)) + "\n2 release\n");
    loop = std::make_unique<app::HeadlessLoop>(
        engine, platform::ScriptedPointer(platform::ParsePointerScript(script, platform::Pointer::Screen())));
    Frames(2);
    EXPECT_EQ(block->hp, hp - stats.tapDamage);
    EXPECT_EQ(stats.money, money + DMin(hp, stats.tapDamage * 5));
}

// Asks the interface at a point in a click's frame, after the canvas has
// routed the click (it is made after the scene, so it runs later in the frame).
class ClickFrameQuestion : public platform::Behaviour<ClickFrameQuestion> {
public:
    platform::Vec2 at;
    Ref<platform::UiControl> answer;
    void OnFrame() override {
        if (!platform::Pointer::State().releasedThisFrame) return;
        answer = platform::ControlAt(platform::HitTestInterface(Object().GetWorld(), at).element);
    }
};

platform::ShownButton Shown(const platform::World& world, const std::string& id) {
    for (const platform::ShownButton& shown : platform::ShownButtons(world)) {
        if (shown.id == id) return shown;
    }
    ADD_FAILURE() << id << " is not shown";
    return {};
}

// The press lays the interface out before the click opens the upgrade panel;
// a press later in that frame must already meet the panel, not the field.
TEST_F(GameSceneTest, APanelAClickOpensTakesPressesInTheSameFrame) {
    Open("Game");
    Frames(60);
    Tap("hud.upgrades");
    const platform::ShownButton buy = Shown(engine.GetWorld(), "upgrades.ballDamage");
    Tap("upgrades.close");
    ASSERT_FALSE(platform::ControlAt(platform::HitTestInterface(engine.GetWorld(), buy.centre).element) == buy.button);
    auto question = engine.GetWorld().CreateObject("Question")->AddComponent<ClickFrameQuestion>();
    question->at = buy.centre;

    Tap("hud.upgrades");
    EXPECT_TRUE(question->answer == buy.button);
}

// The app saves the scene's progress whenever the player leaves, which can
// happen while the scene is still being built (a window losing its focus, a
// page hidden as it loads): what is not read yet must not be written over.
TEST_F(GameSceneTest, LeavingBeforeTheSceneHasStartedKeepsWhatWasSaved) {
    store.SetString(SavedKeys::MONEY, "356");
    store.SetInt(SavedKeys::DESTROYED_BLOCKS, 7);
    Open("Game");
    KeepProgressBeforeAway();
    Frames(1);
    EXPECT_EQ(store.GetString(SavedKeys::MONEY), "356");
    EXPECT_EQ(Dump()["money"], "356");
    EXPECT_EQ(store.GetInt(SavedKeys::DESTROYED_BLOCKS), 7);
    KeepProgressBeforeAway();
    EXPECT_EQ(store.GetInt(SavedKeys::DESTROYED_BLOCKS), Dump()["destroyedBlocks"].get<int>());
}

// Money earned is kept as a double and can pass what 64 bits hold; the dump
// must still show it, not an undefined cast.
TEST_F(GameSceneTest, MoneyEarnedPastSixtyFourBitsStillDumpsItsAmount) {
    Open("Game");
    Frames(1);
    PlayRecord& record = PlayRecord::OfThisRun();
    const double saved = record.moneyEarned;
    record.moneyEarned = 1e20;
    const auto dump = Dump();
    record.moneyEarned = saved;
    EXPECT_DOUBLE_EQ(dump["moneyEarned"].get<double>(), 1e20);
}

// The game answers what happens with its cues, through the scene's sound
// output, and stays silent when the player turned sound off.
TEST_F(GameSceneTest, ButtonsAndBrokenBlocksSoundOnlyWhileSoundIsOn) {
    Open("Game");
    Frames(1);
    std::vector<std::string> heard;
    SoundManager::_instance->output = [&heard](const platform::SoundClip& clip) { heard.push_back(clip.Name()); };
    Tap("hud.upgrades");
    EXPECT_NE(std::ranges::find(heard, "tap"), heard.end());
    Tap("upgrades.close");
    Frames(1800);
    EXPECT_NE(std::ranges::find(heard, "block broken"), heard.end());

    SoundManager::_instance->hasSound = false;
    heard.clear();
    Tap("hud.upgrades");
    Tap("upgrades.close");
    Frames(600);
    EXPECT_TRUE(heard.empty()) << heard.front();
}

}  // namespace
}  // namespace volley::shell
