#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace volley::platform {

// The debug log: plain lines and error lines, to stderr and, once a data
// folder is known, appended to volley.log there.
class Log {
public:
    static void Line(std::string_view text);
    static void Error(std::string_view text);

    // Opens (appending) <folder>/volley.log; lines before this go to stderr only.
    static void OpenFile(const std::filesystem::path& folder);
    static void CloseFile();

    // Tests capture the log instead of reading stderr.
    static void SetEcho(bool toStderr);
    static std::string_view LastLine();
};

}  // namespace volley::platform
