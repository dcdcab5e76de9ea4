#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace volley::app::testing {

// What a shell command printed and how it ended.
struct CommandRun {
    int exitCode = -1;  // -1 when it did not exit of itself
    std::string out, err;
    bool Succeeded() const { return exitCode == 0; }
};

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `command` in the shell, its output and errors caught in files in
// `folder` (a command that sends its errors to its output has them in `out`).
inline CommandRun RunCommand(const std::string& command, const std::filesystem::path& folder) {
    const std::filesystem::path out = folder / "out.txt", err = folder / "err.txt";
    const std::string caught = "(" + command + ") >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(caught.c_str());
    CommandRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadWhole(out);
    run.err = ReadWhole(err);
    return run;
}

}  // namespace volley::app::testing
