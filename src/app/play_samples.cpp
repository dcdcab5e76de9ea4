/*
 * Writes the header on construction, then adds up frame costs and turns them into a CSV row
 * whenever game time reaches the next mark. AfterFrame is the way in: it takes the time that is
 * not the game's off the frame, notes the cost, and calls WriteRow when a row is due. WriteRow
 * joins fields looked up in the state's JSON with memory figures and the costs gathered since the
 * last row, then clears those costs for the next stretch.
 */
#include "app/play_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/process_usage.h"
#include "platform/quoted_text.h"

namespace volley::app {
namespace {

struct Column {
    std::string_view name;
    nlohmann::json::json_pointer field;
};

// Header and rows both walk this one array, so its order keeps names and values lined up. The cost
// columns are not in it: the constructor names them and WriteRow fills them, and the two must
// change together.
const std::array<Column, 37>& Columns() {
    using Pointer = nlohmann::json::json_pointer;
    static const std::array<Column, 37> columns{{
        {"seconds", Pointer("/playSeconds")},
        {"level", Pointer("/level")},
        {"wave", Pointer("/waveNum")},
        {"money", Pointer("/money")},
        {"moneyEarned", Pointer("/moneyEarned")},
        {"maxBallNumLevel", Pointer("/maxBallNumLevel")},
        {"damageLevel", Pointer("/damageLevel")},
        {"tapDamageLevel", Pointer("/tapDamageLevel")},
        {"ballSpeedLevel", Pointer("/ballSpeedLevel")},
        {"offlineLevel", Pointer("/offlineLevel")},
        {"fireRateLevel", Pointer("/fireRateLevel")},
        {"ballsInGame", Pointer("/ballsInGame")},
        {"bossesMet", Pointer("/bossesMet")},
        {"bossesBeaten", Pointer("/bossesBeaten")},
        {"gameOvers", Pointer("/gameOvers")},
        {"failingWaves", Pointer("/record/failingWaves")},
        {"bossBarsEmptied", Pointer("/record/bossBarsEmptied")},
        {"bossesLost", Pointer("/record/bossesLost")},
        {"advertRewards", Pointer("/adverts/paid")},
        {"purchases", Pointer("/autoplay/purchases")},
        {"blocks", Pointer("/blocks")},
        {"priceBallNum", Pointer("/priceBallNum")},
        {"priceBallDamage", Pointer("/priceBallDamage")},
        {"priceTapDamage", Pointer("/priceTapDamage")},
        {"priceBallSpeed", Pointer("/priceBallSpeed")},
        {"priceOfflineEarning", Pointer("/priceOfflineEarning")},
        {"priceFireRate", Pointer("/priceFireRate")},
        {"fromBallHits", Pointer("/record/earned/ballHits")},
        {"fromTaps", Pointer("/record/earned/taps")},
        {"fromLaserHits", Pointer("/record/earned/laserHits")},
        {"fromWaveClear", Pointer("/record/earned/waveClear")},
        {"fromLevelUp", Pointer("/record/earned/levelUp")},
        {"fromOffline", Pointer("/record/earned/offline")},
        {"fromAdvertsAndQuests", Pointer("/record/earned/advertsAndQuests")},
        {"taps", Pointer("/autoplay/taps")},
        {"savingFor", Pointer("/autoplay/savingFor")},
        {"secondsHeldBack", Pointer("/record/secondsHeldBack")},
    }};
    return columns;
}

// Money is text in the state, so that no digit is lost; the CSV keeps it whole.
std::string Cell(const nlohmann::json& state, const nlohmann::json::json_pointer& field) {
    if (!state.contains(field)) return "0";
    const nlohmann::json& value = state.at(field);
    // dump() would put JSON quotes round a string, so text is taken as it is.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

PlaySamples::PlaySamples(const std::filesystem::path& file, std::function<std::string()> state,
                         std::function<double()> notFrameSeconds)
    : out_(file), state_(std::move(state)), notFrameSeconds_(std::move(notFrameSeconds)) {
    if (!out_) throw std::runtime_error("cannot write samples to " + platform::Quoted(file.string()));
    const char* separator = "";
    for (const Column& column : Columns()) {
        out_ << separator << column.name;
        separator = ",";
    }
    out_ << ",rssKB,heapKB,frameMicros,worstFrameMicros,costlyFrames\n";
}

void PlaySamples::AfterFrame(double gameSeconds, double frameCpuSeconds) {
    if (notFrameSeconds_) {
        const double spent = notFrameSeconds_();
        // The callback gives a running total, so only its growth since the last frame comes off:
        // going from 2.0 to 2.5 takes 0.5 from this frame.
        frameCpuSeconds -= spent - notFrameSecondsSoFar_;
        notFrameSecondsSoFar_ = spent;
    }
    ++frames_;
    ++frameNumber_;
    frameSeconds_ += frameCpuSeconds;
    NoteCost(frameCpuSeconds);
    // The first mark is 0, so the first frame writes the starting row.
    if (gameSeconds < nextAt_) return;
    WriteRow();
    // Stepped from the mark, not from the time reached, so rows do not drift: one written at 60.01
    // still leaves the next due at 120. After a jump over several marks, each following frame
    // writes a row until the marks catch up.
    nextAt_ += kEverySeconds;
}

// Keeps the costliest frames of the minute in place: no heap in a frame.
void PlaySamples::NoteCost(double frameSeconds) {
    // Unused slots hold -1, so they count as cheapest and fill up before a real cost is pushed
    // out. On a tie the earlier frame stays.
    FrameCost* cheapest = std::min_element(costly_.begin(), costly_.end(),
                                           [](const FrameCost& a, const FrameCost& b) { return a.seconds < b.seconds; });
    if (frameSeconds > cheapest->seconds) *cheapest = {frameNumber_, frameSeconds};
}

void PlaySamples::WriteRow() {
    // Taken before the state is read, so the row's own text is not counted.
    const int64_t residentKB = platform::ResidentKilobytes(), heapKB = platform::LiveHeapKilobytes();
    const nlohmann::json state = nlohmann::json::parse(state_());
    const char* separator = "";
    for (const Column& column : Columns()) {
        out_ << separator << Cell(state, column.field);
        separator = ",";
    }
    const double meanMicros = frames_ > 0 ? frameSeconds_ / static_cast<double>(frames_) * 1e6 : 0;
    // Costliest first, which also moves the unused slots to the end, where the loop below stops at
    // the first negative cost.
    std::sort(costly_.begin(), costly_.end(), [](const FrameCost& a, const FrameCost& b) { return a.seconds > b.seconds; });
    // The costliest frame of the minute always stays in the list.
    const double worstFrameSeconds = std::max(0.0, costly_.front().seconds);
    out_ << ',' << residentKB << ',' << heapKB << ',' << std::llround(meanMicros) << ','
         << std::llround(worstFrameSeconds * 1e6) << ',';
    separator = "";
    for (const FrameCost& cost : costly_) {
        if (cost.seconds < 0) break;
        out_ << separator << cost.frame << ':' << std::llround(cost.seconds * 1e6);
        separator = " ";
    }
    out_ << '\n';
    // Flushed per row, so the file can be read while the run goes on.
    out_.flush();
    // Only the costs since the last row start again; the frame number runs on, so it stays unique
    // within the run.
    frames_ = 0;
    frameSeconds_ = 0;
    costly_.fill({});
}

}  // namespace volley::app
