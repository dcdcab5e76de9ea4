/*
 * Writes each log line to stderr, to the open file and to the living taps, and keeps it as the
 * last line. The public writers differ only in the prefix and echo they pass to Write. One
 * LogState holds all of this, and its mutex covers each change and read of it, so the outputs
 * agree on the order of lines.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace volley::platform {
namespace {

struct LogState {
    std::mutex mutex;  // one line at a time, whichever thread writes it
    std::ofstream file;
    bool echo = true;
    std::string last;
    std::vector<LogTap*> taps;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

// Friend access for the taps: lines are appended under the log's lock.
struct LogTapAccess {
    static void Append(LogTap& tap, const std::string& line) { tap.lines_.push_back(line); }
    static const std::vector<std::string>& LinesOf(const LogTap& tap) { return tap.lines_; }
};

namespace {

enum class Echo { Allowed, Never };

void Write(std::string_view prefix, std::string_view text, Echo echo = Echo::Allowed) {
    LogState& state = State();
    std::string line;
    // The line is put together before the lock is taken, so other threads wait only for the
    // output.
    line.reserve(prefix.size() + text.size() + 1);
    line.append(prefix).append(text).push_back('\n');
    std::lock_guard lock(state.mutex);
    // One write call per line, so another process sharing stderr cannot split it either.
    if (state.echo && echo == Echo::Allowed) std::fwrite(line.data(), 1, line.size(), stderr);
    // Flushed line by line, so a line logged just before an abort still reaches the file.
    if (state.file.is_open()) state.file.write(line.data(), static_cast<std::streamsize>(line.size())).flush();
    // The taps and LastLine get the text without its line break.
    line.pop_back();
    for (LogTap* tap : state.taps) LogTapAccess::Append(*tap, line);
    state.last = std::move(line);
}

}  // namespace

void Log::Line(std::string_view text) { Write("", text); }
void Log::Error(std::string_view text) { Write("ERROR: ", text); }
void Log::Quiet(std::string_view text) { Write("", text, Echo::Never); }

void Log::OpenFile(const std::filesystem::path& folder) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Opening a stream that is already open fails, so the old file is closed first; this lets
    // OpenFile switch folders.
    state.file.close();
    state.file.open(folder / "volley.log", std::ios::app);
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

void Log::SetEcho(bool toStderr) {
    std::lock_guard lock(State().mutex);
    State().echo = toStderr;
}

std::string Log::LastLine() {
    std::lock_guard lock(State().mutex);
    return State().last;
}

LogTap::LogTap() {
    std::lock_guard lock(State().mutex);
    State().taps.push_back(this);
}

// Taking the log's lock means no Write is still appending to this tap when its lines are
// destroyed.
LogTap::~LogTap() {
    std::lock_guard lock(State().mutex);
    std::erase(State().taps, this);
}

std::vector<std::string> LogTap::Lines() const {
    std::lock_guard lock(State().mutex);
    return LogTapAccess::LinesOf(*this);
}

}  // namespace volley::platform
