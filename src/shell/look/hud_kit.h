#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/object_ref.h"
#include "engine/ui/ui_builder.h"
#include "platform/math_types.h"
#include "shell/look/look.h"

// The game screen's interface pieces: its colours and the few kinds of
// button and label every band and panel is made of.
namespace volley::shell::hud {

// --- Look -------------------------------------------------------------------

inline constexpr platform::Color kBand{look::kTopBand.r, look::kTopBand.g, look::kTopBand.b, 0.9f};
// The game's bands lie on the field's own outside colour, which kBand over
// it leaves unchanged: opaque, they look the same and skip blending.
inline constexpr platform::Color kFieldBand = look::kTopBand;
inline constexpr platform::Color kBandEdge = look::kWall;
inline constexpr platform::Color kControl = look::kBarBack;
inline constexpr platform::Color kCard = platform::Color::FromBytes(30, 40, 84);
inline constexpr platform::Color kRow = platform::Color::FromBytes(42, 56, 112);
// Dark text for buttons whose colour the game sets (orange and gray both carry it).
inline constexpr platform::Color kInk = platform::Color::FromBytes(22, 28, 62);
inline constexpr platform::Color kMuted = platform::Color::FromBytes(158, 174, 224);
inline constexpr platform::Color kGold = platform::Color::FromBytes(255, 206, 84);
inline constexpr platform::Color kProgress = platform::Color::FromBytes(0, 156, 222);
inline constexpr platform::Color kGo = platform::Color::FromBytes(46, 204, 113);
inline constexpr platform::Color kAlarm = platform::Color::FromBytes(255, 72, 96);
inline constexpr platform::Color kUpgradeCall = platform::Color::FromBytes(92, 108, 255);
inline constexpr platform::Color kDim{0.01f, 0.02f, 0.07f, 0.72f};

// Canvas units (the canvas is 1080 across).
inline constexpr float kTopBandHeight = 250;
inline constexpr float kCornerButton = 104;
inline constexpr float kCornerMargin = 28;

// --- Pieces -------------------------------------------------------------------

// A picture that only decorates: presses go through it to what it sits on.
platform::Ref<platform::UiImage> Decoration(platform::UiBuilder& ui, platform::ObjectRef parent,
                                            const platform::UiPlace& place, platform::Color color,
                                            std::string_view picture);

// The same, named, for what holds other pieces (a panel's band, a row's
// backing): presses go through it to the buttons on it.
platform::ObjectRef Backdrop(platform::UiBuilder& ui, platform::ObjectRef parent, const platform::UiPlace& place,
                             platform::Color color, std::string_view picture, std::string name);

platform::Ref<platform::UiText> Label(platform::UiBuilder& ui, platform::ObjectRef parent, std::string text,
                                      const platform::UiPlace& place, float fontSize, platform::Color color,
                                      platform::UiHAlign align = platform::UiHAlign::Center);

// A round button with an icon, for the small controls in the corners.
platform::ObjectRef RoundIconButton(platform::UiBuilder& ui, platform::ObjectRef parent,
                                    const platform::UiPlace& place, std::string_view icon,
                                    std::function<void()> onClick, platform::Color color = kControl,
                                    platform::Color iconColor = platform::Color::White());

// A rounded button with a bold caption, the one obvious way on through a panel.
platform::ObjectRef CaptionButton(platform::UiBuilder& ui, platform::ObjectRef parent,
                                  const platform::UiPlace& place, platform::Color color, std::string caption,
                                  std::function<void()> onClick);

// Gives a button its stable id ("panel.thing"); returns the button.
platform::ObjectRef WithId(platform::ObjectRef button, std::string id);

// Names a panel root (one of the names --dump-state lists under "panels").
void NamePanel(platform::ObjectRef root, std::string name);

// A titled card over the dimmed field with a round close button (id
// `closeId`), named as panel `panelName`, hidden until shown.
platform::UiCard PanelCard(platform::UiBuilder& ui, platform::ObjectRef area, platform::Vec2 size, std::string title,
                           std::string panelName, std::string closeId, std::function<void()> onClose);

// A placement of `size` whose left edge sits `gap` to the right of the parent's
// right edge, centred on it vertically: for a label that follows another.
platform::UiPlace RightOf(platform::Vec2 size, float gap);

}  // namespace volley::shell::hud
