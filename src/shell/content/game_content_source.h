#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene_director.h"
#include "shell/content/game_content.h"

namespace volley::shell {

// The game scene's content file, read and checked once at start-up (a bad
// file stops the start with its message) and again, in steps, each time the
// game scene loads: a file changed since is seen, and a file gone bad fails
// the load with its message while the last good content stays in use.
class GameContentSource {
public:
    explicit GameContentSource(std::filesystem::path file);

    const GameContent& Current() const { return *current_; }

    // Read the file, check it, check that every picture it names exists,
    // then take it into use. Each step may throw ContentError.
    platform::ScenePreparation LoadSteps();

private:
    void Read();
    void Check();
    void CheckPictures() const;
    void Adopt();

    std::filesystem::path file_;
    std::shared_ptr<const GameContent> current_;
    std::string text_;
    std::optional<GameContent> staged_;
};

}  // namespace volley::shell
