#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volley::platform {

struct LogTapAccess;

// The debug log: plain lines and error lines, to stderr and, once a data
// folder is known, appended to volley.log there. Any thread may write: each
// line goes out whole, and lines keep the order in which they were written.
class Log {
public:
    static void Line(std::string_view text);
    static void Error(std::string_view text);
    // A plain line for volley.log only, never echoed to stderr: routine lines
    // that come every few seconds would bury everything else in a terminal.
    static void Quiet(std::string_view text);

    // Opens (appending) <folder>/volley.log; lines before this go to stderr only.
    static void OpenFile(const std::filesystem::path& folder);
    static void CloseFile();

    // Tests capture the log instead of reading stderr.
    static void SetEcho(bool toStderr);
    static std::string LastLine();
};

// Collects every log line written while it lives, from any thread, in the
// order written. For tests and tools that read back what was logged.
class LogTap {
public:
    LogTap();
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

    std::vector<std::string> Lines() const;

private:
    friend struct LogTapAccess;
    std::vector<std::string> lines_;
};

}  // namespace volley::platform
