/*
 * Checks the sound library and the manager that plays from it. A played effect lives on a scene
 * object named after its ID, and the tests look that object up to read volume, pitch and clip, or
 * to see that it is gone. Music has one lasting source, which follows the player's setting.
 */
#include <gmock/gmock.h>

#include "game/data/player/PlayerData.h"
#include "game/ui/audio/AudioLibrary.h"
#include "game/ui/audio/AudioManager.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts::Audio {
namespace {

using testing::RunSeconds;

class Sound : public testing::Test {
protected:
    Sound() {
        library.Init();
        testing::RunFrames(1);
    }

    static Ref<audio::Source> SourceOf(const std::string& id) {
        const Ref<SceneObject> object = Scenes::FindObject("Audio " + id);
        return object ? object->GetComponent<audio::Source>() : nullptr;
    }

    // Setting the field is not enough; the event tells the listeners about the change.
    void SwitchMusic(bool isOn) {
        player.musicOn = isOn;
        player.InvokeSettingsChanged();
    }

    testing::TestPlatform platform;
    PlayerData& player = PlayerData::Current();
    AudioLibrary& library = AudioLibrary::Instance();
    Ref<AudioManager> manager = AudioManager::Instance();
};

TEST_F(Sound, TheLibraryHoldsEverySoundThatTheGamePlays) {
    for (const char* id :
         {"button_click", "coin", "booster_click", "success", "fail", "fail_2", "brick_hit", "pop", "seat_pickup",
          "brick_disappear", "booster_freeze", "settler_fall_1", "settler_fall_2", "settler_fall_3"}) {
        const AudioClipData* sound = library.GetAudio(id);
        ASSERT_TRUE(sound && !sound->clips.empty()) << id;
        for (const audio::Clip& clip : sound->clips) EXPECT_GT(clip.Length(), 0) << id;
    }
}

TEST_F(Sound, ADelayedSoundTakesItsLatestEntrysMultipliersAndCleansUp) {
    const audio::Clip clip("Sounds/Fail");
    // A second entry for "pop", which replaces the first once `Init` runs again. The multipliers
    // combine with those of the call: 0.5 * 0.5 = 0.25 for volume and 2 * 0.8 = 1.6 for pitch.
    library.audioClips.push_back({"pop", {clip}, 0.5f, 2});
    library.Init();
    PlaySound("pop", {}, {.volume = 0.5f, .pitch = 0.8f, .delay = 0.23f});
    const Ref<audio::Source> source = SourceOf("pop");
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
    EXPECT_FLOAT_EQ(source->pitch, 1.6f);

    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(clip.Length() - 1);
    EXPECT_TRUE(source->IsPlaying());
    // The two steps end 0.15 and 0.3 seconds past the clip's length. The object must go between
    // them, which fits the delay of 0.23 plus the full length, not shortened by the pitch.
    RunSeconds(0.95);
    EXPECT_TRUE(source);
    RunSeconds(0.15);
    EXPECT_FALSE(source);
}

TEST_F(Sound, EveryVariantIsDrawn) {
    std::set<std::string> heard;
    for (int play = 0; play < 40; ++play) {
        manager->PlayClipAtPoint("coin", {});
        heard.insert(SourceOf("coin")->clip.Name());
        // Removed at once so that the next lookup by name finds the new source and not this one.
        DestroyImmediately(SourceOf("coin")->Object());
    }
    EXPECT_EQ(heard.size(), library.GetAudio("coin")->clips.size());
}

TEST_F(Sound, AnUnknownIdIsReportedUnlessEffectsAreOff) {
    manager->PlayClipAtPoint("moo", {});
    // With effects off the unknown ID is not reported again, so the count stays at 1, and the
    // known "pop" creates no source.
    player.sfxOn = false;
    manager->PlayClipAtPoint("moo", {});
    manager->PlayClipAtPoint("pop", {});
    EXPECT_EQ(testing::LogWatch::Take("Audio clip with ID moo not found in AudioLibrary."), 1);
    EXPECT_FALSE(SourceOf("pop"));
}

TEST_F(Sound, TheMusicFollowsItsSwitchResumesAndLoops) {
    const audio::Source& music = *manager->bgMusicAudioSource;
    player.musicOn = false;
    manager->PlayBackgroundMusic();
    EXPECT_FALSE(music.IsPlaying());

    SwitchMusic(true);
    RunSeconds(2);
    SwitchMusic(false);
    RunSeconds(2);
    SwitchMusic(true);
    // Switching on twice must not start the track afresh. It goes on from the 2 seconds played
    // before the break.
    SwitchMusic(true);
    EXPECT_NEAR(music.PlayTime(), 2, 0.05);
    // A full length on top of those 2 seconds runs past the end, so music that still plays has
    // looped.
    RunSeconds(music.clip.Length());
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace

}  // namespace Corvane::Quarrow::Scripts::Audio
