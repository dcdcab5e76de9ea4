#include "platform/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace volley::platform {
namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    std::string last;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(std::string_view prefix, std::string_view text) {
    LogState& state = State();
    state.last.assign(prefix).append(text);
    if (state.echo) std::cerr << state.last << '\n';
    if (state.file.is_open()) state.file << state.last << '\n' << std::flush;
}

}  // namespace

void Log::Line(std::string_view text) { Write("", text); }
void Log::Error(std::string_view text) { Write("ERROR: ", text); }

void Log::OpenFile(const std::filesystem::path& folder) {
    LogState& state = State();
    state.file.close();
    state.file.open(folder / "volley.log", std::ios::app);
}

void Log::CloseFile() { State().file.close(); }
void Log::SetEcho(bool toStderr) { State().echo = toStderr; }
std::string_view Log::LastLine() { return State().last; }

}  // namespace volley::platform
