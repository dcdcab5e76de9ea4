/*
 * Replays scripted steps on a shelf packer and checks the exact cell each request gets, including
 * requests that must get none. The cases form a table: each holds a set of options and a list of
 * steps, and one parameterised test runs the list on a new packer. Beside the expected cells
 * written in the table, the test keeps its own record of cells in use and checks that a new cell
 * overlaps none of them. A separate test covers the counts of cells cut and pages opened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/detail/shelf_packer.h"

namespace volley::platform {
namespace {

using Cell = ShelfPacker::Cell;

// Pictures keep their exact heights on the lowest shelf that holds them, on
// the newest page only; texts round heights to shelves of their own and take
// back cells given back.
constexpr ShelfPacker::Options kPictures{
    .side = 100, .heightStep = 1, .exactHeights = false, .newestPageOnly = true, .reuse = false};
// Heights round up to a multiple of 8, so 14 becomes 16 and 20 becomes 24. The side of 96 is
// itself such a multiple, so a height of 90 rounds to 96 and still fits a page.
constexpr ShelfPacker::Options kTexts{
    .side = 96, .heightStep = 8, .exactHeights = true, .newestPageOnly = false, .reuse = true};

// One step of a case: open a page, give back the cell placed at step
// `placed`, or place a width x height cell and expect it (or nothing).
struct Step {
    enum Kind { kOpen, kPlace, kGiveBack } kind;
    int width = 0, height = 0;
    // No value means the packer must find no room for this size.
    std::optional<Cell> expected;
    // An index into the case's steps, not a count of cells: with Open() at step 0, Back(1) gives
    // back the first cell put.
    std::size_t placed = 0;
};

Step Open() { return {Step::kOpen, 0, 0, std::nullopt, 0}; }
Step Put(int width, int height, std::optional<Cell> expected) { return {Step::kPlace, width, height, expected, 0}; }
Step Back(std::size_t placed) { return {Step::kGiveBack, 0, 0, std::nullopt, placed}; }

struct Case {
    std::string name;
    ShelfPacker::Options options;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the object.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Cells are half-open, so neighbours that only touch do not overlap: a cell 40 wide at x 0 and one
// starting at x 40 share no column. Cells on different pages may have equal coordinates.
bool Overlap(const Cell& a, const Cell& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Both the found and the expected cell pass through here, so one string comparison covers size,
// place and page, and two empty results compare equal.
std::string Show(const std::optional<Cell>& cell) {
    if (!cell) return "nothing";
    return std::to_string(cell->width) + "x" + std::to_string(cell->height) + " at " + std::to_string(cell->x) + "," +
           std::to_string(cell->y) + " on page " + std::to_string(cell->page);
}

class ShelfPackerCases : public ::testing::TestWithParam<Case> {};

TEST_P(ShelfPackerCases, PlacesEachCellWhereExpectedAndNeverOverOneInUse) {
    const Case& c = GetParam();
    ShelfPacker packer(c.options);
    // Both lists are indexed by step, not by placement, so that a step's `placed` looks up the
    // earlier result directly. Steps that open a page or give back leave their entry empty.
    std::vector<std::optional<Cell>> results(c.steps.size());
    std::vector<bool> inUse(c.steps.size(), false);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        if (step.kind == Step::kOpen) {
            packer.OpenPage();
        } else if (step.kind == Step::kGiveBack) {
            // Stops a case whose step number points at an open or a refused placement before the
            // empty optional is dereferenced.
            ASSERT_TRUE(results[step.placed]) << "step " << i;
            packer.GiveBack(*results[step.placed]);
            inUse[step.placed] = false;
        } else {
            results[i] = packer.Place(step.width, step.height);
            ASSERT_EQ(Show(results[i]), Show(step.expected)) << "step " << i;
            if (!results[i]) continue;
            // This also guards the table: expected cells written so that they overlap would pass
            // the comparison above but fail here.
            for (std::size_t j = 0; j < i; ++j) {
                if (inUse[j]) {
                    EXPECT_FALSE(Overlap(*results[i], *results[j])) << "steps " << j << " and " << i;
                }
            }
            inUse[i] = true;
        }
    }
}

// Two cases traced. Lowest shelf: 40x24 and 24x40 open shelves 24 and 40 high; 30x20 joins the
// first at x 40 and fills it to 70, so a later 40 wide picture would reach 110 of 100 and goes to
// the second, at x 34. Reuse: rooms 40 and 20 wide are given back; a 15 wide text takes the 20, a
// 30 wide one the 40, and the last opens a shelf at y 16, because the first is full at 96.
INSTANTIATE_TEST_SUITE_P(
    Packing, ShelfPackerCases,
    ::testing::Values(
        Case{"NoPageNoRoom", kPictures, {Put(10, 10, std::nullopt)}},
        Case{"SizesAPageCannotHold",
             kTexts,
             {Open(), Put(0, 10, std::nullopt), Put(10, 0, std::nullopt), Put(97, 10, std::nullopt),
              Put(10, 97, std::nullopt), Put(10, 90, Cell{0, 0, 10, 96, 0}),
              Put(10, 1, std::nullopt) /* no shelf of its height, and none opens below */}},
        Case{"PicturesTakeTheLowestShelfThatHoldsThem",
             kPictures,
             {Open(), Put(40, 24, Cell{0, 0, 40, 24, 0}), Put(24, 40, Cell{0, 24, 24, 40, 0}),
              Put(30, 20, Cell{40, 0, 30, 24, 0}), Put(10, 30, Cell{24, 24, 10, 40, 0}),
              Put(40, 20, Cell{34, 24, 40, 40, 0}) /* the lower shelf is too full */}},
        Case{"AFullShelfOpensOneBelowAndAFullPageHasNoRoom",
             kPictures,
             {Open(), Put(60, 50, Cell{0, 0, 60, 50, 0}), Put(60, 50, Cell{0, 50, 60, 50, 0}),
              Put(40, 50, Cell{60, 0, 40, 50, 0}), Put(40, 50, Cell{60, 50, 40, 50, 0}),
              Put(1, 1, std::nullopt)}},
        Case{"PicturesSearchOnlyTheNewestPage",
             kPictures,
             {Open(), Put(100, 90, Cell{0, 0, 100, 90, 0}), Put(100, 20, std::nullopt), Open(),
              Put(100, 20, Cell{0, 0, 100, 20, 1}), Put(10, 10, Cell{0, 20, 10, 10, 1})}},
        Case{"TextsOfNearlyOneHeightShareAShelfAndOthersGetTheirOwn",
             kTexts,
             {Open(), Put(50, 16, Cell{0, 0, 50, 16, 0}), Put(30, 14, Cell{50, 0, 30, 16, 0}),
              Put(20, 20, Cell{0, 16, 20, 24, 0}), Put(30, 10, Cell{0, 40, 30, 16, 0}) /* the first is full */,
              Put(16, 15, Cell{80, 0, 16, 16, 0}) /* the first of its height with room */,
              Put(10, 8, Cell{0, 56, 10, 8, 0}) /* not on a taller shelf */}},
        Case{"TextsSearchEveryPageInTurn",
             kTexts,
             {Open(), Put(96, 88, Cell{0, 0, 96, 88, 0}), Put(10, 16, std::nullopt), Open(),
              Put(10, 16, Cell{0, 0, 10, 16, 1}), Put(4, 4, Cell{0, 88, 4, 8, 0})}},
        Case{"AGivenBackCellIsReusedByTheNarrowestFit",
             kTexts,
             {Open(), Put(40, 16, Cell{0, 0, 40, 16, 0}), Put(20, 16, Cell{40, 0, 20, 16, 0}),
              Put(36, 16, Cell{60, 0, 36, 16, 0}), Back(1), Back(2),
              Put(15, 10, Cell{40, 0, 20, 16, 0}) /* keeps its room's width */,
              Put(30, 12, Cell{0, 0, 40, 16, 0}), Put(30, 16, Cell{0, 16, 30, 16, 0})}},
        Case{"AGivenBackCellGoesBackToItsOwnPage",
             kTexts,
             {Open(), Put(96, 96, Cell{0, 0, 96, 96, 0}), Open(), Put(48, 96, Cell{0, 0, 48, 96, 1}), Back(3),
              Put(48, 96, Cell{0, 0, 48, 96, 1}) /* taken back before the room beside it */}},
        Case{"WithoutReuseAGivenBackCellStaysTaken",
             kPictures,
             {Open(), Put(100, 50, Cell{0, 0, 100, 50, 0}), Back(1), Put(100, 50, Cell{0, 50, 100, 50, 0}),
              Put(100, 50, std::nullopt)}}),
    [](const ::testing::TestParamInfo<Case>& shown) { return shown.param.name; });

TEST(ShelfPacker, CountsTheCellsItCutButNotTheOnesReused) {
    ShelfPacker packer(kTexts);
    packer.OpenPage();
    const std::optional<Cell> a = packer.Place(10, 8);
    ASSERT_TRUE(a && packer.Place(10, 8));
    EXPECT_EQ(packer.CellsCut(), 2u);
    packer.GiveBack(*a);
    // The given-back cell fits exactly, so this request takes it and cuts nothing.
    ASSERT_TRUE(packer.Place(10, 8));
    EXPECT_EQ(packer.CellsCut(), 2u);
    EXPECT_EQ(packer.PageCount(), 1u);
}

}  // namespace
}  // namespace volley::platform
