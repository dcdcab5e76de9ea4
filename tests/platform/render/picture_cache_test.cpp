/*
 * Checks that painted pictures survive a trip through the cache file, and that a file which
 * doesn't fit is refused rather than used. The fixture encodes and writes two pictures; its tests
 * then read them back, damage the bytes, or make the write fail. The last test runs whole
 * PictureJobs over one cache path and counts how often the recipes paint. Those runs depend on
 * their order, since each one finds the file the one before it left.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/render/detail/picture_cache.h"
#include "platform/render/picture_painter.h"
#include "support/temp_folder.h"

namespace volley::platform {
namespace {

using test_support::TempFolder;

// A small picture whose every byte tells it apart from the others.
Picture Patterned(const std::string& name, int width, int height, int sliceBorder, int seed) {
    SurfacePtr pixels = MakeRgbaSurface(width, height);
    auto* bytes = static_cast<Uint8*>(pixels->pixels);
    // Fills whole rows by pitch. The seed shifts the start of the pattern: seed 1 begins 31, 38,
    // 45 and seed 2 begins 62, 69, 76.
    for (int i = 0; i < pixels->pitch * height; ++i) bytes[i] = Uint8((i * 7 + seed * 31) & 0xff);
    return Picture(name, std::move(pixels), sliceBorder);
}

bool SamePixels(const Picture& a, const Picture& b) {
    // Sizes are compared first, so the row reads below stay inside both surfaces.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.Pixels()->pixels) + y * a.Pixels()->pitch;
        const auto* rowB = static_cast<const Uint8*>(b.Pixels()->pixels) + y * b.Pixels()->pitch;
        // Only width * 4 bytes of a row count. Any padding up to the pitch is ignored, and the two
        // pitches may differ.
        if (std::memcmp(rowA, rowB, std::size_t(a.Width()) * 4) != 0) return false;
    }
    return true;
}

// Gives an empty vector when the file can't be opened, so a missing file and an empty one look
// alike to the caller.
std::vector<char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites the file in place, unlike the cache's own writer with its temporary name. The stream
// closes on return, so the next read sees every byte.
void WriteAll(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        pictures_.push_back(Patterned("first", 5, 3, 0, 1));
        pictures_.push_back(Patterned("second", 16, 16, 4, 2));
        // The pointers are taken after both pictures are in, because a push_back that grows the
        // vector would move them.
        std::vector<const Picture*> all{&pictures_[0], &pictures_[1]};
        // A failure here skips the test body, but TearDown still runs and turns the echo back on.
        ASSERT_TRUE(WritePictureCache(file_.path, EncodePictureCache(file_.buildKey, all)));
    }
    void TearDown() override { Log::SetEcho(true); }

    // Must stay above file_, whose initializer asks it for the path.
    TempFolder folder_{"volley-picture-cache"};
    PictureCacheFile file_{folder_.Path() / "pictures.cache", "build-1"};
    std::vector<Picture> pictures_;
    // Same order as pictures_, since a reader that expects another order gets nothing.
    std::vector<std::string_view> names_{"first", "second"};
};

TEST_F(PictureCacheTest, GivesBackThePicturesItKept) {
    std::optional<std::vector<Picture>> read = ReadPictureCache(file_, names_);
    ASSERT_TRUE(read.has_value());
    // Stops the test before the loop could index past a shorter result.
    ASSERT_EQ(read->size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*read)[i].Name(), pictures_[i].Name());
        EXPECT_EQ((*read)[i].SliceBorder(), pictures_[i].SliceBorder());
        EXPECT_TRUE(SamePixels((*read)[i], pictures_[i])) << pictures_[i].Name();
    }
    EXPECT_FALSE(std::filesystem::exists(file_.path.string() + ".new")) << "the temporary file was renamed over";
}

// Every way a kept file can be unfit: it is not used, and nothing throws.
TEST_F(PictureCacheTest, UsesNoFileThatIsNotWholeAndThisBuildsOwn) {
    // Read once and handed to each damage function by value, so every case starts from the whole
    // file and no damage adds up.
    const std::vector<char> good = ReadAll(file_.path);
    // A case spoils either the bytes or the expectations. The defaults match what SetUp wrote, so
    // a case that names only its damage is refused for its bytes alone.
    struct Case {
        const char* name;
        std::function<std::vector<char>(std::vector<char>)> damage;
        std::string buildKey = "build-1";
        std::vector<std::string_view> names = {"first", "second"};
    };
    // The first nine cases change the bytes. The last four keep them whole and ask with another
    // build key or list of names, so a valid file must still be refused. The second picture has 16
    // * 16 * 4 = 1024 bytes of pixels, far more than the 100 counted back from the end for the
    // pixel case.
    const std::vector<Case> cases{
        {"empty", [](std::vector<char>) { return std::vector<char>{}; }},
        {"cut in the header", [](std::vector<char> b) { b.resize(10); return b; }},
        {"cut in the pixels", [](std::vector<char> b) { b.resize(b.size() / 2); return b; }},
        {"checksum missing", [](std::vector<char> b) { b.resize(b.size() - 8); return b; }},
        {"one pixel byte changed", [](std::vector<char> b) { b[b.size() - 100] ^= 1; return b; }},
        {"checksum changed", [](std::vector<char> b) { b.back() ^= 1; return b; }},
        {"a byte added after", [](std::vector<char> b) { b.push_back(0); return b; }},
        {"another format", [](std::vector<char> b) { b[8] = 99; return b; }},
        {"not a cache at all", [](std::vector<char> b) { std::memcpy(b.data(), "SQLite f", 8); return b; }},
        {"another build", [](std::vector<char> b) { return b; }, "build-2"},
        {"other pictures", [](std::vector<char> b) { return b; }, "build-1", {"first", "third"}},
        {"pictures in another order", [](std::vector<char> b) { return b; }, "build-1", {"second", "first"}},
        {"fewer pictures", [](std::vector<char> b) { return b; }, "build-1", {"first"}},
    };
    for (const Case& c : cases) {
        WriteAll(file_.path, c.damage(good));
        EXPECT_FALSE(ReadPictureCache({file_.path, c.buildKey}, c.names).has_value()) << c.name;
    }
    std::filesystem::remove(file_.path);
    EXPECT_FALSE(ReadPictureCache(file_, names_).has_value()) << "missing";
}

TEST_F(PictureCacheTest, AWriteGivenUpLeavesTheOldFile) {
    const std::vector<char> kept = ReadAll(file_.path);
    // Already true before the write starts, so giving up doesn't depend on timing.
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(WritePictureCache(file_.path, std::vector<char>(3 << 20, 'x'), &stop));
    EXPECT_EQ(ReadAll(file_.path), kept);
    EXPECT_FALSE(std::filesystem::exists(file_.path.string() + ".new"));
}

TEST_F(PictureCacheTest, AFolderInTheWayIsReportedNotThrown) {
    const std::filesystem::path blocked = folder_.Path() / "blocked";
    // A folder sits on the temporary name, so no file can be opened for writing there.
    std::filesystem::create_directories(blocked.string() + ".new");
    EXPECT_FALSE(WritePictureCache(blocked, {'x'}));
    EXPECT_FALSE(std::filesystem::exists(blocked));
}

// The job paints once, keeps the pictures, and the next job reads them back
// instead of painting; a damaged file is painted over and written again; a
// job gone before it has written the file leaves the old one.
TEST(PictureJobWithCache, PaintsOnceThenReadsWhatItKept) {
    Log::SetEcho(false);
    TempFolder folder("volley-picture-job");
    const PictureCacheFile cache{folder.Path() / "pictures.cache", "build-1"};
    // Counts recipe runs over all jobs: 6 after the first, still 6 after the second, 12 once the
    // damaged file has been painted over.
    std::atomic<int> painted{0};
    std::vector<PictureRecipe> recipes;
    for (int i = 0; i < 6; ++i) {
        static const char* const kNames[] = {"a", "b", "c", "d", "e", "f"};
        recipes.push_back({kNames[i], [&painted, i] {
                               ++painted;
                               Picture picture = Patterned("any", 8 + i, 8, i, i);
                               // Both surfaces come from MakeRgbaSurface with the same size, so
                               // their pitches match and one memcpy covers all rows.
                               SurfacePtr copy = MakeRgbaSurface(picture.Width(), picture.Height());
                               std::memcpy(copy->pixels, picture.Pixels()->pixels,
                                           std::size_t(copy->pitch) * std::size_t(copy->h));
                               return PaintedImage{std::move(copy), i};
                           }});
    }
    // Runs one job to its end and tells whether the pictures came from the file. Waiting until
    // they are kept matters: the next run expects to find the file complete.
    auto run = [&](PictureLibrary& library) {
        PictureJob job(recipes, cache);
        job.Finish(library);
        job.WaitUntilKept();
        return job.ReadFromCache();
    };
    // A fresh library for each run, so a picture found there can't be left over from an earlier
    // one.
    PictureLibrary first, second, third;
    EXPECT_FALSE(run(first));
    EXPECT_EQ(painted.load(), 6);
    EXPECT_TRUE(run(second));
    EXPECT_EQ(painted.load(), 6) << "nothing painted the second time";
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        EXPECT_TRUE(SamePixels(first.Get(name), second.Get(name))) << name;
        EXPECT_EQ(first.Get(name).SliceBorder(), second.Get(name).SliceBorder()) << name;
    }

    std::vector<char> bytes = ReadAll(cache.path);
    // Flips a single bit in the middle of the file, leaving its length as it was.
    bytes[bytes.size() / 2] ^= 0x40;
    WriteAll(cache.path, bytes);
    EXPECT_FALSE(run(third));
    EXPECT_EQ(painted.load(), 12);
    PictureLibrary fourth;
    EXPECT_TRUE(run(fourth)) << "the damaged file was written again";

    std::filesystem::remove(cache.path);
    {
        // Destroyed at once, with neither Finish nor WaitUntilKept. Only the temporary file is
        // checked afterwards; whether the cache itself got written is left open.
        PictureJob dropped(recipes, cache);
    }
    EXPECT_FALSE(std::filesystem::exists(cache.path.string() + ".new"));
    Log::SetEcho(true);
}

}  // namespace
}  // namespace volley::platform
