#include "platform/input/pointer_script.h"

#include <algorithm>
#include <sstream>

namespace volley::platform {
namespace {

bool Blank(const std::string& line) {
    auto first = std::find_if_not(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
    return first == line.end() || *first == '#';
}

PointerAction ParseLine(const std::string& line, int number) {
    std::istringstream words(line);
    PointerAction action;
    std::string verb;
    if (!(words >> action.frame) || action.frame < 0) throw PointerScriptError(number, "expected a frame number");
    action.line = number;
    if (!(words >> verb)) throw PointerScriptError(number, "expected press, move, release, click or key");
    if (verb == "press" || verb == "move") {
        action.kind = verb == "press" ? PointerAction::Kind::Press : PointerAction::Kind::Move;
        if (!(words >> action.position.x >> action.position.y)) {
            throw PointerScriptError(number, "expected x and y in pixels after '" + verb + "'");
        }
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
        if (!key) throw PointerScriptError(number, "unknown key '" + name + "' (escape, back, p, space or enter)");
        action.key = *key;
    } else {
        throw PointerScriptError(number, "unknown action '" + verb + "'");
    }
    std::string extra;
    if (words >> extra) throw PointerScriptError(number, "unexpected '" + extra + "'");
    return action;
}

}  // namespace

std::vector<PointerAction> ParsePointerScript(std::istream& in) {
    std::vector<PointerAction> actions;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!Blank(line)) actions.push_back(ParseLine(line, number));
    }
    std::stable_sort(actions.begin(), actions.end(),
                     [](const PointerAction& a, const PointerAction& b) { return a.frame < b.frame; });
    return actions;
}

ScriptedPointer::ScriptedPointer(std::vector<PointerAction> actions) : actions_(std::move(actions)) {}

PointerState ScriptedPointer::StateFor(int64_t frame) {
    state_.pressedThisFrame = false;
    state_.releasedThisFrame = false;
    while (next_ < actions_.size() && actions_[next_].frame <= frame) {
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
        throw ButtonNotShownError("pointer script line " + std::to_string(action.line) + ", frame " +
                                  std::to_string(frame) + ": " + notShown.what());
    }
    state_.pressedThisFrame = true;
    state_.releasedThisFrame = true;
    state_.held = false;
}

}  // namespace volley::platform
