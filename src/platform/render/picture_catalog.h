#pragma once

#include <string_view>

#include "platform/render/picture.h"

namespace volley::platform {

// The picture library that scene components find their pictures in by name.
// The app installs one at start-up; headless runs without drawing may have
// none, and then every lookup finds nothing.
class Pictures {
public:
    static const PictureLibrary* Installed();
    static const Picture* Find(std::string_view name);
};

// Installs a library for a scope and puts back the previous one after.
class ScopedPictures {
public:
    explicit ScopedPictures(const PictureLibrary& library);
    ~ScopedPictures();
    ScopedPictures(const ScopedPictures&) = delete;
    ScopedPictures& operator=(const ScopedPictures&) = delete;

private:
    const PictureLibrary* previous_;
};

}  // namespace volley::platform
