#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/render/picture.h"

namespace volley::platform {

// Mirror images of pictures, made on first use and kept for the life of
// this cache. The render device draws pictures only as they are, so a
// flipped sprite draws a mirrored copy; pictures are small and few are ever
// flipped, and this works the same on every renderer.
class MirroredPictures {
public:
    // The picture itself when neither flag is set.
    const Picture& Get(const Picture& original, bool mirrorX, bool mirrorY);
    std::size_t Size() const { return copies_.size(); }

private:
    using Key = std::pair<const Picture*, int>;
    std::map<Key, std::unique_ptr<Picture>> copies_;
};

}  // namespace volley::platform
