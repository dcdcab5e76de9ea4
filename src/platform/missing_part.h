#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace volley::platform {

// Thrown past the code that asked for a part its scene or run does not have.
// The engine catches it around each component moment and switches that
// component off, so the rest of the game plays on.
class MissingPartError : public std::logic_error {
public:
    explicit MissingPartError(const std::string& part) : std::logic_error("missing part: " + part), part_(part) {}
    const std::string& Part() const { return part_; }

private:
    std::string part_;
};

// What a missing part costs. A debug build stops at once with a message that
// names the part, so the fault shows where it is made; a player's build logs
// it once and goes on without the component that asked.
enum class MissingPartPolicy { Stop, CarryOn };

// The one way any code reports a part (engine, settings store, pictures,
// services, a scene's single-instance classes) that should be there and is
// not. `how` says how it is provided. Never returns.
[[noreturn]] void MissingPart(std::string_view part, std::string_view how);

MissingPartPolicy CurrentMissingPartPolicy();

// Puts another policy in place while it lives (tests of the player's build's
// path run in a debug build), with a fresh memory of what was logged.
class ScopedMissingPartPolicy {
public:
    explicit ScopedMissingPartPolicy(MissingPartPolicy policy);
    ~ScopedMissingPartPolicy();
    ScopedMissingPartPolicy(const ScopedMissingPartPolicy&) = delete;
    ScopedMissingPartPolicy& operator=(const ScopedMissingPartPolicy&) = delete;

private:
    MissingPartPolicy previous_;
};

}  // namespace volley::platform
