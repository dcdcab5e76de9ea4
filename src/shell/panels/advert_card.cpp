/*
 * Runs a full-screen advert from request to close. BuildAdvertCard makes the widgets once, hides
 * their canvas and leaves the handles in a component on the holder. Play stores the request and
 * shows the canvas, OnFrame adds up time and grants the reward, and Refresh and ShowPage redraw
 * from that time. Close ends the advert and reports whether the reward was earned. The stored
 * request doubles as the running flag: while it is empty, OnFrame and Close do nothing.
 */
#include "shell/panels/advert_card.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/game_api.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "shell/look/hud_kit.h"
#include "shell/look/meaning_icons.h"
#include "widgets/scene_widgets.h"

namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

// Above every scene's interface, the splash included.
constexpr int kAdvertCanvasOrder = 1000;
constexpr float kSlideSeconds = 0.35f;
constexpr float kSlideDistance = 480;
constexpr float kTau = 6.2831853f;

constexpr Color kBackdrop = Color::FromBytes(12, 16, 44);
constexpr Color kSponsorTag = Color::FromBytes(255, 206, 84);

// What the advert promotes: the game's own boosts.
struct Promotion {
    icons::Meaning meaning;
    std::string_view title;
    std::string_view line;
};
constexpr std::array<Promotion, 4> kPromotions{{
    {icons::Meaning::PentaEarnings, "5x EARNINGS", "Every ball hit pays five times over"},
    {icons::Meaning::TapBoost, "TAP BOOSTER", "Your taps hit five times harder"},
    {icons::Meaning::DestroyAll, "DESTROY ALL", "Clear the whole field in one go"},
    {icons::Meaning::HalfLife, "HALF-LIFE", "Every block loses half its points"},
}};

// Cubic ease: fast at first, slow at the end. Halfway through, u is 0.5 and the result is already
// 0.875. The clamp holds the result at 1 for any later time, so a page that has slid in stays put.
float EaseOut(float t) {
    const float u = 1 - std::clamp(t, 0.f, 1.f);
    return 1 - u * u * u;
}

}  // namespace

// Refuses a second advert while one is running, and any advert before the screen is set; a refused
// request is dropped without calling its callbacks. The request is stored before Refresh, which
// reads its length.
bool AdvertCard::Play(services::AdvertPlay play) {
    if (playing_ || !screen) return false;
    playing_ = std::move(play);
    seconds_ = 0;
    earned_ = false;
    // A value no countdown can give (those are 0 or more, or -1 once earned), so the first Refresh
    // writes the labels even if the last advert ended on the same number.
    shownLeft_ = kNothingShown;
    SetShown(screen, true);
    Refresh();
    return true;
}

void AdvertCard::Close() {
    if (!playing_) return;
    // The request is moved out, the running flag cleared and the screen hidden before the callback
    // runs. So onClosed may start another advert at once; hiding afterwards would hide that new
    // one.
    services::AdvertPlay ended = std::move(*playing_);
    playing_.reset();
    SetShown(screen, false);
    if (ended.onClosed) ended.onClosed(earned_);
}

void AdvertCard::OnStart() { SetShown(screen, false); }

void AdvertCard::OnFrame() {
    if (!playing_) return;
    // Real time: the game's clock is held while an advert plays.
    seconds_ += platform::Time::UnscaledDeltaTime();
    if (!earned_ && seconds_ >= playing_->seconds) {
        // Set before the callback, so the reward is granted once per advert, however many frames
        // follow.
        earned_ = true;
        if (playing_->onEarned) playing_->onEarned();
    }
    // Checked again because onEarned may have closed the advert, and Refresh reads the request.
    if (playing_) Refresh();
}

void AdvertCard::Refresh() {
    // The floor keeps a zero length from causing a division by zero in the bar and in the page
    // index.
    const float length = std::max(playing_->seconds, 0.1f);
    const float shown = std::min(seconds_, length);
    if (progress) progress->fillAmount = shown / length;
    // Rounded up, so "1" stays for the whole last second: 4.2 seconds into 5 leaves 0.8, shown as
    // 1.
    const int left = earned_ ? -1 : static_cast<int>(std::ceil(length - shown));
    // The words change once a second, not every frame.
    if (left != shownLeft_) {
        shownLeft_ = left;
        SetLabel(countdown, earned_ ? "" : std::to_string(left));
        SetLabel(note, earned_ ? "Reward earned! Close the advert to play on."
                               : "Reward in " + std::to_string(left) + (left == 1 ? " second" : " seconds"));
    }
    if (closeButton) closeButton->color = earned_ ? hud::kGo : hud::kControl;

    // The pages share the length equally. With 8 seconds each gets 2, so at 5 seconds page 2 is up
    // and 1 second in. At the full length the quotient is 4, one past the last page, hence the cap
    // below.
    const float pageSeconds = length / static_cast<float>(kPromotions.size());
    const size_t index = std::min(static_cast<size_t>(shown / pageSeconds), kPromotions.size() - 1);
    // Once the reward is earned the first page stays up; 10 seconds is far past the slide, so it
    // appears already in place.
    ShowPage(earned_ ? 0 : index, earned_ ? 10 : shown - static_cast<float>(index) * pageSeconds);
}

// The slide runs on the page's own time, but the glow, balls, bob and pulse run on the advert's,
// so they carry on without a jump when the page changes.
void AdvertCard::ShowPage(size_t index, float secondsIntoPage) {
    const Promotion& promotion = kPromotions[index];
    const icons::Icon& icon = icons::Of(promotion.meaning);
    SetLabel(pageTitle, promotion.title);
    SetLabel(pageLine, promotion.line);
    if (pageIcon) {
        pageIcon->SetPicture(icon.picture);
        pageIcon->color = icon.color;
    }
    if (glow) glow->color = {icon.color.r, icon.color.g, icon.color.b,
                             0.55f + 0.25f * std::sin(seconds_ * kTau * 0.8f)};
    // A row of balls bounces under the promotion, each a beat after the last.
    for (size_t i = 0; i < balls.size(); ++i) {
        if (!balls[i]) continue;
        const float phase = seconds_ * kTau * 0.9f - static_cast<float>(i) * 0.55f;
        // Centres the row: with 7 balls the middle one is at 0 and the outer ones at -360 and 360.
        const float x = (static_cast<float>(i) - static_cast<float>(balls.size() - 1) / 2) * 120;
        balls[i]->SetAnchoredPosition({x, 40 * std::abs(std::sin(phase))});
    }
    if (page) {
        // Each boost slides in from the right, then bobs gently.
        const float slide = (1 - EaseOut(secondsIntoPage / kSlideSeconds)) * kSlideDistance;
        const float bob = 14 * std::sin(seconds_ * kTau * 0.6f);
        // The 120 repeats the height BuildAdvertCard gives the page. This call replaces that
        // position each frame, so change both together.
        page->SetAnchoredPosition({slide, 120 + bob});
        const float pulse = 1 + 0.04f * std::sin(seconds_ * kTau * 1.2f);
        page->Object().SetLocalScale({pulse, pulse, 1});
    }
}

Ref<AdvertCard> BuildAdvertCard(platform::UiBuilder& ui, ObjectRef holder) {
    Ref<AdvertCard> card = holder->AddComponent<AdvertCard>();
    ObjectRef canvas = ui.Canvas("Advert", kAdvertCanvasOrder);
    canvas->SetParent(holder);
    card->screen = canvas;

    // The whole screen, so no press reaches the game below.
    ObjectRef backdrop = ui.Image(canvas, UiPlace::Fill(), kBackdrop);
    backdrop->SetName("AdvertBackdrop");
    hud::NamePanel(backdrop, "advert");

    ObjectRef tag = hud::Decoration(ui, backdrop, UiPlace::At(kTopLeft, {40, -60}, {120, 64}), kSponsorTag, names::kBar)
                        ->ObjectHandle();
    hud::Label(ui, tag, "AD", UiPlace::Fill(6), 40, hud::kInk);
    card->sponsor = hud::Label(ui, backdrop, "A message from Volley", UiPlace::At(kTopLeft, {180, -60}, {560, 64}), 34, hud::kMuted,
                               platform::UiHAlign::Left);

    // The callback holds its own copy of the handle, as the local one is gone by the time of a
    // press.
    ObjectRef close = hud::RoundIconButton(ui, backdrop, UiPlace::At(kTopRight, {-40, -40}, {120, 120}),
                                           names::kIconClose, [card] { card->Close(); });
    close->SetName("AdvertClose");
    hud::WithId(close, "advert.close");
    card->closeButton = close->GetComponent<platform::UiImage>();
    card->countdown = hud::Label(ui, backdrop, "", UiPlace::At(kTopRight, {-180, -40}, {120, 120}), 64,
                                 Color::White());

    hud::Label(ui, backdrop, "VOLLEY BOOSTS", UiPlace::Row(1, -300, 120, 60), 96, Color::White());
    hud::Label(ui, backdrop, "Power up your shooter", UiPlace::Row(1, -410, 70, 60), 48, hud::kMuted);

    ObjectRef page = ui.Rect(backdrop, UiPlace::Centre({900, 900}, {0, 120}), "Promotion");
    card->page = page->GetComponent<platform::UiRect>();
    card->glow = hud::Decoration(ui, page, UiPlace::At(kTop, {0, 0}, {620, 620}), Color::White(), names::kGlow);
    Ref<platform::UiImage> disc =
        hud::Decoration(ui, page, UiPlace::At(kTop, {0, -150}, {320, 320}), hud::kCard, names::kButtonRound);
    // This picture is a stand-by; the first ShowPage replaces it, and fills in the two empty
    // labels below.
    card->pageIcon = hud::Decoration(ui, disc->ObjectHandle(), UiPlace::Fill(70), Color::White(),
                                     icons::Of(icons::Meaning::Boosts).picture);
    card->pageTitle = hud::Label(ui, page, "", UiPlace::Row(0, 230, 130, 20), 104, hud::kGold);
    card->pageLine = hud::Label(ui, page, "", UiPlace::Row(0, 120, 80, 20), 48, Color::White());

    ObjectRef ballRow = ui.Rect(backdrop, UiPlace::At(kBottom, {0, 380}, {900, 120}), "Balls");
    for (size_t i = 0; i < card->balls.size(); ++i) {
        // Colours repeat after the four promotions, so ball 4 matches ball 0. Only the rect is
        // kept, since ShowPage just moves the balls.
        card->balls[i] = hud::Decoration(ui, ballRow, UiPlace::At(kBottom, {}, {56, 56}),
                                         icons::Of(kPromotions[i % kPromotions.size()].meaning).color, names::kBallShaded)
                             ->Object()
                             .GetComponent<platform::UiRect>();
    }

    platform::UiBar bar = ui.Bar(backdrop, UiPlace::At(kBottom, {0, 260}, {860, 36}), hud::kControl, hud::kGo);
    card->progress = bar.fill;
    card->note = hud::Label(ui, backdrop, "", UiPlace::Row(0, 160, 70, 60), 46, Color::White());

    canvas->SetActive(false);
    return card;
}

}  // namespace volley::shell
