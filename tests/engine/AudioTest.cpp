/*
 * Plays sources into a mixer opened for recording, and judges the mix by the loudest level in each
 * ear and the moment of the last sound. A test that listens has to open the mixer first. Recording
 * does not run frames, so the tests run one themselves where a muted source or streamed music
 * needs it.
 */
#include <gmock/gmock.h>

#include "engine/audio/Listener.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Source.h"
#include "engine/core/Resources.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"

namespace engine::audio {
namespace {

using testing::RunFrames;
using testing::RunSeconds;

const Clip kClick("Sounds/ButtonClick");

Source& AddSource(const Clip& clip) {
    auto& source = SceneObject::Create("Source").AddComponent<Source>();
    source.clip = clip;
    return source;
}

/// What reaches the ears in the next stretch of time.
struct Heard {
    int left = 0;
    int right = 0;
    // In seconds from the start of the recording, and 0 when nothing was heard.
    double lastSoundAt = 0;
};

Heard Listen(double seconds) {
    const Samples mix = Mixer::Record(seconds);
    constexpr int kDither = 4;
    Heard heard;
    for (size_t i = 0; i < mix.values.size(); ++i) {
        const int level = std::abs(mix.values[i]);
        // Levels this low count as silence, so that dither does not pass for a sound that is still
        // going on.
        if (level <= kDither) continue;
        int& ear = i % 2 == 0 ? heard.left : heard.right;
        ear = std::max(ear, level);
        // Left and right samples alternate, so at a rate of 48000 the index 96000 stands for one
        // second.
        heard.lastSoundAt = static_cast<double>(i) / (2 * mix.rate);
    }
    return heard;
}

Heard Play(Source& source) {
    source.Play();
    return Listen(0.4);
}

TEST(Audio, VolumePitchMuteAndLoopReachTheMix) {
    Mixer::OpenForRecording();
    Source& source = AddSource(kClick);
    const Heard plain = Play(source);
    // A click that is too quiet would make the comparisons below meaningless.
    ASSERT_GT(plain.left, 1000);
    EXPECT_NEAR(plain.left, plain.right, 10);

    source.volume = 0.5f;
    EXPECT_NEAR(Play(source).left, plain.left / 2.0, plain.left * 0.05);
    source.volume = 1;
    source.pitch = 0.5f;
    EXPECT_NEAR(Play(source).lastSoundAt, plain.lastSoundAt * 2, 0.02);
    source.loop = true;
    EXPECT_GT(Play(source).lastSoundAt, 0.35);

    source.mute = true;
    RunFrames(1);
    // Takes up what still sounds right after muting. The source goes on looping, so the silence
    // that follows is not just the end of the clip.
    Listen(0.1);
    EXPECT_EQ(Listen(0.4).left, 0);
}

TEST(Audio, SpatialBlendPlacesASoundAsTheListenerFaces) {
    Mixer::OpenForRecording();
    Source& source = AddSource(kClick);
    source.Object().SetPosition(kRight);
    const Heard flat = Play(source);
    EXPECT_NEAR(flat.left, flat.right, 10);

    source.spatialBlend = 1;
    const Heard beside = Play(source);
    EXPECT_GT(beside.right, 2 * beside.left);

    SceneObject::Create("Ears").AddComponent<Listener>().Object().SetRotation(FromYaw(180));
    const Heard turned = Play(source);
    EXPECT_GT(turned.left, 2 * turned.right);
}

TEST(Audio, MusicIsStreamedAcrossItsSeamAndGoesOnAfterAStall) {
    Mixer::OpenForRecording();
    Source& source = AddSource(Clip("Sounds/Music"));
    source.loop = true;
    source.Play();
    const auto listenWithFrames = [](double seconds) {
        std::vector<std::int16_t> values;
        // Records a second at most between frames, so that the stream can be refilled. A length of
        // 30.5 makes 31 rounds, the last of half a second.
        for (double left = seconds; left > 0; left -= 1) {
            std::ranges::copy(Mixer::Record(std::min(left, 1.0)).values, std::back_inserter(values));
            RunFrames(1);
        }
        return values;
    };
    // Takes exactly one clip length, so that the second recording begins at the seam.
    const std::vector<std::int16_t> firstRound = listenWithFrames(source.clip.Length());
    const std::vector<std::int16_t> secondRound = listenWithFrames(4);
    constexpr std::size_t kFadeIn = 4096;
    const auto isAlike = [](int first, int second) { return std::abs(first - second) <= 8; };
    EXPECT_TRUE(std::equal(secondRound.begin() + kFadeIn, secondRound.end(), firstRound.begin() + kFadeIn, isAlike));

    // Five seconds without a frame outlast what is buffered, and the sound breaks off before the
    // fourth. A single frame is enough to bring it back.
    EXPECT_LT(Listen(5).lastSoundAt, 4);
    RunFrames(1);
    EXPECT_GT(Listen(1).lastSoundAt, 0.9);
}

TEST(Audio, ASourceKeepsTimeWithoutADevice) {
    Source& source = AddSource(Clip("Sounds/Success"));
    source.PlayDelayed(0.5f);
    RunSeconds(0.45);
    EXPECT_FALSE(source.IsPlaying());
    // Of the 1.5 seconds so far 0.5 were delay, so one second has played. The pause adds nothing,
    // and the length minus 0.9 then ends 0.1 seconds past the end.
    RunSeconds(1.05);
    source.Pause();
    RunSeconds(5);
    source.Play();
    EXPECT_NEAR(source.PlayTime(), 1, 0.05);
    RunSeconds(source.clip.Length() - 0.9);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, ADestroyedSourceFallsSilentAndAMissingClipIsReportedOnce) {
    Mixer::OpenForRecording();
    Source& source = AddSource(Clip("Sounds/Success"));
    Play(source);
    DestroyImmediately(source.Object());
    Listen(0.1);
    EXPECT_EQ(Listen(0.2).left, 0);

    Source& lost = AddSource(Clip("Sounds/Nothing"));
    lost.Play();
    lost.Play();
    EXPECT_FALSE(lost.IsPlaying());
    EXPECT_EQ(testing::LogWatch::Take("Sounds/Nothing"), 1);
}

TEST(ShippedSounds, LeaveHeadroomAndEndWhereTheyBegin) {
    const std::vector<std::string> files = Resources::List("Sounds");
    // Without any files the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path file : files) {
        const Samples samples = Clip("Sounds/" + file.stem().string()).Decode();
        const auto [lowest, highest] = std::ranges::minmax(samples.values);
        // The signs turn both values into int, which gives std::max a single type and lets -32768
        // be negated. The limit is about 19660.
        EXPECT_LT(std::max(-lowest, +highest), INT16_MAX * 0.6) << file;
        // A jump there would be a click: at an effect's start or end, or at the music's seam.
        const int last = samples.values[samples.values.size() - samples.channels];
        // Compares the first channel at both ends, which in stereo makes the last value but one
        // the end. The tolerance is about 393.
        EXPECT_NEAR(samples.values.front(), last, INT16_MAX * 0.012) << file;
    }
    EXPECT_GE(Clip("Sounds/Music").Length(), 30);
}

}  // namespace
}  // namespace engine::audio
