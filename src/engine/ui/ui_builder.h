#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/object_ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_place.h"
#include "engine/ui/ui_text.h"
#include "platform/render/picture_painter.h"

namespace volley::platform {

class World;

// A bar: a back image and a fill image over it that grows from the left.
struct UiBar {
    ObjectRef root;
    Ref<UiImage> fill;
};

struct UiCardStyle {
    Vec2 size{900, 1100};
    Color cardColor = Color::FromBytes(30, 40, 84);
    Color dim{0, 0, 0, 0.6f};
    std::string title{};  // no title when empty
    float titleSize = 72;
    Color titleColor = Color::White();
    std::function<void()> onClose{};  // a round close button at the top right when set
    Color closeColor = Color::FromBytes(230, 70, 90);
};

// A rounded card over a dimmed backdrop that covers the whole canvas and
// swallows presses. Switch `root` on and off to show and hide the panel; put
// the panel's rows under `card`.
struct UiCard {
    ObjectRef root;
    ObjectRef card;
    ObjectRef title;        // empty without a title
    ObjectRef closeButton;  // empty without onClose
};

// Short, typed construction of interface trees for scene code:
//   ObjectRef label = ui.Text(bar, "LEVEL  1", UiPlace::Fill(), 64, Color::White());
// With a picture library given, picture names are checked (a wrong name stops
// the scene build) and resolved once; without one they resolve when drawn.
class UiBuilder {
public:
    explicit UiBuilder(World& world, const PictureLibrary* pictures = nullptr)
        : world_(world), pictures_(pictures) {}

    ObjectRef Canvas(std::string name = "Canvas", int sortOrder = 0);
    // An empty rectangle, to group and place other elements.
    ObjectRef Rect(ObjectRef parent, const UiPlace& place, std::string name = "Rect");
    // A plain block of colour without a picture name.
    ObjectRef Image(ObjectRef parent, const UiPlace& place, Color color, std::string_view picture = {});
    ObjectRef Text(ObjectRef parent, std::string text, const UiPlace& place, float fontSize, Color color,
                   UiHAlign align = UiHAlign::Center);
    ObjectRef Button(ObjectRef parent, const UiPlace& place, Color color, std::function<void()> onClick,
                     std::string_view picture = picture_names::kPanel);
    UiBar Bar(ObjectRef parent, const UiPlace& place, Color back, Color fill, float amount = 0);
    // A track with a fill and a round handle; the slider component sits on the returned object.
    ObjectRef Slider(ObjectRef parent, const UiPlace& place, Color track, Color fill, Color handle,
                     std::function<void(float)> onValueChanged = {});
    UiCard Card(ObjectRef parent, const UiCardStyle& style);

private:
    ObjectRef Placed(ObjectRef parent, const UiPlace& place, std::string name);
    void Show(UiImage& image, std::string_view picture) const;

    World& world_;
    const PictureLibrary* pictures_;
};

}  // namespace volley::platform
