/*
 * Drives ReadBoundedFile with plain files, a device, named pipes and paths that cannot be opened,
 * and checks the outcome, text and reported size for a bound of 1000 bytes. The fixture keeps its
 * files in a temporary folder and feeds a pipe from a second thread, because opening a FIFO blocks
 * until both ends are open. The fixture's destructor joins that thread, so a test that makes a
 * pipe must also have it read, or it hangs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/bounded_file.h"
#include "support/temp_folder.h"

namespace volley::platform {
namespace {

namespace fs = std::filesystem;
using Outcome = BoundedFile::Outcome;

constexpr std::size_t kBound = 1000;

class BoundedFileTest : public testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path file = folder_.Path() / name;
        // The stream is a temporary: it is flushed and closed when this statement ends, so the
        // bytes are in the file before the path is handed out.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    // A named pipe a thread of the test writes `bytes` into (or endless zeros).
    fs::path Pipe(std::optional<std::string> bytes) {
        const fs::path pipe = folder_.Path() / "pipe";
        EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        std::signal(SIGPIPE, SIG_IGN);  // the reader stops reading an endless one
        writer_ = std::thread([pipe, bytes] {
            const int fd = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) return;
            const std::string chunk = bytes.value_or(std::string(4096, '\0'));
            // Given bytes are written once. Without them the same 4096 zeros go out again and
            // again until write fails because the reader has closed its end.
            do {
                if (write(fd, chunk.data(), chunk.size()) < 0) break;
            } while (!bytes);
            close(fd);
        });
        return pipe;
    }
    ~BoundedFileTest() override {
        // Destroying a joinable std::thread ends the process, and the folder, a member, is still
        // there while this body runs.
        if (writer_.joinable()) writer_.join();
    }

    test_support::TempFolder folder_{"volley-bounded"};
    std::thread writer_;
};

TEST_F(BoundedFileTest, ReadsAFileUpToTheBoundWhole) {
    // The last text is exactly 1000 bytes, so the bound itself is still allowed, and an empty file
    // counts as read.
    for (const std::string& bytes : {std::string(), std::string("12\n"), std::string(kBound, 'x')}) {
        const BoundedFile read = ReadBoundedFile(Write("f", bytes), kBound);
        EXPECT_EQ(read.outcome, Outcome::Read);
        EXPECT_EQ(read.text, bytes);
    }
}

TEST_F(BoundedFileTest, RefusesAFileBeyondTheBoundBySizeUnread) {
    const BoundedFile read = ReadBoundedFile(Write("f", std::string(kBound + 1, 'x')), kBound);
    EXPECT_EQ(read.outcome, Outcome::TooLong);
    EXPECT_EQ(read.reportedSize, kBound + 1);
    EXPECT_TRUE(read.text.empty());
}

// Its size reads 0, so only the bound stops it.
TEST_F(BoundedFileTest, RefusesADeviceThatNeverEnds) {
    const BoundedFile read = ReadBoundedFile("/dev/zero", kBound);
    EXPECT_EQ(read.outcome, Outcome::TooLong);
    EXPECT_EQ(read.reportedSize, std::nullopt);
}

TEST_F(BoundedFileTest, RefusesAPipeThatGoesOnPastTheBound) {
    const BoundedFile read = ReadBoundedFile(Pipe(std::nullopt), kBound);
    EXPECT_EQ(read.outcome, Outcome::TooLong);
}

TEST_F(BoundedFileTest, ReadsAPipeThatEndsWithinTheBound) {
    const BoundedFile read = ReadBoundedFile(Pipe("30 click hud.boosts\n"), kBound);
    EXPECT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.text, "30 click hud.boosts\n");
}

TEST_F(BoundedFileTest, SaysWhyAFileCannotBeRead) {
    EXPECT_EQ(ReadBoundedFile(folder_.Path() / "none", kBound).outcome, Outcome::Missing);
    EXPECT_EQ(ReadBoundedFile(folder_.Path(), kBound).outcome, Outcome::Folder);
    // "f" is a regular file, so the path through it fails with ENOTDIR, which must not be taken
    // for a missing file.
    const BoundedFile throughAFile = ReadBoundedFile(Write("f", "x") / "inside", kBound);
    EXPECT_EQ(throughAFile.outcome, Outcome::Unreadable);
    EXPECT_EQ(throughAFile.reason, "Not a directory");
}

}  // namespace
}  // namespace volley::platform
