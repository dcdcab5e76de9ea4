#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_stats.h"

namespace volley::platform {

// A frame's drawing, recorded and handed to the renderer in one go when the
// frame is presented (or read back, or a texture in it is about to go).
// Draws with one texture (or none) and one blend mode become one call: a
// draw joins the last call of its kind when nothing recorded since then
// overlaps it, since then drawing it earlier changes no pixel. A software
// rasteriser pays far more for each change of texture or blend than for a
// draw. What overlaps keeps its order, and nothing moves across a clip or a
// clear. Nothing reaches the renderer while the frame is being drawn, so a
// texture updated mid-frame (a label's new text) never makes a software
// rasteriser stop and finish the drawing so far. Storage is kept between
// frames: a steady frame allocates nothing.
//
// A frame that starts with a backdrop (its first call, most of the screen,
// such as the field's background) which stays the same from frame to frame
// draws it once into a texture of the target's size and then copies it from
// there: a copy pixel for pixel costs a software rasteriser less than
// sampling a picture stretched over the screen.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GeometryBatch();
    GeometryBatch(const GeometryBatch&) = delete;
    GeometryBatch& operator=(const GeometryBatch&) = delete;

    // Appends a convex polygon (a fan from its first vertex).
    void AddFan(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> polygon);
    // Appends indexed triangles.
    void Add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
             std::span<const int> indices);
    // Fills the whole viewport (whatever the clip) with color.
    void Clear(SDL_Color color);
    // Later draws are placed and clipped in area (none: the whole target).
    void SetViewport(const SDL_Rect* area);
    // Later draws land only inside area (none: anywhere).
    void SetClip(const SDL_Rect* area);
    // Everything recorded so far this frame lies under a panel, and nothing
    // drawn later joins it. Once it has been recorded the same in two frames
    // running with no texture changed since, it is drawn into a texture of
    // the target's size, and later frames that record it the same again copy
    // that instead of drawing it all: a frozen field under a panel costs one
    // opaque screen. Only the first call in a frame counts.
    void FreezeBelow();
    // Whether this frame, as recorded, is the one on screen already: the
    // same draws as the last frame shown, no texture changed since, nothing
    // of it handed over yet. If not, it becomes the one to compare the next with.
    bool RepeatsShownFrame();
    // The screen lost what it showed (uncovered, restored): the next frame is drawn.
    void ForgetShownFrame() { shownValid_ = false; }
    // Forgets this frame's draws unhanded: the screen keeps showing the last.
    void Discard();
    // Hands everything recorded to the renderer; false if it refused a draw.
    bool Flush();

    // Counts of the frame so far, and starting a new frame's count.
    const DrawStats& Stats() const { return stats_; }
    DrawStats TakeStats();

private:
    enum class Kind { Draw, Clear, Clip, Viewport, Frozen };
    // What a Frozen command does when handed over.
    enum class Frozen { Nothing, Capture, Copy };
    // Where a draw lands, in output pixels.
    struct Box {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool Overlaps(const Box& other) const;
        void Grow(const Box& other);
        bool operator==(const Box& other) const = default;
    };
    // One draw's triangles; indices count from its own first vertex.
    struct Draw {
        int firstVertex = 0, vertexCount = 0;
        std::size_t firstIndex = 0, indexCount = 0;
        Box box;
        double pixels = 0;  // covered, within the clip
        int next = -1;  // the next draw of the same call, or -1
        bool operator==(const Draw& other) const = default;
    };
    struct Command {
        Kind kind = Kind::Draw;
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        int firstDraw = -1, lastDraw = -1;
        Box box;  // all of its draws
        SDL_Color color{};
        std::optional<SDL_Rect> clip;  // or the viewport
        // A Frozen command: what it does, and the viewport its part left.
        Frozen frozen = Frozen::Nothing;
        std::optional<SDL_Rect> viewport;
        bool operator==(const Command& other) const;
    };
    // What a frame recorded under its panel, to compare with the next frame's.
    struct Recorded {
        std::vector<Command> commands;
        std::vector<Draw> draws;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::optional<SDL_Rect> clip, viewport;  // where the frame started
        uint64_t textureChanges = 0;
        SDL_Point size{};
        bool operator==(const Recorded& other) const;
    };

    // A frame's backdrop: the commands up to its first call, with that call's
    // vertices and indices, and the changes of that call's texture.
    struct Backdrop {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::optional<SDL_Rect> clip, viewport;  // where the frame started
        uint64_t textureChanges = 0;
        SDL_Point size{};
        bool operator==(const Backdrop& other) const;
    };

    // The call a draw over box joins: the last one of its texture and blend
    // with nothing overlapping box recorded after it, or a new one at the end.
    Command& CommandFor(SDL_Texture* texture, SDL_BlendMode blend, const Box& box);
    bool AnyDrawOverlaps(const Command& command, const Box& box) const;
    void Record(SDL_Texture* texture, SDL_BlendMode blend, int firstVertex, std::size_t firstIndex);
    double Count(const Draw& draw, SDL_BlendMode blend);
    // Fills `into` with this frame's recording so far.
    void Snapshot(Recorded& into) const;
    void KeepRoomFor(Recorded& copy) const;
    // Draws commands [first, end) to the renderer's current target.
    bool Hand(std::size_t first, std::size_t end);
    bool Capture(std::size_t end);
    void CopyFrozen(const Command& marker);
    // Draws commands [0, end) into texture (made or remade at size first);
    // false if the renderer cannot.
    bool DrawInto(SDL_Texture*& texture, SDL_Point& madeSize, SDL_Point size, std::size_t end);
    // The pixels a call's draws cover, within their clip.
    double PixelsOf(const Command& call) const;
    // One past the frame's backdrop call, if the frame starts with one.
    std::optional<std::size_t> BackdropEnd() const;
    void SnapshotBackdrop(std::size_t end, Backdrop& into) const;
    // Hands the frame's backdrop over as a copy when it is the same as the
    // last frame's; returns how many commands that took (0: none).
    std::size_t HandBackdrop(bool& accepted);
    void Apply(const std::optional<SDL_Rect>& viewport, const std::optional<SDL_Rect>& clip);

    SDL_Renderer* renderer_;
    // What the renderer was last told, kept across flushes.
    std::optional<SDL_Rect> appliedClip_, appliedViewport_;
    std::vector<Command> commands_;
    std::vector<Draw> draws_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // One call's draws laid end to end when the frame is handed over.
    std::vector<SDL_Vertex> callVertices_;
    std::vector<int> callIndices_;
    std::optional<SDL_Rect> clip_;
    std::optional<SDL_Rect> viewport_;
    DrawStats stats_;

    // The frozen part under a panel: the last frame's recording, this frame's,
    // and the texture holding its pixels once they are drawn.
    Recorded previous_, current_;
    SDL_Texture* frozen_ = nullptr;
    // The whole of the last frame shown, and this frame's.
    Recorded shown_, frame_;
    bool shownValid_ = false;
    SDL_Point frozenSize_{};
    bool frozenValid_ = false;
    // The last frame's backdrop and this frame's, and the texture holding it.
    Backdrop lastBackdrop_, backdrop_;
    SDL_Texture* backdropTexture_ = nullptr;
    SDL_Point backdropSize_{};
    bool backdropValid_ = false;
    // This frame's start: its clip and viewport, whether anything of it was
    // handed over already, and whether it froze a part.
    std::optional<SDL_Rect> frameClip_, frameViewport_;
    bool flushedThisFrame_ = false;
    bool frozeThisFrame_ = false;
};

}  // namespace volley::platform
