/*
 * Draws an image as a plain rectangle, a sliced picture or a whole picture, cut down to its fill
 * amount. Draw multiplies the colour by the context's tint, finds the picture and then takes one
 * of those three paths. A picture set by pointer is used directly, while one set by name is looked
 * up in the library at each draw.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_canvas.h"
#include "platform/log.h"
#include "platform/render/picture.h"
#include "platform/render/render_device.h"

namespace volley::platform {
namespace {

FillOrigin OriginOf(UiFillMethod method, bool fromEnd) {
    if (method == UiFillMethod::Vertical) return fromEnd ? FillOrigin::Top : FillOrigin::Bottom;
    return fromEnd ? FillOrigin::Right : FillOrigin::Left;
}

}  // namespace

// Scales by the tighter side and centres the result: a 50 by 50 picture in a 200 by 100 box gets a
// scale of min(4, 2) = 2 and becomes 100 by 100. A side of zero or less returns the box unchanged,
// which avoids dividing by zero.
UiBox FitAspect(const UiBox& box, Vec2 pictureSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || box.Width() <= 0 || box.Height() <= 0) return box;
    float scale = std::min(box.Width() / pictureSize.x, box.Height() / pictureSize.y);
    Vec2 half = pictureSize * (scale * 0.5f);
    Vec2 centre = box.Centre();
    return {centre - half, centre + half};
}

// A fill that is not a number draws nothing rather than a broken shape.
float ClampFill(float amount) { return std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

UiBox FilledPart(const UiBox& box, UiFillMethod method, bool fromEnd, float amount) {
    if (method == UiFillMethod::None) return box;
    amount = ClampFill(amount);
    UiBox part = box;
    if (method == UiFillMethod::Horizontal) {
        // For a box with x from 100 to 300 and an amount of 0.25 the width is 50, so the part
        // spans 100 to 150, or 250 to 300 from the end.
        float width = box.Width() * amount;
        if (fromEnd) part.min.x = box.max.x - width;
        else part.max.x = box.min.x + width;
    } else {
        float height = box.Height() * amount;
        if (fromEnd) part.min.y = box.max.y - height;
        else part.max.y = box.min.y + height;
    }
    return part;
}

// Null clears the name as well, so the image becomes plain colour instead of falling back to an
// earlier name.
void UiImage::SetPicture(const Picture* shown) {
    picture = shown;
    pictureName = shown ? shown->Name() : std::string();
}

void UiImage::SetPicture(std::string_view name) {
    picture = nullptr;
    pictureName = name;
    // Lets the new name be reported once if it is missing too.
    notes_.reportedMissing = false;
}

float UiImage::ShownFill() const {
    return fillMethod == UiFillMethod::None ? 1.f : ClampFill(fillAmount);
}

const Picture* UiImage::ResolvePicture(const PictureLibrary* pictures) const {
    if (picture != nullptr) return picture;
    if (pictureName.empty() || pictures == nullptr) return nullptr;
    return pictures->Find(pictureName);
}

UiBox UiImage::DrawnBox(const UiBox& box, Vec2 pictureSize) const {
    UiBox shown = preserveAspect ? FitAspect(box, pictureSize) : box;
    return FilledPart(shown, fillMethod, fillFromEnd, ShownFill());
}

void UiImage::Draw(UiDrawContext& context, const UiLayout& layout) {
    const Color shade = Tinted(color, context.tint);
    // Checked before the lookup, so an image that would not show reports no missing picture.
    if (shade.a <= 0 || ShownFill() <= 0) return;
    const Picture* shown = ResolvePicture(context.pictures);
    if (shown == nullptr && !pictureName.empty() && !notes_.reportedMissing) {
        // Drawn as plain colour, so the screen still works; said once so the log stays readable.
        notes_.reportedMissing = true;
        Log::Error("interface picture '" + pictureName + "' is not in the picture library");
    }
    const UiBox box = layout.CanvasBox();
    const UiCanvas& canvas = context.canvas;
    if (shown == nullptr) {
        context.device.DrawFilledRect(canvas.ToDevice(DrawnBox(box)), shade);
        return;
    }
    if (shown->SliceBorder() > 0) {
        float frameScale = std::min(layout.frame.scale.x, layout.frame.scale.y);
        // A border of 30 on a canvas at scale 0.5, inside a button shrunk to 0.95, gives corners
        // of 14.25 pixels.
        float corner = (cornerSize > 0 ? cornerSize : float(shown->SliceBorder())) * canvas.Scale() * frameScale;
        context.device.DrawSlicedPicture(*shown, canvas.ToDevice(DrawnBox(box, shown->Size())), corner, shade);
        return;
    }
    // The device cuts a filled picture itself, so the texture is not squeezed.
    const UiBox whole = preserveAspect ? FitAspect(box, shown->Size()) : box;
    const RectPx target = canvas.ToDevice(whole);
    // The rotation changes sign because device y runs downward while canvas y runs upward.
    context.device.DrawPicture(*shown, {target.x + target.width * 0.5f, target.y + target.height * 0.5f},
                               {target.width, target.height}, -layout.rotation, shade,
                               {OriginOf(fillMethod, fillFromEnd), ShownFill()});
}

}  // namespace volley::platform
