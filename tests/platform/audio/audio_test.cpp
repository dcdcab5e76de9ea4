/*
 * Checks the generated sounds, the mixer and the audio device without needing a sound card. Sounds
 * are measured directly on their samples, and the mixer is fed clips of constant value so that its
 * output can be worked out by hand. Device tests choose an SDL driver through the environment
 * before constructing the device, because SDL reads the name when its audio starts up. Their
 * fixture restores the driver variable and the log's echo afterwards, so the order of tests does
 * not matter to those two.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/cue_sounds.h"
#include "platform/audio/hit_sound.h"
#include "platform/audio/voice_mixer.h"
#include "platform/log.h"

namespace volley::platform {
namespace {

// With every sample equal, a mixed value shows directly which voices sounded and at what volume.
SoundClip Constant(std::int16_t value, std::size_t length) {
    return SoundClip("constant", std::vector<std::int16_t>(length, value));
}

std::vector<std::int16_t> MixSamples(VoiceMixer& mixer, std::size_t count) {
    // The buffer starts with a value that is not silence, so samples the mixer fails to write show
    // up in the comparison.
    std::vector<std::int16_t> out(count, 12345);
    mixer.Mix(out);
    return out;
}

double Energy(std::span<const std::int16_t> samples) {
    // Summed as doubles, because one loud sample squared is about a billion and a few of them
    // would overflow an int.
    return std::accumulate(samples.begin(), samples.end(), 0.0, [](double sum, std::int16_t s) { return sum + double(s) * s; });
}

TEST(HitSound, IsAShortSoftDecayingTock) {
    SoundClip hit = SynthesizeHitSound();
    auto samples = hit.Samples();
    EXPECT_NEAR(hit.DurationSeconds(), 0.07f, 0.02f);
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 32767 * 0.3) << "audible";
    EXPECT_LT(peak, 32767 * 0.7) << "leaves room for overlapping hits";
    EXPECT_LT(std::abs(samples.front()), 200) << "starts without a click";
    EXPECT_LT(std::abs(samples.back()), 200) << "ends without a click";
    // A hundredth of a second's samples; the first such stretch must carry over 20 times the
    // energy of the last.
    const std::size_t tenMs = SoundClip::kSampleRate / 100;
    EXPECT_GT(Energy(samples.first(tenMs)), 20 * Energy(samples.last(tenMs))) << "dies away";
}

class CueSound : public ::testing::TestWithParam<Cue> {};

// Each cue is short, below the hit's loudness so it never drowns the play,
// and starts and ends without a click.
TEST_P(CueSound, IsShortQuietAndClean) {
    const SoundClip clip = SynthesizeCue(GetParam());
    auto samples = clip.Samples();
    // Stops here on an empty clip, because front() and back() below need at least one sample.
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(clip.Name(), CueName(GetParam()));
    EXPECT_LE(clip.DurationSeconds(), 1.f);
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    // Together the two bounds put the loudest sample between 8192 and 16383.
    EXPECT_GT(peak, 32767 * 0.25) << "audible";
    EXPECT_LT(peak, 32767 * 0.5) << "under the hit";
    EXPECT_LT(std::abs(samples.front()), 300) << "starts without a click";
    EXPECT_LT(std::abs(samples.back()), 300) << "ends without a click";
}

INSTANTIATE_TEST_SUITE_P(Cues, CueSound, ::testing::ValuesIn(kAllCues),
                         [](const ::testing::TestParamInfo<Cue>& cueInfo) {
                             std::string name(CueName(cueInfo.param));
                             // GoogleTest allows no spaces in test names, and cue names may
                             // contain them.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(CueSounds, EveryCueHasItsOwnNameAndSound) {
    for (std::size_t a = 0; a < kAllCues.size(); ++a) {
        // Starting after `a` compares each pair once and no cue with itself.
        for (std::size_t b = a + 1; b < kAllCues.size(); ++b) {
            const SoundClip first = SynthesizeCue(kAllCues[a]);
            const SoundClip second = SynthesizeCue(kAllCues[b]);
            EXPECT_NE(first.Name(), second.Name());
            EXPECT_FALSE(std::ranges::equal(first.Samples(), second.Samples())) << first.Name() << " = " << second.Name();
        }
    }
}

TEST(VoiceMixer, ScalesAndSumsOverlappingVoices) {
    VoiceMixer mixer(4);
    mixer.Start(Constant(1000, 100), 0.5f);
    EXPECT_EQ(MixSamples(mixer, 10), std::vector<std::int16_t>(10, 500));
    mixer.Start(Constant(2000, 100), 1.f);
    // The first voice has played 10 of its 100 samples and goes on at 1000 * 0.5 = 500; the new
    // one adds 2000, which makes 2500.
    EXPECT_EQ(MixSamples(mixer, 10), std::vector<std::int16_t>(10, 2500));
}

TEST(VoiceMixer, LimitsInsteadOfClippingWhenLoud) {
    VoiceMixer mixer(4);
    // Three voices of 30000 add up to 90000, far beyond the 16-bit limit of 32767.
    for (int i = 0; i < 3; ++i) mixer.Start(Constant(30000, 10), 1.f);
    const std::vector<std::int16_t> loud = MixSamples(mixer, 4);
    // All four samples must sit at the ceiling, the first included, so the limiter may not take
    // time to react.
    EXPECT_EQ(loud, std::vector<std::int16_t>(4, std::int16_t(std::lround(VoiceMixer::kCeiling))));
    // Once the loud part is over, the limiter lets go and quiet sounds keep their level.
    MixSamples(mixer, SoundClip::kSampleRate / 4);
    // The quarter second mixed above first uses up the 6 samples left of each loud voice, then
    // runs on silence, which gives the limiter time to return to full level.
    mixer.Start(Constant(1000, 10), 1.f);
    EXPECT_EQ(MixSamples(mixer, 2), std::vector<std::int16_t>(2, 1000));
}

// Fifty balls hitting blocks in the same instant, each a moment after the last.
TEST(VoiceMixer, FiftyHitsAtOnceStayBelowFullScale) {
    const SoundClip hit = SynthesizeHitSound();
    VoiceMixer mixer;
    std::vector<std::int16_t> mixed;
    for (int ball = 0; ball < 50; ++ball) {
        mixer.Start(hit, 1.f);
        // Twenty samples pass between starts, so the attacks of the hits pile up closely but not
        // on the very same sample.
        const std::vector<std::int16_t> step = MixSamples(mixer, 20);
        mixed.insert(mixed.end(), step.begin(), step.end());
    }
    // One full clip length is enough for the last voice started to finish, so the end of the
    // pile-up is measured too.
    const std::vector<std::int16_t> tail = MixSamples(mixer, hit.Samples().size());
    mixed.insert(mixed.end(), tail.begin(), tail.end());
    int peak = 0, clipped = 0;
    for (std::int16_t s : mixed) {
        peak = std::max(peak, std::abs(int(s)));
        // Counts samples at either end of the range, which a mix held under the ceiling must not
        // touch.
        if (s >= 32767 || s <= -32767) ++clipped;
    }
    EXPECT_EQ(clipped, 0);
    EXPECT_LE(peak, std::lround(VoiceMixer::kCeiling));
    EXPECT_GT(peak, 32767 * 0.6) << "still loud";
}

TEST(VoiceMixer, FreesFinishedVoicesAndFillsTheRestWithSilence) {
    VoiceMixer mixer(4);
    mixer.Start(Constant(1000, 6), 1.f);
    std::vector<std::int16_t> out = MixSamples(mixer, 10);
    // The clip ends after 6 of the 10 samples, and the remaining 4 must be written as zeros over
    // the buffer's filler.
    EXPECT_EQ(out, (std::vector<std::int16_t>{1000, 1000, 1000, 1000, 1000, 1000, 0, 0, 0, 0}));
    EXPECT_EQ(mixer.ActiveVoices(), 0u);
    EXPECT_EQ(MixSamples(mixer, 3), std::vector<std::int16_t>(3, 0));
}

TEST(VoiceMixer, CapsVoicesByGivingUpTheOldest) {
    VoiceMixer mixer(2);
    mixer.Start(Constant(100, 50), 1.f);  // oldest once mixed
    MixSamples(mixer, 5);
    mixer.Start(Constant(10, 50), 1.f);
    mixer.Start(Constant(1, 50), 1.f);  // takes the first voice's place
    EXPECT_EQ(mixer.ActiveVoices(), 2u);
    // The values tell which voices survived: 10 + 1 = 11 means the first was dropped, 101 would
    // mean the second was, and 110 that the newest was refused.
    EXPECT_EQ(MixSamples(mixer, 1), std::vector<std::int16_t>{11});
}

TEST(VoiceMixer, MasterVolumeZeroMutes) {
    VoiceMixer mixer;
    mixer.SetMasterVolume(0);
    mixer.Start(Constant(1000, 10), 1.f);
    EXPECT_EQ(MixSamples(mixer, 5), std::vector<std::int16_t>(5, 0));
}

TEST(VoiceMixer, DroppedClipKeepsSoundingToItsEnd) {
    VoiceMixer mixer;
    {
        // The clip goes out of scope before anything is mixed, so the started voice has to keep
        // the samples alive by itself.
        SoundClip clip = Constant(700, 8);
        mixer.Start(clip, 1.f);
    }
    EXPECT_EQ(MixSamples(mixer, 8), std::vector<std::int16_t>(8, 700));
}

// Headless runs, CI and machines without sound must play silently, not fail.
class SilentAudio : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // Kept as a copy, since the tests overwrite the variable and the pointer from getenv may
        // not outlive that.
        if (driver) savedDriver_ = driver;
        Log::SetEcho(false);
    }
    void TearDown() override {
        // An empty copy stands for a variable that was not set, so it is removed instead of being
        // set to nothing.
        if (savedDriver_.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
        Log::SetEcho(true);
    }

private:
    std::string savedDriver_;
};

TEST_F(SilentAudio, DummyDriverPlaysWithoutFailing) {
    // Must come before the device is constructed, or SDL would already have picked another driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice audio;
    SoundClip hit = SynthesizeHitSound();
    for (int i = 0; i < 20; ++i) audio.Play(hit, 0.8f);
    // Twenty plays may leave no more than 8 voices. Only an upper limit is tested, as voices can
    // finish while the loop runs.
    EXPECT_LE(audio.ActiveVoices(), 8u);
}

TEST_F(SilentAudio, MissingDriverIsSilenceWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice audio;
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_NE(Log::LastLine().find("playing silently"), std::string_view::npos) << Log::LastLine();
    // Playing and changing the volume on a device that did not open must do nothing, and no voice
    // may be counted.
    audio.Play(SynthesizeHitSound());
    audio.SetMasterVolume(0.5f);
    EXPECT_EQ(audio.ActiveVoices(), 0u);
}

// ALSA's own lines about a device it cannot find stay out of the terminal
// but reach the log file; the terminal gets the one line that says it.
TEST_F(SilentAudio, AlsaOnAMissingDeviceIsOneLineAndItsAccountGoesToTheFileOnly) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // SDL takes the name of the ALSA device from this variable. The fixture does not restore it,
    // so the test removes it itself.
    setenv("AUDIODEV", "volley-no-such-device", 1);
    LogTap log;
    ::testing::internal::CaptureStderr();
    bool opened = false;
    {
        // The device is closed again before the captured output is read, so anything written while
        // closing is checked as well.
        AudioDevice audio;
        opened = audio.IsOpen();
    }
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    // Done before the first assertion, because a failing ASSERT leaves the function and the
    // variable would stay set for later tests.
    unsetenv("AUDIODEV");
    const std::vector<std::string> lines = log.Lines();
    ASSERT_FALSE(opened);
    ASSERT_FALSE(lines.empty());
    // This wording is the sign that the ALSA driver could not be used at all, in which case there
    // is nothing to check about its messages.
    if (lines.back().rfind("no audio (", 0) == 0) GTEST_SKIP() << "no ALSA here: " << lines.back();

    EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
    EXPECT_EQ(lines.back().rfind("no audio device (", 0), 0u) << lines.back();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("playing silently") != std::string::npos; }),
              1);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // The made-up device name ties the line to this attempt, so an unrelated ALSA message
        // would not satisfy the test.
        return line.rfind("ALSA lib ", 0) == 0 && line.find("volley-no-such-device") != std::string::npos;
    })) << "ALSA's own account is kept for the log file";
}

TEST_F(SilentAudio, HeadlessModeNeverOpensADevice) {
    AudioDevice audio(AudioMode::Silent);
    EXPECT_FALSE(audio.IsOpen());
    audio.Play(SynthesizeHitSound());
    EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(SilentAudio, RunSpeakersOpenBesideTheCallerAndLeaveTheSystemUpForExit) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SoundClip hit = SynthesizeHitSound();
    {
        AudioDevice audio(AudioMode::RunSpeakers);
        audio.Play(hit);  // dropped or played, whichever comes first
        audio.SetMasterVolume(0.5f);
        // From here on the device is known to be open, so the plays below go to a running mixer
        // and the voice limit is really tested.
        ASSERT_TRUE(audio.WaitUntilSettled());
        for (int i = 0; i < 20; ++i) audio.Play(hit, 0.8f);
        EXPECT_LE(audio.ActiveVoices(), 8u);
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // The device leaves SDL's audio running after its destruction, as checked above. Shutting it
    // down here lets the next test start with its own driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The first device is destroyed right after construction, when its opening may still be under way.
// The second must then fail on its own driver name and fall back to silence.
TEST_F(SilentAudio, RunSpeakersClosedWhileStillOpening) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    { AudioDevice audio(AudioMode::RunSpeakers); }
    // SDL chooses its driver when audio starts up, so the dummy driver has to be shut down before
    // the new name can take effect.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice audio(AudioMode::RunSpeakers);
    EXPECT_FALSE(audio.WaitUntilSettled());
    EXPECT_NE(Log::LastLine().find("playing silently"), std::string_view::npos) << Log::LastLine();
}

}  // namespace
}  // namespace volley::platform
