#pragma once

#include "platform/render/picture_painter.h"

namespace volley::platform::testing {

// Painting takes a moment, so every test shares one library.
inline const PictureLibrary& StandardPictures() {
    static const PictureLibrary library = [] {
        PictureLibrary painted;
        PaintStandardPictures(painted);
        return painted;
    }();
    return library;
}

}  // namespace volley::platform::testing
