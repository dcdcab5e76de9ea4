#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/render/detail/picture_cache.h"
#include "platform/render/picture.h"

// The pictures the game draws with, painted by code at start-up so no art files
// ship with it. All are white on transparent, to be tinted by the colour they are
// drawn with, except the backgrounds, which carry their own navy colours.
// Shaded ones keep gray values below white so the tint darkens towards their edges.
namespace volley::platform::picture_names {

// Blocks, 128 x 128. Squares fill the cell; the right triangle has its right
// angle at the bottom left (rotate it for the other corners); the equilateral
// one points up. "Faded" is a see-through fill inside a solid rim.
inline constexpr std::string_view kBlockSquare = "block_square";
inline constexpr std::string_view kBlockSquareFaded = "block_square_faded";
inline constexpr std::string_view kBlockSquareOutline = "block_square_outline";
inline constexpr std::string_view kBlockTriangle = "block_triangle";
inline constexpr std::string_view kBlockTriangleFaded = "block_triangle_faded";
inline constexpr std::string_view kBlockTriangleEquilateral = "block_triangle_equilateral";
inline constexpr std::string_view kBlockTriangleEquilateralFaded = "block_triangle_equilateral_faded";
// Where a block's shape ends, from the cell's centre, and its rim's width, in
// block widths: what lies inside the rim is the room for its number.
inline constexpr float kBlockEdge = 62.f / 128.f;
inline constexpr float kBlockRim = 8.f / 128.f;

// The faded and outline blocks as the field draws them, 224 x 224: the block
// picture in the middle 128 x 128 over a soft glow at 80/255 that reaches
// kBlockGlowReach block widths. Drawn that many times the block's size, the
// shape lands where the plain picture would, and a block is one draw, not two.
inline constexpr std::string_view kBlockSquareFadedGlow = "block_square_faded_glow";
inline constexpr std::string_view kBlockSquareOutlineGlow = "block_square_outline_glow";
inline constexpr std::string_view kBlockTriangleFadedGlow = "block_triangle_faded_glow";
inline constexpr float kBlockGlowReach = 1.75f;

// Balls, 64 x 64: a flat disc and one lit from the top left.
inline constexpr std::string_view kBall = "ball";
inline constexpr std::string_view kBallShaded = "ball_shaded";

// Ball skins, 96 x 96, in their own colours (drawn untinted): a hot glow,
// target rings, candy stripes, a star, a banded planet, a split, polka dots.
inline constexpr std::string_view kBallSkinGlow = "ball_glow";
inline constexpr std::string_view kBallSkinRings = "ball_rings";
inline constexpr std::string_view kBallSkinStripes = "ball_stripes";
inline constexpr std::string_view kBallSkinStar = "ball_star";
inline constexpr std::string_view kBallSkinPlanet = "ball_planet";
inline constexpr std::string_view kBallSkinSplit = "ball_split";
inline constexpr std::string_view kBallSkinDots = "ball_dots";

inline constexpr std::array kBallSkins{kBallSkinGlow,   kBallSkinRings, kBallSkinStripes, kBallSkinStar,
                                       kBallSkinPlanet, kBallSkinSplit, kBallSkinDots};
// The colour each skin reads as at a glance, in the order above: what
// follows a ball (its trail) takes it.
inline constexpr std::array kBallSkinHues{Color::FromBytes(255, 196, 60),  Color::FromBytes(92, 225, 255),
                                          Color::FromBytes(255, 92, 150),  Color::FromBytes(255, 214, 64),
                                          Color::FromBytes(76, 224, 138),  Color::FromBytes(140, 92, 255),
                                          Color::FromBytes(255, 138, 76)};
static_assert(kBallSkinHues.size() == kBallSkins.size());

// Effects, 128 x 128: a soft radial glow (trails, explosion sparks) and a thin ring.
inline constexpr std::string_view kGlow = "glow";
inline constexpr std::string_view kRing = "ring";

// The shooter, 128 x 128, barrel pointing up; the alert one has a warning halo.
inline constexpr std::string_view kShooter = "shooter";
inline constexpr std::string_view kShooterAlert = "shooter_alert";

// Interface. Panel, shadow and bar are nine-slice pictures (see Picture::SliceBorder):
// panel 128 x 128 card; panel shadow 128 x 128, tinted dark and drawn about a fifth
// larger than its card; bar 128 x 40 capsule; round button 128 x 128 disc.
inline constexpr std::string_view kPanel = "panel";
inline constexpr std::string_view kPanelShadow = "panel_shadow";
inline constexpr std::string_view kBar = "bar";
inline constexpr std::string_view kButtonRound = "button_round";

// Icons, 96 x 96, drawn inside a margin so they sit well on a round button.
// The controls':
inline constexpr std::string_view kIconPause = "icon_pause";
inline constexpr std::string_view kIconPlay = "icon_play";
inline constexpr std::string_view kIconMenu = "icon_menu";
inline constexpr std::string_view kIconUpgrade = "icon_upgrade";
inline constexpr std::string_view kIconClose = "icon_close";
inline constexpr std::string_view kIconSoundOn = "icon_sound_on";
inline constexpr std::string_view kIconSoundOff = "icon_sound_off";
inline constexpr std::string_view kIconGear = "icon_gear";
// One for each thing the game names, used wherever that thing is shown:
// money (a coin), a level-up (a star), the boosts as a whole (a bolt), the
// quests (a checklist), rating the game (a heart), each upgrade track, each
// boost, the profile icon a quest pays and a quest's done mark.
inline constexpr std::string_view kIconCoin = "icon_coin";
inline constexpr std::string_view kIconLevelUp = "icon_level_up";
inline constexpr std::string_view kIconBoosts = "icon_boosts";
inline constexpr std::string_view kIconQuests = "icon_quests";
inline constexpr std::string_view kIconRateUs = "icon_rate_us";
inline constexpr std::string_view kIconBallCount = "icon_ball_count";
inline constexpr std::string_view kIconBallDamage = "icon_ball_damage";
inline constexpr std::string_view kIconTapDamage = "icon_tap_damage";
inline constexpr std::string_view kIconBallSpeed = "icon_ball_speed";
inline constexpr std::string_view kIconFireRate = "icon_fire_rate";
inline constexpr std::string_view kIconOffline = "icon_offline";
inline constexpr std::string_view kIconPenta = "icon_penta";
inline constexpr std::string_view kIconTapBoost = "icon_tap_boost";
inline constexpr std::string_view kIconHalfLife = "icon_half_life";
inline constexpr std::string_view kIconDestroyAll = "icon_destroy_all";
inline constexpr std::string_view kIconProfile = "icon_profile";
inline constexpr std::string_view kIconDone = "icon_done";

inline constexpr std::array kMeaningIcons{
    kIconCoin,      kIconLevelUp,  kIconBoosts,   kIconQuests,    kIconRateUs,   kIconBallCount,
    kIconBallDamage, kIconTapDamage, kIconBallSpeed, kIconFireRate, kIconOffline,  kIconPenta,
    kIconTapBoost,  kIconHalfLife, kIconDestroyAll, kIconProfile, kIconDone};

// Backgrounds, 540 x 960 opaque: deep navy vertical gradients, each with its own
// faint pattern so a cross-fade between two of them shows.
inline constexpr std::string_view kBackgroundGrid = "background_grid";
inline constexpr std::string_view kBackgroundStripes = "background_stripes";
inline constexpr std::string_view kBackgroundDots = "background_dots";

inline constexpr std::array kBackgrounds{kBackgroundGrid, kBackgroundStripes, kBackgroundDots};

inline constexpr std::array kAll{
    kBlockSquare, kBlockSquareFaded, kBlockSquareOutline, kBlockTriangle, kBlockTriangleFaded,
    kBlockTriangleEquilateral, kBlockTriangleEquilateralFaded, kBlockSquareFadedGlow, kBlockSquareOutlineGlow,
    kBlockTriangleFadedGlow, kBall, kBallShaded, kGlow, kRing,
    kShooter, kShooterAlert, kPanel, kPanelShadow, kBar, kButtonRound, kIconPause, kIconPlay,
    kIconMenu, kIconUpgrade, kIconClose, kIconSoundOn, kIconSoundOff, kIconGear, kIconCoin,
    kIconLevelUp, kIconBoosts, kIconQuests, kIconRateUs, kIconBallCount, kIconBallDamage, kIconTapDamage,
    kIconBallSpeed, kIconFireRate, kIconOffline, kIconPenta, kIconTapBoost, kIconHalfLife, kIconDestroyAll,
    kIconProfile, kIconDone, kBackgroundGrid, kBackgroundStripes, kBackgroundDots, kBallSkinGlow, kBallSkinRings,
    kBallSkinStripes, kBallSkinStar, kBallSkinPlanet, kBallSkinSplit, kBallSkinDots};

}  // namespace volley::platform::picture_names

struct SDL_PixelFormat;

namespace volley::platform {

// Pixels of one painted picture, before it gets its name.
struct PaintedImage {
    SurfacePtr pixels;
    int sliceBorder = 0;
};

// A picture's name and how to paint it. Painting touches nothing shared, so
// recipes may run on any thread.
struct PictureRecipe {
    std::string_view name;
    std::function<PaintedImage()> paint;
};

std::vector<PictureRecipe> ShapeRecipes();
std::vector<PictureRecipe> IconRecipes();
std::vector<PictureRecipe> MeaningIconRecipes();
std::vector<PictureRecipe> BackgroundRecipes();
std::vector<PictureRecipe> BallSkinRecipes();

// Every picture named above, the large backgrounds first so they are not the
// last ones started.
std::vector<PictureRecipe> StandardPictureRecipes();

// Recipes being painted on helper threads while the caller gets on with
// other start-up work (opening a window takes long and barely needs the CPU).
// Finish() waits for them and adds the pictures in the recipes' order, so the
// library never holds a picture half painted. An unfinished job waits for its
// helpers when destroyed.
//
// With a cache file, a helper first reads the pictures from it; only when it
// holds none fit for use are they painted, and the file is written again for
// the next run once Finish() has its pictures.
class PictureJob {
public:
    explicit PictureJob(std::vector<PictureRecipe> recipes, std::optional<PictureCacheFile> cache = std::nullopt);
    ~PictureJob();  // stops writing the cache file if it is still at it
    PictureJob(const PictureJob&) = delete;
    PictureJob& operator=(const PictureJob&) = delete;

    // Once only. Rethrows the first recipe's failure, in the recipes' order.
    void Finish(PictureLibrary& library);
    // After Finish(): the pictures came from the cache file, none was painted.
    bool ReadFromCache() const { return fromCache_; }
    // Waits until the painted pictures are written to the cache file (or
    // writing failed), which the job otherwise gives up when it is destroyed.
    void WaitUntilKept();

private:
    void StartHelpers();
    void PaintUntilNoneLeft();
    void JoinHelpers();
    void ReadOrPaint();
    bool Whole() const;
    void MarkReady();

    std::vector<PictureRecipe> recipes_;
    std::vector<std::optional<Picture>> pictures_;
    std::vector<std::exception_ptr> failures_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> helpers_;  // the lead's own when there is a cache
    std::optional<PictureCacheFile> cache_;
    bool fromCache_ = false;
    std::mutex readyMutex_;
    std::condition_variable readyChanged_;
    bool ready_ = false;
    // Held for the job's life: see the constructor.
    SDL_PixelFormat* sharedFormat_ = nullptr;
    std::thread lead_;
};

// Runs the recipes (in parallel) and adds their pictures in the recipes' order.
void PaintPictures(PictureLibrary& library, std::vector<PictureRecipe> recipes);

// Paints every picture named above into the library.
void PaintStandardPictures(PictureLibrary& library);

}  // namespace volley::platform
