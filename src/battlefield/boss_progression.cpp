#include "battlefield/boss_progression.h"

#include <cmath>

#include "battlefield/block.h"
#include "economy/play_record.h"
#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "foundations/game_events.h"

namespace volley {
namespace {

// Like a bar's own clamp: 0 ÷ 0 stays not-a-number, which is never "below".
float ClampFill(float fill) { return fill < 0 ? 0 : (fill > 1 ? 1 : fill); }

}  // namespace

void BossProgression::OnEnable() {
    if (fillImage) fillImage->fillAmount = 1;
    StartRoutine(AssignBlocks());
}

platform::Routine BossProgression::AssignBlocks() {
    while (!bossHolder) co_await platform::NextFrame{};
    co_await platform::WaitSeconds{kCaptureDelay};
    if (!bossHolder) co_return;  // the map went before it could be captured
    blocks = bossHolder->GetComponentsInChildren<Block>();
    lastHps_.assign(blocks->size(), 0.f);
    GetHPs();
    allHp = currentHp;
    PlayRecord::OfThisRun().NoteBossCaptured();
}

void BossProgression::OnFrame() {
    float fill = ClampFill(currentHp / allHp);
    // Before the first capture the fill is 0 / 0: not a number, so the bar
    // keeps the full look its switch-on gave it and no quest counts.
    if (fillImage && !std::isnan(fill)) fillImage->fillAmount = fill;
    // The quest counts once a visit; the record counts every boss wave.
    if (fill < kNearlyEmpty) PlayRecord::OfThisRun().NoteBossBarNearlyEmpty();
    if (fill < kNearlyEmpty && !questCounted) {
        questCounted = true;
        GameEvents::OfTheGame().Post(BossBeaten{});
    }
    // After the fill: the bar shows the previous frame's sum.
    GetHPs();
}

// Blocks destroyed this frame are still readable here, after every hit of the frame.
void BossProgression::OnLateFrame() { RememberHps(); }

void BossProgression::GetHPs() {
    if (!blocks) return;
    RememberHps();
    float sum = 0;
    for (float hp : lastHps_) sum += hp;
    currentHp = sum;
}

void BossProgression::RememberHps() {
    if (!blocks) return;
    for (size_t i = 0; i < blocks->size(); ++i) {
        if (const Block* block = (*blocks)[i].Get()) lastHps_[i] = block->hp.ToFloat();
    }
}

}  // namespace volley
