/*
 * Turns a text script into a list of pointer actions, then replays that list frame by frame.
 * Parsing rejects a bad line at once with its line number, and keeps the frames in non-decreasing
 * order. ScriptedPointer relies on that order: it walks the list once with a single index and
 * never goes back, so frames must be asked for in rising order. Pointer actions change the state
 * it returns, while keys go to the shared list in Keys.
 */
#include "platform/input/pointer_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/quoted_text.h"

namespace volley::platform {
namespace {

// A carriage return counts as space, so an empty line ending in CRLF is blank too. A '#' starts a
// comment only as the first visible character.
bool Blank(const std::string& line) {
    auto first = std::find_if_not(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
    return first == line.end() || *first == '#';
}

// One coordinate: a whole pixel inside the screen's `size` pixels.
float ReadCoordinate(std::istringstream& words, const char* axis, int size, int number) {
    std::string word;
    if (!(words >> word)) throw PointerScriptError(number, std::string("expected ") + axis + " in pixels");
    int pixel = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), pixel);
    // The whole word must be consumed: "12.5" stops at the dot and is refused, as is a number too
    // large for an int.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw PointerScriptError(number, std::string(axis) + " must be a whole number of pixels, not " + Quoted(word));
    }
    // The size itself is already outside: a width of 800 allows 0 to 799.
    if (pixel < 0 || pixel >= size) {
        throw PointerScriptError(number, std::string(axis) + " " + word + " is off the screen (0 to " +
                                             std::to_string(size - 1) + ")");
    }
    return float(pixel);
}

PointerAction ParseLine(const std::string& line, int number, ScreenSize screen) {
    std::istringstream words(line);
    PointerAction action;
    std::string verb;
    if (!(words >> action.frame) || action.frame < 0) throw PointerScriptError(number, "expected a frame number");
    action.line = number;
    if (!(words >> verb)) throw PointerScriptError(number, "expected press, move, release, click or key");
    if (verb == "press" || verb == "move") {
        action.kind = verb == "press" ? PointerAction::Kind::Press : PointerAction::Kind::Move;
        action.position.x = ReadCoordinate(words, "x", screen.width, number);
        action.position.y = ReadCoordinate(words, "y", screen.height, number);
    } else if (verb == "release") {
        action.kind = PointerAction::Kind::Release;
    } else if (verb == "click") {
        action.kind = PointerAction::Kind::Click;
        if (!(words >> action.buttonId)) throw PointerScriptError(number, "expected a button id after 'click'");
    } else if (verb == "key") {
        action.kind = PointerAction::Kind::KeyPress;
        std::string name;
        if (!(words >> name)) throw PointerScriptError(number, "expected a key name after 'key'");
        std::optional<Key> key = KeyNamed(name);
        if (!key) throw PointerScriptError(number, "unknown key " + Quoted(name) + " (escape, back, p, space or enter)");
        action.key = *key;
    } else {
        throw PointerScriptError(number, "unknown action " + Quoted(verb));
    }
    std::string extra;
    // Leftover words are an error, and that includes a '#' comment after an action. The carriage
    // return of a CRLF line is skipped as space, so it does not count as a word.
    if (words >> extra) throw PointerScriptError(number, "unexpected " + Quoted(extra));
    return action;
}

}  // namespace

std::vector<PointerAction> ParsePointerScript(std::istream& in, ScreenSize screen) {
    std::vector<PointerAction> actions;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Skipped lines still advance the number, so errors match the line seen in an editor.
        if (Blank(line)) continue;
        PointerAction action = ParseLine(line, number, screen);
        // Sorting would quietly reorder a press and its release.
        if (!actions.empty() && action.frame < actions.back().frame) {
            throw PointerScriptError(number, "frame " + std::to_string(action.frame) + " comes after frame " +
                                                 std::to_string(actions.back().frame) + " (line " +
                                                 std::to_string(actions.back().line) +
                                                 "); lines go in frame order");
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

ScriptedPointer::ScriptedPointer(std::vector<PointerAction> actions) : actions_(std::move(actions)) {}

PointerState ScriptedPointer::StateFor(int64_t frame) {
    // These two flags describe one call only; the held flag and the position carry over until
    // another action changes them.
    state_.pressedThisFrame = false;
    state_.releasedThisFrame = false;
    // Catches up on frames that were not asked for. With actions at frames 3, 3 and 7, a call for
    // 3 plays two, a call for 5 plays none and a call for 8 plays the last.
    while (next_ < actions_.size() && actions_[next_].frame <= frame) {
        // The index moves on before the action runs, so a click that throws is not tried again by
        // a later call.
        const PointerAction& action = actions_[next_++];
        switch (action.kind) {
            case PointerAction::Kind::Press:
                state_.pressedThisFrame = !state_.held;
                state_.held = true;
                state_.position = action.position;
                break;
            case PointerAction::Kind::Move: state_.position = action.position; break;
            case PointerAction::Kind::Release:
                state_.releasedThisFrame = state_.held;
                state_.held = false;
                break;
            case PointerAction::Kind::Click: Click(action, frame); break;
            case PointerAction::Kind::KeyPress: Keys::Press(action.key); break;
        }
    }
    return state_;
}

void ScriptedPointer::Click(const PointerAction& action, int64_t frame) {
    if (!locator_) throw PointerScriptError(action.line, "this run cannot find buttons to click");
    try {
        state_.position = locator_(action.buttonId);
    } catch (const ButtonNotShownError& notShown) {
        // Rethrown as the same type, so a handler for a missing button still matches, now with the
        // script line and frame in the message.
        throw ButtonNotShownError("pointer script line " + std::to_string(action.line) + ", frame " +
                                  std::to_string(frame) + ": " + notShown.what());
    }
    // Both edges fall in the same frame and the button ends up not held, so no later release is
    // needed.
    state_.pressedThisFrame = true;
    state_.releasedThisFrame = true;
    state_.held = false;
}

}  // namespace volley::platform
