/*
 * Holds the project's real source tree to the table in LAYERS.md, and tests the parser and the
 * include rules on small tables written inline. The real table and sources are read from disk
 * once, on first use, and shared as constants by the tests that need them. The parameterized cases
 * copy the sources, add one made-up file and run the whole check again, so they depend on the real
 * tree having no findings of its own. The remaining tests ask MayInclude directly, which works on
 * path strings and needs no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layers/layer_table.h"

namespace volley::layers {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error. The test of the real tree
// therefore asserts that known rows and enough files were read before it judges the findings.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path kSource = fs::path(VOLLEY_SOURCE_DIR) / "src";

// A function-local static delays the reading until a test asks for it and parses the table once
// per run.
const LayerTable& RealTable() {
    static const LayerTable table = ParseLayerTable(ReadText(fs::path(VOLLEY_SOURCE_DIR) / "LAYERS.md"));
    return table;
}

std::vector<SourceFile> ReadSources() {
    std::vector<SourceFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
        // The generic form has forward slashes on every platform, and FolderOf splits on those
        // alone. Taking the path relative to src/ makes it comparable with the table's folder
        // names.
        files.push_back({fs::relative(path, kSource).generic_string(), ReadText(path)});
    }
    return files;
}

// Reading the tree is the slow part, so the result is kept; a test that wants another file works
// on its own copy.
const std::vector<SourceFile>& RealSources() {
    static const std::vector<SourceFile> files = ReadSources();
    return files;
}

std::string Describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        text += "src/" + finding.file + ":" + std::to_string(finding.line) + " \"" + finding.include +
                "\": " + finding.why + "\n";
    }
    return text;
}

TEST(Layers, EveryIncludeUnderSrcKeepsToTheTable) {
    const LayerTable& table = RealTable();
    // Without rows every file would be reported, so the test stops here with the real cause in
    // place of a flood of findings.
    ASSERT_TRUE(table.contains("platform") && table.contains("app")) << "LAYERS.md has no readable table";
    const std::vector<SourceFile>& files = RealSources();
    // An empty list of files would produce no findings and let the test pass without checking
    // anything; the minimum of 101 files rules that out.
    ASSERT_GT(files.size(), 100u) << "read the sources from " << kSource;
    const std::vector<Finding> findings = CheckLayers(table, files);
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// `file` is a path from src/ that need not exist on disk, `line` is the include exactly as it
// would be written, and `caught` says whether that line must produce a finding.
struct AddedInclude {
    const char* name;
    const char* file;
    const char* line;
    bool caught;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const AddedInclude& added, std::ostream* out) { *out << added.name; }

class AddedIncludeLayers : public ::testing::TestWithParam<AddedInclude> {};

// One more file in the real tree, checked against the real table.
TEST_P(AddedIncludeLayers, IsCaughtOnlyWhenItCrossesTheTable) {
    std::vector<SourceFile> files = RealSources();
    files.push_back({GetParam().file, std::string("#include <vector>\n\n") + GetParam().line + "\n"});
    const std::vector<Finding> findings = CheckLayers(RealTable(), files);
    if (GetParam().caught) {
        // Exactly one finding is required, so a violation already in the real tree fails these
        // cases as well. The assertion also guards the access to findings[0] below.
        ASSERT_EQ(findings.size(), 1u) << Describe(findings);
        EXPECT_EQ(findings[0].file, GetParam().file);
    } else {
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

// The cases pair refusals with neighbours that must pass: `engine` may use
// `platform/window/frame_target.h` but not `platform/window/game_window.h`, which takes an entry
// for a single header. Oddly spaced directives must still be recognized, while a line starting
// with `//` is no include because its first character is not `#`. The lambda turns each name into
// part of the test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddedIncludeLayers,
    ::testing::Values(
        AddedInclude{"PlatformDrawingReachingTheEngine", "platform/render/stray.cpp", R"(#include "engine/ui/ui_interface.h")", true},
        AddedInclude{"AppReachingTheShooter", "app/stray.cpp", R"(#include "shooter/player.h")", true},
        AddedInclude{"PlatformReachingUp", "platform/stray.cpp", R"(#include "foundations/decimal_value.h")", true},
        AddedInclude{"FoundationsReachingTheEngine", "foundations/stray.cpp", R"(#include "engine/engine.h")", true},
        AddedInclude{"GameReachingTheShell", "battlefield/stray.cpp", R"(  #  include "shell/look/look.h")", true},
        AddedInclude{"FolderWithoutARow", "quests/stray.cpp", R"(#include "platform/log.h")", true},
        AddedInclude{"PathNotFromSrc", "shell/stray.cpp", R"(#include "look.h")", true},
        AddedInclude{"EconomyReachingTheField", "economy/stray.cpp", R"(#include "battlefield/block.h")", true},
        AddedInclude{"EconomyReachingTheRewards", "economy/stray.cpp", R"(#include "rewards/level.h")", true},
        AddedInclude{"ServicesReachingTheRewards", "services/stray.cpp", R"(#include "rewards/quest_list.h")", true},
        AddedInclude{"ServicesReachingTheEconomy", "services/stray.h", R"(#include "economy/statistics.h")", true},
        AddedInclude{"RewardsReachingTheShooter", "rewards/stray.cpp", R"(#include "shooter/ball.h")", true},
        AddedInclude{"WidgetsReachingTheServices", "widgets/stray.cpp", R"(#include "services/ads_manager.h")", true},
        AddedInclude{"FoundationsReachingTheWidgets", "foundations/stray.cpp", R"(#include "widgets/toast.h")", true},
        AddedInclude{"RewardsUsingTheEconomy", "rewards/stray.cpp", R"(#include "economy/statistics.h")", false},
        AddedInclude{"ShooterUsingTheBattlefield", "shooter/stray.cpp", R"(#include "battlefield/block.h")", false},
        AddedInclude{"ServicesUsingTheToast", "services/stray.cpp", R"(#include "widgets/toast.h")", false},
        AddedInclude{"ShellReachingTheEnginesInsides", "shell/scenes/stray.cpp", R"(#include "engine/detail/registry.h")", true},
        AddedInclude{"PhysicsUsingTheEnginesInsides", "engine/physics/stray.cpp", R"(#include "engine/detail/registry.h")", false},
        AddedInclude{"EngineReachingTheWindow", "engine/stray.cpp", R"(#include "platform/window/game_window.h")", true},
        AddedInclude{"EngineUsingTheFrameTarget", "engine/stray.cpp", R"(#include "platform/window/frame_target.h")", false},
        AddedInclude{"WindowReachingTheEngine", "platform/window/stray.cpp", R"(#include "engine/engine.h")", true},
        AddedInclude{"GameUsingTheBox2dDoor", "battlefield/stray.cpp", R"(#include "platform/physics/box2d.h")", true},
        AddedInclude{"PhysicsUsingTheBox2dDoor", "engine/physics/detail/stray.cpp", R"(#include "platform/physics/box2d.h")", false},
        AddedInclude{"Box2dInEnginePhysics", "engine/physics/detail/stray.cpp", "#include <box2d/box2d.h>", true},
        AddedInclude{"PanelsReachingTheScenes", "shell/panels/stray.cpp", R"(#include "shell/scenes/game_scene.h")", true},
        AddedInclude{"ScenesUsingThePanels", "shell/scenes/stray.cpp", R"(#include "shell/panels/game_panels.h")", false},
        AddedInclude{"FoundationsUsingTheLog", "foundations/stray.cpp", R"(#include "platform/log.h")", false},
        AddedInclude{"BattlefieldUsingTheShooter", "battlefield/stray.cpp", R"(#include "shooter/ball.h")", false},
        AddedInclude{"GameUsingTheEngine", "economy/stray.cpp", R"(#include "engine/ui/ui_slider.h")", false},
        AddedInclude{"InterfaceUsingPictures", "engine/ui/stray.cpp", R"(#include "platform/render/picture.h")", false},
        AddedInclude{"OwnFolder", "platform/input/stray.h", R"(#include "platform/input/pointer_state.h")", false},
        AddedInclude{"CommentedOut", "platform/stray.cpp", R"(// #include "shell/look/look.h")", false},
        AddedInclude{"StandardHeader", "foundations/stray.cpp", "#include <string_view>", false},
        AddedInclude{"SdlOutsidePlatform", "foundations/stray.cpp", "#include <SDL.h>", true},
        AddedInclude{"SdlImageInTheShell", "shell/stray.cpp", "  #  include <SDL_image.h>", true},
        AddedInclude{"Box2dInTheBattlefield", "battlefield/stray.cpp", "#include <box2d/box2d.h>", true},
        AddedInclude{"SqliteInTheApp", "app/stray.cpp", "#include <sqlite3.h>", true},
        AddedInclude{"SdlInDeepPlatform", "platform/render/stray.cpp", "#include <SDL.h>", false},
        AddedInclude{"Box2dInPlatformPhysics", "platform/physics/stray.cpp", "#include <box2d/box2d.h>", false},
        AddedInclude{"SqliteInPlatform", "platform/stray.cpp", "#include <sqlite3.h>", false},
        AddedInclude{"SdlCommentedOut", "shell/stray.cpp", "// #include <SDL.h>", false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Whether a file in `folder` may include some header of `other`'s own folder.
bool Reaches(const LayerTable& table, const std::string& folder, const std::string& other) {
    // `any.h` need not exist, since MayInclude looks only at the path. An entry for one header of
    // `other` does not count as reaching the folder, because it is compared with the full name.
    return MayInclude(table, folder, other + "/any.h");
}

// Two folders that include each other are one layer in disguise; the field's
// pair (blocks and what hits them) is the only one the table may have.
TEST(Layers, NoTwoFoldersOfTheTableReachEachOtherButTheFieldPair) {
    const LayerTable& table = RealTable();
    std::vector<std::string> bothWays;
    for (const auto& [folder, row] : table) {
        for (const auto& [other, otherRow] : table) {
            // Comparing the names visits each pair once and leaves out a folder paired with
            // itself, which would always reach itself. It also puts the smaller name first in the
            // text expected below.
            if (folder < other && Reaches(table, folder, other) && Reaches(table, other, folder)) {
                bothWays.push_back(folder + " <-> " + other);
            }
        }
    }
    // Equality works in both directions: a new mutual pair fails the test, and so does the field
    // pair ceasing to be mutual.
    EXPECT_EQ(bothWays, (std::vector<std::string>{"battlefield <-> shooter"}));
}

TEST(LayerTable, ReadsRowsOfBacktickedEntriesAndSkipsTheRest) {
    // Three of these six lines are rows. The heading and the divider have no backticks in their
    // first cell, and the last line has no cells at all.
    const LayerTable table = ParseLayerTable(
        "| folder | may include |\n"
        "|---|---|\n"
        "| `platform` | |\n"
        "| `platform/ui` | `platform`, `platform/render` |\n"
        "| `app` | `shell`, `platform/*`, `foundations/saved_keys.h` |\n"
        "a line of text\n");
    ASSERT_EQ(table.size(), 3u);
    // The row exists but is empty, which differs from a folder the table does not know.
    EXPECT_TRUE(table.at("platform").empty());
    EXPECT_EQ(table.at("platform/ui"), (std::vector<std::string>{"platform", "platform/render"}));
    EXPECT_TRUE(MayInclude(table, "app", "platform/physics/rigidbody_2d.h"));
    EXPECT_TRUE(MayInclude(table, "app", "platform/log.h"));
    EXPECT_TRUE(MayInclude(table, "app", "foundations/saved_keys.h"));
    EXPECT_FALSE(MayInclude(table, "app", "foundations/decimal_value.h"));
    EXPECT_FALSE(MayInclude(table, "app", "platformer/x.h")) << "a folder's name is not a prefix of another's";
    EXPECT_FALSE(MayInclude(table, "platform/ui", "platform/render/deeper/x.h"));
    // A parent has no claim on its subfolders: `platform/ui` is a separate unit, and the row of
    // `platform` is empty.
    EXPECT_FALSE(MayInclude(table, "platform", "platform/ui/ui_rect.h"));
}

TEST(LayerTable, ADetailFolderSharesItsFoldersRowAndStaysInsideIt) {
    // `core` has an empty row here, so whatever it may include comes from the rules about its own
    // folder and not from an entry.
    const LayerTable table = ParseLayerTable(
        "| `core` | |\n"
        "| `core/physics` | `core` |\n"
        "| `game` | `core/*` |\n");
    EXPECT_TRUE(MayInclude(table, "game", "core/world.h"));
    EXPECT_TRUE(MayInclude(table, "game", "core/physics/collider.h"));
    EXPECT_FALSE(MayInclude(table, "game", "core/detail/registry.h")) << "'core/*' does not open its insides";
    EXPECT_FALSE(MayInclude(table, "game", "core/physics/detail/body.h"));
    EXPECT_TRUE(MayInclude(table, "core", "core/detail/registry.h"));
    EXPECT_TRUE(MayInclude(table, "core/detail", "core/world.h")) << "a detail folder is its folder's own";
    EXPECT_TRUE(MayInclude(table, "core/physics", "core/detail/registry.h")) << "a folder under it may";
    // `core/physics/detail` is judged as `core/physics`, whose row lists `core`.
    EXPECT_TRUE(MayInclude(table, "core/physics/detail", "core/world.h"));
    // Access to `detail/` goes downwards only: `core` is not under `core/physics`, so it may not
    // look inside it.
    EXPECT_FALSE(MayInclude(table, "core", "core/physics/detail/body.h"));
    // The first file includes a header of its own unit and must pass, so the single finding has to
    // come from the second.
    const std::vector<Finding> findings = CheckLayers(
        table, {{"core/detail/registry.cpp", "#include \"core/world.h\"\n"},
                {"game/stray.cpp", "#include \"core/detail/registry.h\"\n"}});
    ASSERT_EQ(findings.size(), 1u) << Describe(findings);
    EXPECT_EQ(findings[0].file, "game/stray.cpp");
    EXPECT_NE(findings[0].why.find("'core/detail'"), std::string::npos) << findings[0].why;
}

}  // namespace
}  // namespace volley::layers
