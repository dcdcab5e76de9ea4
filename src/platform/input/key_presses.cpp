/*
 * Translates keys to and from their script names through one table, and collects key presses in a
 * process-wide list that stays filled until FrameDone empties it.
 */
#include "platform/input/key_presses.h"

#include <algorithm>
#include <array>
#include <utility>

namespace volley::platform {
namespace {

constexpr std::array<std::pair<Key, std::string_view>, 5> kNames{{
    {Key::Escape, "escape"},
    {Key::Back, "back"},
    {Key::P, "p"},
    {Key::Space, "space"},
    {Key::Enter, "enter"},
}};

std::vector<Key>& Pending() {
    static std::vector<Key> keys;
    return keys;
}

}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [named, name] : kNames) {
        if (named == key) return name;
    }
    return "";
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [key, named] : kNames) {
        if (named == name) return key;
    }
    return std::nullopt;
}

// This is the live list, not a copy: a later Press may reallocate it and break iterators held by a
// caller.
const std::vector<Key>& Keys::PressedThisFrame() { return Pending(); }

bool Keys::Pressed(Key key) { return std::find(Pending().begin(), Pending().end(), key) != Pending().end(); }

// Repeated presses of a key are kept as separate entries.
void Keys::Press(Key key) { Pending().push_back(key); }

void Keys::FrameDone() { Pending().clear(); }

}  // namespace volley::platform
