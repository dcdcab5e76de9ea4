#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace volley::platform {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

BoundedFile Refused(BoundedFile::Outcome outcome, int error = 0) {
    BoundedFile refused;
    refused.outcome = outcome;
    if (error != 0) refused.reason = std::strerror(error);
    return refused;
}

// Closes the file however the read ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Reads until the end or until `text` holds `most` bytes; false (errno set) on a failed read.
bool ReadUpTo(int fd, std::size_t most, std::string& text) {
    while (text.size() < most) {
        const std::size_t before = text.size();
        text.resize(before + std::min(kChunkBytes, most - before));
        const ssize_t got = read(fd, text.data() + before, text.size() - before);
        if (got < 0 && errno == EINTR) {
            text.resize(before);
            continue;
        }
        if (got < 0) return false;
        text.resize(before + static_cast<std::size_t>(got));
        if (got == 0) return true;
    }
    return true;
}

}  // namespace

BoundedFile ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes) {
    const OpenFile opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (opened.Fd() < 0) {
        const int error = errno;
        return Refused(error == ENOENT ? BoundedFile::Outcome::Missing : BoundedFile::Outcome::Unreadable, error);
    }
    struct stat info {};
    if (fstat(opened.Fd(), &info) != 0) return Refused(BoundedFile::Outcome::Unreadable, errno);
    if (S_ISDIR(info.st_mode)) return Refused(BoundedFile::Outcome::Folder);
    BoundedFile result;
    if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        // Refused before a byte of it is read.
        result.outcome = BoundedFile::Outcome::TooLong;
        result.reportedSize = static_cast<std::uintmax_t>(info.st_size);
        return result;
    }
    // One byte beyond the bound tells a file of exactly maxBytes from a longer one.
    if (!ReadUpTo(opened.Fd(), maxBytes + 1, result.text)) return Refused(BoundedFile::Outcome::Unreadable, errno);
    if (result.text.size() > maxBytes) {
        result.outcome = BoundedFile::Outcome::TooLong;
        result.text.clear();
        result.text.shrink_to_fit();
    }
    return result;
}

}  // namespace volley::platform
