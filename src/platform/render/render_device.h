#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math_types.h"
#include "platform/render/detail/cached_texture.h"
#include "platform/render/draw_stats.h"
#include "platform/render/picture.h"
#include "platform/render/text_cache.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace volley::platform {

class PictureAtlas;

// A rectangle in output pixels, top-left origin, y down.
struct RectPx {
    float x = 0, y = 0, width = 0, height = 0;
};

// Which edge a partly filled picture grows from.
enum class FillOrigin { Left, Right, Bottom, Top };

// Draws only the given fraction (0..1) of a picture, measured from the origin edge,
// as bars and progress images do.
struct PictureFill {
    FillOrigin origin = FillOrigin::Left;
    float amount = 1.f;
};

enum class TextAlign { Left, Center, Right };

// The drawing surface: an SDL renderer (GPU or software), or none at all in
// headless runs, where every draw call returns at once. Coordinates are output
// pixels with the origin at the top left; the camera above converts to them.
class RenderDevice {
public:
    // Draws nothing; reports the given output size to the layout above.
    static RenderDevice Headless(int width, int height);
    // A GPU renderer for the window, or the software one where none works.
    static RenderDevice ForWindow(SDL_Window* window, bool vsync);
    // A software renderer into a surface that the caller keeps alive.
    static RenderDevice ForSurface(SDL_Surface* target);

    ~RenderDevice();
    RenderDevice(RenderDevice&& other) noexcept;
    RenderDevice& operator=(RenderDevice&& other) = delete;

    bool IsHeadless() const { return life_ == nullptr; }
    // "headless", or SDL's name for the renderer ("software", "opengl", ...).
    const std::string& BackendName() const { return backendName_; }
    // The pixels draws land in: the viewport when one is set, else the whole target.
    Vec2 OutputSize() const;
    Vec2 TargetSize() const;
    // Later draws are placed and clipped in area (whole target pixels, top
    // left origin); none: the whole target. The clip starts over.
    void SetViewport(const std::optional<RectPx>& area);
    // Text measuring works headless too, for layout.
    TextCache& Text() { return *text_; }

    void Clear(Color color);
    // rotationDeg turns clockwise on screen, about the centre of the whole picture
    // even when only part of it is filled.
    void DrawPicture(const Picture& picture, Vec2 centerPx, Vec2 sizePx, float rotationDeg, Color tint,
                     PictureFill fill = {});
    // Stretches a nine-slice picture over rect; its corners are drawn borderPx large.
    void DrawSlicedPicture(const Picture& picture, RectPx rect, float borderPx, Color tint);
    void DrawFilledRect(RectPx rect, Color color);
    // A straight stroke with soft one-pixel edges and square ends.
    void DrawLine(Vec2 a, Vec2 b, float widthPx, Color color);
    // A stroke that narrows and fades from a to b (a streak behind something
    // moving), with soft one-pixel edges and flat ends.
    void DrawTaper(Vec2 a, Vec2 b, float widthAPx, float widthBPx, Color colorA, Color colorB);
    // Text centred vertically on anchor, aligned horizontally to it; returns its size.
    // A scale other than 1 draws the text rendered at pixelSize that much larger
    // or smaller (a pulse), without rendering it at another size.
    Vec2 DrawText(TextSlot& slot, std::string_view text, int pixelSize, Vec2 anchorPx, Color color,
                  TextAlign align = TextAlign::Center, float scale = 1);
    // Later draws land only inside area (output pixels); none: the whole output.
    // Within a viewport the area counts from its corner.
    void SetClip(const std::optional<RectPx>& area);
    // What was drawn so far this frame lies under a panel: while it stays the
    // same from frame to frame (a frozen field), it is drawn once into a
    // texture and copied from there.
    void FreezeBelow();
    // Shows the frame; one that repeats the frame on screen exactly is
    // neither drawn nor presented, and the display keeps showing it.
    void Present();
    // The window lost what it showed: the next frame is drawn whatever it is.
    void ForgetShownFrame();
    // Draw calls and pixels of the last presented frame (zero headless).
    const DrawStats& LastFrameStats() const { return lastFrame_; }

    // Reads the drawn frame back (call before Present), the whole target, and writes it as PNG.
    // False, with a logged reason, headless or when reading or writing fails.
    bool SavePng(const std::filesystem::path& file);

private:
    RenderDevice(SDL_Renderer* renderer, Vec2 headlessSize);
    // Where a picture is drawn from: its place in the atlas, or its own texture.
    struct Source {
        SDL_Texture* texture = nullptr;
        UvRect uv;
    };
    Source SourceOf(const Picture& picture);
    // Logs the first draw call this renderer refuses, so an unsupported feature
    // shows up once instead of failing silently every frame.
    void Check(int sdlResult, std::string_view call);
    // 0, or -1 when the renderer refused: draws into a surface land at once,
    // since its owner may read it back at any time; a window's wait for Present.
    int Queued();

    RendererHandle life_;
    // After life_, so its textures go while the renderer is still there.
    std::unique_ptr<PictureAtlas> pictureAtlas_;
    std::string backendName_;
    Vec2 headlessSize_;
    std::optional<RectPx> viewport_;
    std::unique_ptr<TextCache> text_;
    bool refusalLogged_ = false;
    bool immediate_ = false;
    DrawStats lastFrame_;
};

}  // namespace volley::platform
