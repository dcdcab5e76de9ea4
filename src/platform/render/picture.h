#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math_types.h"
#include "platform/render/detail/cached_texture.h"
#include "platform/render/detail/sdl_resources.h"

namespace volley::platform {

// A named image made at start-up. The CPU pixels stay with it, so a texture can
// be made for whichever renderer draws it (and none is needed in headless runs).
class Picture {
public:
    // sliceBorderPx > 0 marks a nine-slice picture: corners of that size keep
    // their shape when the picture is stretched.
    Picture(std::string name, SurfacePtr pixels, int sliceBorderPx = 0);

    const std::string& Name() const { return name_; }
    // Tells pictures apart for caches keyed on them: no two pictures made in
    // one run share it, even at one address (a copy keeps it).
    std::uint64_t Serial() const { return serial_; }
    int Width() const;
    int Height() const;
    Vec2 Size() const { return {float(Width()), float(Height())}; }
    int SliceBorder() const { return sliceBorder_; }
    // Every pixel fully opaque (a background): drawn untinted by alpha, it
    // needs no blending, which a software rasteriser pays for per pixel.
    bool Opaque() const { return opaque_; }
    // A convex polygon in texture coordinates (0..1, y down) outside which
    // every pixel is fully transparent, even after filtering: drawing just
    // it spares the rasteriser the empty corners of round pictures. The
    // whole rectangle when little would be spared.
    const std::vector<Vec2>& Outline() const { return outline_; }

    // Straight (not premultiplied) colour of one pixel; outside the image is transparent.
    Color PixelAt(int x, int y) const;
    const SDL_Surface* Pixels() const { return pixels_.get(); }

    // Made on first use for this renderer; null if SDL refuses.
    SDL_Texture* TextureFor(const RendererHandle& life) const;

private:
    std::string name_;
    std::uint64_t serial_;
    SurfacePtr pixels_;
    int sliceBorder_;
    bool opaque_ = false;
    std::vector<Vec2> outline_;
    mutable CachedTexture texture_;
};

// Pictures by name, as scene data asks for them at run time.
class PictureLibrary {
public:
    // Throws std::invalid_argument if the name is taken: two pictures under one
    // name would make scene data ambiguous.
    const Picture& Add(Picture picture);

    const Picture* Find(std::string_view name) const;
    // Throws std::out_of_range naming the missing picture and the known ones.
    const Picture& Get(std::string_view name) const;

    std::size_t Size() const { return pictures_.size(); }

private:
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
};

}  // namespace volley::platform
