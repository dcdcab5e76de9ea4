#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/math_types.h"

namespace volley::shell {

// A content file that is missing, not JSON, or has a field of the wrong
// shape; the message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BlockColor {
    platform::Color color;
    platform::Color fade;
};

struct BlockTemplateContent {
    std::string shape;                // "square", "triangle", "triangle_equilateral"
    std::array<float, 3> fontSizes;   // below 10, below 100, from 100 (world units)
    bool coloring = true;
};

struct BallSkinContent {
    int32_t id = 0;
    std::string picture;
    platform::Color color;
};

// The tuning of the game scene that the code does not fix.
struct GameContent {
    std::string storeLink;
    std::vector<std::string> backgrounds;
    std::vector<BlockColor> blockPalette;
    std::vector<BlockTemplateContent> blockTemplates;
    std::vector<BallSkinContent> ballSkins;
};

GameContent LoadGameContent(const std::filesystem::path& file);
GameContent ParseGameContent(const std::string& text, const std::string& fileName);

}  // namespace volley::shell
