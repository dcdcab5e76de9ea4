/*
 * Holds one unowned, unlocked pointer to the current library; lookups read it and ScopedPictures
 * swaps it.
 */
#include "platform/render/picture_catalog.h"

namespace volley::platform {
namespace {
const PictureLibrary* installed = nullptr;
}

const PictureLibrary* Pictures::Installed() { return installed; }

const Picture* Pictures::Find(std::string_view name) {
    return installed != nullptr ? installed->Find(name) : nullptr;
}

ScopedPictures::ScopedPictures(const PictureLibrary& library) : previous_(installed) { installed = &library; }

// Nested scopes must end in reverse order, or a stale library returns.
ScopedPictures::~ScopedPictures() { installed = previous_; }

}  // namespace volley::platform
