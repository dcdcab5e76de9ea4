#pragma once

#include <filesystem>

#include "platform/math_types.h"
#include "platform/render/detail/sdl_resources.h"

namespace volley::platform {

// The colours of the installed app's icon, from the game's look.
struct AppIconColors {
    Color top, bottom;  // the field's navy, top to bottom
    Color ball, ballGlow;
    Color square, triangle;  // the two blocks
};

// The home-screen icon, painted by the same shape code as the game's
// pictures at any size: a lit ball rising towards a square and a triangle
// block on the field's navy. A maskable icon fills the whole square and keeps
// its picture inside the middle circle a launcher's mask may leave.
SurfacePtr PaintAppIcon(int size, bool maskable, const AppIconColors& colors);

// False (with a log line) when the file cannot be written.
bool SaveAppIcon(const std::filesystem::path& file, int size, bool maskable, const AppIconColors& colors);

}  // namespace volley::platform
