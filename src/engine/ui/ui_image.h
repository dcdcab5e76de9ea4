#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ui_graphic.h"

namespace volley::platform {

class Picture;

// How much of an image is shown: all of it, or a part growing from one edge.
enum class UiFillMethod { None, Horizontal, Vertical };

// A picture (or a plain block of colour when it has none) stretched over its
// rectangle, tinted by its colour. Bars show a fill amount: a horizontal fill
// grows from the left (from the right with fillFromEnd), a vertical one from
// the bottom (the top). Nine-slice pictures (rounded panels, capsule bars) keep
// their corners; a filled one shortens instead of being cut, so a bar stays round.
class UiImage : public Behaviour<UiImage, UiGraphic> {
public:
    Color color = Color::White();
    // A picture given directly wins over one named for the picture library.
    const Picture* picture = nullptr;
    std::string pictureName;
    UiFillMethod fillMethod = UiFillMethod::None;
    bool fillFromEnd = false;
    float fillAmount = 1;  // 0..1; values outside are clamped when drawn
    bool preserveAspect = false;
    // Corner size of a nine-slice picture in canvas units; 0 uses the picture's own border.
    float cornerSize = 0;

    void SetPicture(const Picture* shown);
    void SetPicture(std::string_view name);
    // The fill amount in effect: 1 without a fill method, else the clamped amount.
    float ShownFill() const;
    const Picture* ResolvePicture(const PictureLibrary* pictures) const;
    // The part of `box` (canvas units) that is painted, for a picture of that pixel
    // size (zero for none): aspect kept if asked, then the fill applied.
    UiBox DrawnBox(const UiBox& box, Vec2 pictureSize = {}) const;

    void Draw(UiDrawContext& context, const UiLayout& layout) override;

private:
    // Per copy: a clone reports a missing picture on its own.
    struct Notes {
        bool reportedMissing = false;
        Notes() = default;
        Notes(const Notes&) {}
        Notes& operator=(const Notes&) = delete;
    };
    Notes notes_;
};

// The largest box of the picture's shape centred in `box`.
UiBox FitAspect(const UiBox& box, Vec2 pictureSize);
// The part of `box` a fill of `amount` covers, measured from its origin edge.
UiBox FilledPart(const UiBox& box, UiFillMethod method, bool fromEnd, float amount);
// The fill an image shows: within 0..1, and 0 for a fill that is not a number.
float ClampFill(float amount);

}  // namespace volley::platform
