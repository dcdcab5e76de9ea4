/*
 * Builds the how-to-play panel and keeps its controls in step. BuildTutorialPages makes the card,
 * fills the TutorialController's list with one page per kPages entry, then adds the tabs and the
 * close, BACK and NEXT buttons, whose handlers only call the controller. The controller's index is
 * the one shared state: TutorialTabs reads it every late frame and adjusts the tabs and step
 * buttons to match. Pages, tabs and kPages therefore have to keep the same order.
 */
#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundations/number_format.h"
#include "platform/render/picture_painter.h"
#include "shell/look/button_group.h"
#include "shell/look/hud_kit.h"
#include "shell/look/look.h"
#include "shell/look/meaning_icons.h"
#include "shell/panels/tutorial_controller.h"
#include "shell/scenes/menu_controller.h"
#include "shell/scenes/menu_scene_parts.h"

// The tutorial's pages, each a small picture of play drawn from the game's
// own pictures, a line of help under it and where the page stands.
namespace volley::shell {
namespace {

using platform::Color;
using platform::ObjectRef;
using platform::Ref;
using platform::UiPlace;
using platform::Vec2;
using namespace platform::ui_anchor;
namespace names = platform::picture_names;

constexpr Vec2 kCard{960, 1400};
// Leaves 50 units of card on each side: (960 - 860) / 2.
constexpr Vec2 kFrame{860, 540};
// Measured from the card's top edge, negative downwards, so the frame covers -272 to -812.
// BuildPage places the texts from that lower edge.
constexpr float kFrameTop = -272;
// The tab strip is as high as a selected tab, 100, so it ends at -260, 12 units above the frame.
constexpr float kTabsTop = -160;
constexpr Vec2 kTab{196, 88};  // a thumb high at 1080 across
constexpr Vec2 kTabSelected{212, 100};
// Sizes kPages and drives the loops for pages and tabs. The 1.5 in BuildTabs is half of this count
// less one, so it has to change along with it.
constexpr size_t kPageCount = 4;

// Pink, blue and yellow repeat the colours of the splash emblem's blocks; change them in both
// places to keep the two alike.
constexpr Color kPink = Color::FromBytes(255, 92, 122);
constexpr Color kBlue = Color::FromBytes(63, 200, 255);
constexpr Color kYellow = Color::FromBytes(255, 228, 92);
constexpr Color kGreen = Color::FromBytes(76, 224, 138);
constexpr Color kViolet = Color::FromBytes(167, 123, 255);
constexpr Color kTabLit = hud::kProgress;
// A step back stands clear of the card, quieter than NEXT's green.
constexpr Color kStepBack = Color::FromBytes(84, 100, 176);

// A picture inside a page's frame, placed from the frame's centre.
Ref<platform::UiImage> Piece(platform::UiBuilder& ui, ObjectRef frame, std::string_view picture, Vec2 at, Vec2 size,
                             Color color, float turn = 0) {
    Ref<platform::UiImage> image = hud::Decoration(ui, frame, UiPlace::Centre(size, at), color, picture);
    image->Object().SetLocalRotation(turn);
    return image;
}

// A block with its hit points, as on the field.
void Block(platform::UiBuilder& ui, ObjectRef frame, Vec2 at, float size, Color color, std::string hp,
           std::string_view picture = names::kBlockSquare) {
    Ref<platform::UiImage> block = Piece(ui, frame, picture, at, {size, size}, color);
    // On a right triangle the number sits towards the right angle, inside the shape.
    const bool triangle = picture == names::kBlockTriangle;
    // Everything scales with the block. At size 110 a square insets its number by 19.8 on each
    // side and writes it at 46.2, while a triangle uses a 55-unit box 8.8 in from the lower left
    // corner, at 35.2.
    const UiPlace place = triangle ? UiPlace::At(kBottomLeft, {size * 0.08f, size * 0.08f}, {size * 0.5f, size * 0.5f})
                                   : UiPlace::Fill(size * 0.18f);
    hud::Label(ui, block->ObjectHandle(), std::move(hp), place, size * (triangle ? 0.32f : 0.42f), hud::kInk);
}

void DrawAiming(platform::UiBuilder& ui, ObjectRef frame) {
    Block(ui, frame, {-270, 190}, 110, kPink, "12");
    Block(ui, frame, {-150, 190}, 110, kYellow, "7");
    Block(ui, frame, {90, 190}, 110, kGreen, "20");
    Block(ui, frame, {210, 190}, 110, kBlue, "5", names::kBlockTriangle);
    Block(ui, frame, {-30, 70}, 110, kViolet, "9");
    // The dotted aim from the shooter to a block, with two balls on the way.
    const Vec2 from{0, -170}, to{160, 120};
    // Nine dots at tenths of the way, leaving both ends bare. Step 5, for example, lands on {80,
    // -25}.
    for (int step = 1; step < 10; ++step) {
        const float t = static_cast<float>(step) / 10.f;
        Piece(ui, frame, names::kBall, from + (to - from) * t, {14, 14}, look::kGuideLine);
    }
    // The balls reuse the line's formula, so they stay on it if its ends move. This one falls
    // between the fourth and fifth dots, the next on the eighth, at {128, 62}.
    Piece(ui, frame, names::kBallShaded, from + (to - from) * 0.45f, {34, 34}, look::kBall);
    Piece(ui, frame, names::kBallShaded, from + (to - from) * 0.8f, {34, 34}, look::kBall);
    // The turn follows the aim line, which runs 160 across and 290 up: atan(160 / 290) is about 29
    // degrees from vertical. It is written out by hand, so a new from or to needs a new turn.
    Piece(ui, frame, names::kShooter, {0, -200}, {110, 110}, look::kShooter, -29);
    // The finger that steers, low on the screen.
    Piece(ui, frame, names::kRing, {-230, -215}, {110, 110}, {1, 1, 1, 0.7f});
    hud::Label(ui, frame, "HOLD & SLIDE", UiPlace::Centre({300, 50}, {-230, -130}), 32, hud::kMuted);
}

// The rows are fixed samples and read nothing from the player's upgrades, so the page looks the
// same at any level.
void DrawUpgrades(platform::UiBuilder& ui, ObjectRef frame) {
    struct Row {
        const char* title;
        const char* value;
        icons::Meaning meaning;
        int32_t price;
        bool affordable;
    };
    constexpr std::array<Row, 3> kRows{{
        {"BALLS", "14", icons::Meaning::BallCount, 1234, true},
        {"BALL DAMAGE", "9", icons::Meaning::BallDamage, 3400, true},
        {"FIRE RATE", "4.5 /sec", icons::Meaning::FireRate, 81000, false},
    }};
    for (size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        // Rows sit at 170, 0 and -170. With bands 140 high that leaves gaps of 30, and the outer
        // edges at 240 stay inside the frame's half height of 270.
        const float y = 170 - static_cast<float>(i) * 170;
        Ref<platform::UiImage> band = Piece(ui, frame, names::kPanel, {0, y}, {780, 140}, hud::kCard);
        ObjectRef b = band->ObjectHandle();
        const icons::Icon& icon = icons::Of(row.meaning);
        Ref<platform::UiImage> badge =
            hud::Decoration(ui, b, UiPlace::At(kLeft, {18, 0}, {100, 100}), icon.color, names::kButtonRound);
        hud::Decoration(ui, badge->ObjectHandle(), UiPlace::Fill(20), Color::White(), icon.picture);
        hud::Label(ui, b, row.title, UiPlace::At(kTopLeft, {136, -14}, {360, 46}), 32, hud::kMuted,
                   platform::UiHAlign::Left);
        hud::Label(ui, b, row.value, UiPlace::At(kBottomLeft, {136, 14}, {300, 64}), 50, Color::White(),
                   platform::UiHAlign::Left);
        // The two colours have to agree with the page's help text, which tells the player that
        // orange prices can be bought.
        Ref<platform::UiImage> buy = hud::Decoration(ui, b, UiPlace::At(kRight, {-14, 0}, {250, 100}),
                                                     row.affordable ? Color::Orange() : Color::Gray(), names::kPanel);
        hud::Label(ui, buy->ObjectHandle(), GetSuffix(row.price), UiPlace::Fill(14), 48, hud::kInk);
    }
}

void DrawBoosts(platform::UiBuilder& ui, ObjectRef frame) {
    struct Boost {
        icons::Meaning meaning;
        const char* caption;
    };
    constexpr std::array<Boost, 4> kBoosts{{
        {icons::Meaning::PentaEarnings, "x5 MONEY"},
        {icons::Meaning::TapBoost, "TAP POWER"},
        {icons::Meaning::DestroyAll, "CLEAR ALL"},
        {icons::Meaning::HalfLife, "HALF HP"},
    }};
    for (size_t i = 0; i < kBoosts.size(); ++i) {
        // Centres fall at -300, -100, 100 and 300. A caption 190 wide leaves 10 units to the next
        // one, so longer words need a smaller font or a wider step.
        const float x = -300 + static_cast<float>(i) * 200;
        const icons::Icon& icon = icons::Of(kBoosts[i].meaning);
        // Takes the icon's own colour and lowers only the alpha, so glow and disc match whatever
        // colour the icon has.
        Piece(ui, frame, names::kGlow, {x, 40}, {230, 230}, {icon.color.r, icon.color.g, icon.color.b, 0.35f});
        Ref<platform::UiImage> disc = Piece(ui, frame, names::kButtonRound, {x, 40}, {150, 150}, icon.color);
        hud::Decoration(ui, disc->ObjectHandle(), UiPlace::Fill(32), Color::White(), icon.picture);
        hud::Label(ui, frame, kBoosts[i].caption, UiPlace::Centre({190, 50}, {x, -80}), 30, Color::White());
    }
    Piece(ui, frame, names::kIconPlay, {-225, -190}, {64, 64}, hud::kGo);
    hud::Label(ui, frame, "WATCH A SHORT VIDEO", UiPlace::Centre({440, 60}, {30, -190}), 34, hud::kMuted,
               platform::UiHAlign::Left);
}

void DrawBoss(platform::UiBuilder& ui, ObjectRef frame) {
    Ref<platform::UiImage> bar = Piece(ui, frame, names::kPanel, {0, 220}, {620, 80}, hud::kCard);
    hud::Label(ui, bar->ObjectHandle(), "BOSS", UiPlace::At(kLeft, {20, 0}, {120, 50}), 36, hud::kAlarm);
    // Anchored to the right and 440 wide, the bar starts 160 units into the 620-wide panel, 20
    // past the end of the BOSS label.
    Ref<platform::UiImage> back =
        hud::Decoration(ui, bar->ObjectHandle(), UiPlace::At(kRight, {-20, 0}, {440, 34}), hud::kControl, names::kBar);
    Ref<platform::UiImage> fill = hud::Decoration(ui, back->ObjectHandle(), UiPlace::Fill(), hud::kAlarm, names::kBar);
    fill->fillMethod = platform::UiFillMethod::Horizontal;
    // The fill is laid over the whole bar and cut horizontally, so 0.65 shows 286 of its 440
    // units.
    fill->fillAmount = 0.65f;
    Piece(ui, frame, names::kGlow, {0, -10}, {420, 420}, {1.f, 0.83f, 0.36f, 0.3f});
    Block(ui, frame, {0, -10}, 250, Color::FromBytes(255, 211, 92), GetSuffix(1250));
    Block(ui, frame, {-280, 40}, 100, kPink, "40");
    Block(ui, frame, {280, 40}, 100, kBlue, "35", names::kBlockTriangle);
    Block(ui, frame, {-280, -80}, 100, kGreen, "52");
    Block(ui, frame, {280, -80}, 100, kViolet, "47");
    Piece(ui, frame, names::kShooter, {0, -225}, {90, 90}, look::kShooter);
}

// What sets one page apart from the others. The draw function receives the empty picture frame and
// places its pieces from the frame's centre. The tab caption is separate from the title so that a
// long heading can have a short tab, as BEAT THE BOSS has BOSS.
struct PageText {
    void (*draw)(platform::UiBuilder&, ObjectRef);
    const char* title;
    const char* tab;
    const char* help;
};

// An entry's position is its page index for the controller and the tabs. Raising kPageCount
// without adding an entry leaves a zero-filled one, whose null draw BuildPage would call.
constexpr std::array<PageText, kPageCount> kPages{{
    {DrawAiming, "AIM", "AIM",
     "Hold a finger low on the screen and slide to aim. The shooter fires on its own; balls bounce and break "
     "blocks. Tap a block to hit it too."},
    {DrawUpgrades, "UPGRADE", "UPGRADE",
     "Every hit pays. Spend money on six upgrades: more balls, harder hits, faster fire, and income while you "
     "are away. Orange prices are yours to buy."},
    {DrawBoosts, "BOOST", "BOOST",
     "When the field fills up, a boost turns it round: five-fold money, a stronger tap, or every block "
     "destroyed or halved at once."},
    {DrawBoss, "BEAT THE BOSS", "BOSS",
     "Every fifth wave a boss arrives with its own hit-point bar. Break it before it sinks to the bottom and "
     "your level keeps climbing."},
}};

// Builds one page over the whole card and returns it inactive, since the pages all fill the same
// space and would overlap. The index counts from 0, while the object's name and the page number
// shown count from 1.
ObjectRef BuildPage(platform::UiBuilder& ui, ObjectRef card, size_t index) {
    const PageText& text = kPages[index];
    ObjectRef page = ui.Rect(card, UiPlace::Fill(), "Page " + std::to_string(index + 1));
    ObjectRef frame =
        hud::Backdrop(ui, page, UiPlace::At(kTop, {0, kFrameTop}, kFrame), hud::kRow, names::kPanel, "Picture");
    text.draw(ui, frame);
    // Comes to -272 - 540 - 30 = -842. The heading takes 80 units from there and the help runs
    // from -932 to -1192, which leaves 28 units above the step buttons, whose top is at -1220 on
    // the 1400-high card.
    const float below = kFrameTop - kFrame.y - 30;
    hud::Label(ui, page, text.title, UiPlace::Row(1, below, 80, 60), 60, hud::kGold)->Object().SetName("Heading");
    Ref<platform::UiText> help = hud::Label(ui, page, text.help, UiPlace::Row(1, below - 90, 260, 60), 42,
                                            Color::White());
    help->wrap = true;
    help->Object().SetName("Help");
    hud::Label(ui, page, std::to_string(index + 1) + " / " + std::to_string(kPageCount),
               UiPlace::At(kBottom, {0, 80}, {200, 70}), 40, hud::kMuted)
        ->Object()
        .SetName("PageNumber");
    page->SetActive(false);
    return page;
}

// Keeps the tabs and the step buttons on the page shown, however it was
// reached (next, back, a tab or the page kept from the last visit): the tab
// of the page lit, BACK off on the first page and NEXT off on the last.
class TutorialTabs : public platform::Behaviour<TutorialTabs> {
public:
    Ref<TutorialController> tutorial;
    Ref<buttonGroup> tabs;
    // Assigned by BuildTutorialPages after BuildTabs has returned, because the step buttons are
    // made later; Enable skips a null one.
    Ref<platform::UiButton> back;
    Ref<platform::UiButton> next;

    void OnLateFrame() override {
        if (!tutorial || !tabs || !tabs->Started()) return;
        // A negative index becomes a huge unsigned value, so the bounds check below skips the
        // click and no tab is lit.
        const auto page = static_cast<size_t>(tutorial->i);
        // Clicks only when the group's current tab differs from the page, otherwise it would click
        // again every frame.
        if (page < tabs->buttons.size() && tabs->Current() != tabs->buttons[page]) tabs->click(tabs->buttons[page]);
        for (size_t i = 0; i < tabs->buttons.size(); ++i) {
            if (auto image = tabs->buttons[i]->GetComponent<platform::UiImage>()) {
                image->color = i == page ? kTabLit : hud::kRow;
            }
        }
        // An empty list is handled apart because size() - 1 would wrap round to a huge number and
        // leave NEXT on. With four pages this is 3.
        const size_t last = tutorial->tutorials.empty() ? 0 : tutorial->tutorials.size() - 1;
        Enable(back, page > 0);
        Enable(next, page < last);
    }

private:
    // Returns early when the button is already in the wanted state, so the caption is looked up
    // and faded only on a change, not every frame.
    static void Enable(const Ref<platform::UiButton>& button, bool on) {
        if (!button || button->interactable == on) return;
        button->interactable = on;
        if (auto caption = button->Object().GetComponentInChildren<platform::UiText>(true)) {
            caption->color.a = on ? 1.f : 0.4f;
        }
    }
};

// Returns the follower component so that the caller can hand it the step buttons once they exist.
Ref<TutorialTabs> BuildTabs(platform::UiBuilder& ui, ObjectRef card, const Ref<TutorialController>& tutorial) {
    ObjectRef strip = ui.Rect(card, UiPlace::Row(1, kTabsTop, kTabSelected.y, 40), "Tabs");
    Ref<buttonGroup> group = strip->AddComponent<buttonGroup>();
    group->sizeChange = true;
    group->smallWidth = kTab.x, group->smallHeight = kTab.y;
    group->bigWidth = kTabSelected.x, group->bigHeight = kTabSelected.y;
    // The lit tab takes the game's blue, tinted here rather than the group's black.
    group->colorChange = false;
    group->textChange = true;
    group->color1 = hud::kRow;
    for (size_t i = 0; i < kPageCount; ++i) {
        // Centres fall at -324, -108, 108 and 324. The step is taken from the selected width, so a
        // grown tab still clears its smaller neighbour by 12 units: 216 - 106 - 98.
        const float x = (static_cast<float>(i) - 1.5f) * (kTabSelected.x + 4);
        const auto page = static_cast<int32_t>(i);
        // The tap only tells the controller which page to show; OnLateFrame lights the tab
        // afterwards, the same way as for BACK and NEXT. The page is captured by value because the
        // loop counter moves on.
        ObjectRef tab = ui.Button(strip, UiPlace::Centre(kTab, {x, 0}), hud::kRow,
                                  [tutorial, page] { tutorial->GoTo(page); });
        hud::Label(ui, tab, kPages[i].tab, UiPlace::Fill(10), 34, Color::White())->Object().SetName("Caption");
        WithButtonId(tab, "tutorial.tab" + std::to_string(i + 1));
        // OnLateFrame uses the page index to pick from this list, so tabs are added in page order.
        group->buttons.push_back(tab);
    }
    Ref<TutorialTabs> follow = strip->AddComponent<TutorialTabs>();
    follow->tutorial = tutorial;
    follow->tabs = group;
    return follow;
}

}  // namespace

void BuildTutorialPages(MenuSceneParts& parts) {
    platform::UiBuilder& ui = parts.ui;
    platform::UiCardStyle style;
    style.size = kCard;
    style.cardColor = hud::kCard;
    style.dim = hud::kDim;
    style.title = "HOW TO PLAY";
    style.titleSize = 72;
    platform::UiCard panel = ui.Card(parts.panelArea, style);
    panel.root->SetName("TutorialPanel");
    hud::NamePanel(panel.root, "tutorial");
    Ref<TutorialController> tutorial = panel.root->AddComponent<TutorialController>();
    // The order of this list is the page order that GoTo's index and the tabs rely on.
    for (size_t i = 0; i < kPageCount; ++i) tutorial->tutorials.push_back(BuildPage(ui, panel.card, i));
    Ref<TutorialTabs> tabs = BuildTabs(ui, panel.card, tutorial);

    panel.closeButton = ui.Button(panel.card, UiPlace::At(kTopRight, {-30, -30}, {110, 110}), style.closeColor,
                                  [tutorial] { tutorial->CloseTutorialPanel(); }, names::kButtonRound);
    hud::Decoration(ui, panel.closeButton, UiPlace::Fill(12), Color::White(), names::kIconClose);
    WithButtonId(panel.closeButton, "tutorial.close");
    constexpr Vec2 kStepButton{250, 130};
    // BACK covers 44 to 294 across the card and NEXT 666 to 916, leaving 86 units on either side
    // of the page number between them.
    ObjectRef back = hud::CaptionButton(ui, panel.card, UiPlace::At(kBottomLeft, {44, 50}, kStepButton), kStepBack,
                                        "BACK", [tutorial] { tutorial->Back(); });
    WithButtonId(back, "tutorial.back");
    ObjectRef next = hud::CaptionButton(ui, panel.card, UiPlace::At(kBottomRight, {-44, 50}, kStepButton), hud::kGo,
                                        "NEXT", [tutorial] { tutorial->Next(); });
    WithButtonId(next, "tutorial.next");
    tabs->back = back->GetComponent<platform::UiButton>();
    tabs->next = next->GetComponent<platform::UiButton>();
    // The finished panel starts hidden and is handed to the menu through tutorialPanel, so
    // parts.menu has to be set before this function is called.
    panel.root->SetActive(false);
    parts.menu->tutorialPanel = panel.root;
}

}  // namespace volley::shell
