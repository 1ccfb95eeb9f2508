/*
 * Checks how a sound source plays, pauses, loops and ends while the engine is stepped by hand, a
 * sixtieth of a second at a time. The fixture gives its engine one source with a one-second clip;
 * tests drive that source, step frames, then read the position from the source and the voices and
 * events from the audio system. A fresh play() spends its first frame at position 0, so counts are
 * often written 1 + n, meaning n/60 seconds of progress.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_synth.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"

using platform::AudioClipPtr;
using platform::AudioListener;
using platform::AudioSource;
using platform::AudioSynth;
using platform::AudioSystem;
using Kind = AudioSystem::EventKind;

namespace {
constexpr double kFrame = 1.0 / 60;

// The samples are silence because the tests look at positions, voices and events, so the length is
// what matters.
AudioClipPtr clip_of(const char* name, double seconds) {
  return AudioSynth::clip(name, AudioSynth::silence(seconds));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes the test framework skip the test body, so tests may use audio
  // without checking it again.
  void SetUp() override {
    platform::Log::set_sink([](std::string_view, std::string_view) {});
    source = &engine.create_object("Music").add_component<AudioSource>();
    source->set_clip(one_second);
    audio = engine.system<AudioSystem>();
    ASSERT_NE(audio, nullptr);
  }
  // The sink is set on Log itself, not on this fixture's engine, so it would carry over into later
  // tests if it were not cleared.
  void TearDown() override { platform::Log::set_sink({}); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  // Drops the voice ids and keeps the order, so a whole history can be compared with one expected
  // list.
  std::vector<Kind> kinds() const {
    std::vector<Kind> out;
    for (const auto& e : audio->events()) out.push_back(e.kind);
    return out;
  }

  platform::Engine engine;
  AudioClipPtr one_second = clip_of("tone", 1.0);
  // Points to a component that lives in the engine. It dangles once its object is destroyed, so a
  // test that destroys the object must not use it after the next frame.
  AudioSource* source = nullptr;
  AudioSystem* audio = nullptr;
};
}  // namespace

TEST_F(AudioSourceTest, PlayAdvancesFromTheNextFrameAndANonLoopingClipStopsAtItsEnd) {
  source->play();
  EXPECT_TRUE(source->is_playing());
  frames(1);
  EXPECT_DOUBLE_EQ(source->time(), 0.0);  // started this frame: the mixer begins at 0
  frames(30);
  EXPECT_NEAR(source->time(), 0.5, 1e-6);
  // 30 + 29 frames of progress is 59/60 s, one frame short of the end. The next frame reaches 1.0
  // s, which stops the source and rewinds it.
  frames(29);
  EXPECT_TRUE(source->is_playing());
  frames(1);
  EXPECT_FALSE(source->is_playing());
  EXPECT_DOUBLE_EQ(source->time(), 0.0);
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::End}));
  EXPECT_TRUE(audio->voices().empty());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying) {
  source->loop = true;
  source->play();
  // 90 frames are 1.5 s of progress, which wraps round the one-second clip to 0.5.
  frames(1 + 90);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 0.5, 1e-6);
  ASSERT_EQ(audio->voices().size(), 1u);
  EXPECT_TRUE(audio->voices()[0].loop);
}

TEST_F(AudioSourceTest, PositionRunsOnUnscaledTimeTimesPitch) {
  struct Case {
    float pitch;
    float time_scale;
    double after_half_second;
  };
  for (Case c : {Case{1, 1, 0.5}, Case{2, 1, 1.0}, Case{0.5f, 1, 0.25}, Case{1, 0, 0.5}, Case{1.5f, 0.25f, 0.75}}) {
    source->stop();
    // Looping is needed for the pitch 2 case, which covers the whole clip in half a second and
    // would otherwise end. Its expected position is fmod(1.0, 1.0) = 0.
    source->loop = true;
    source->set_pitch(c.pitch);
    // Time scale must have no effect: at scale 0 and pitch 1 the position still reaches 0.5, and
    // at scale 0.25 and pitch 1.5 it reaches 0.5 * 1.5 = 0.75.
    platform::Time::set_time_scale(c.time_scale);
    source->play();
    frames(1 + 30);
    EXPECT_NEAR(source->time(), std::fmod(c.after_half_second, 1.0), 1e-6) << c.pitch << " at scale " << c.time_scale;
  }
  // A pitch of 11 plays a 1 s clip in about 0.09 s.
  source->stop();
  source->loop = false;
  source->set_pitch(11);
  source->play();
  // Five frames of progress at pitch 11 give 55/60 s, still inside the clip. The sixth gives 66/60
  // s and ends it.
  frames(1 + 5);
  EXPECT_TRUE(source->is_playing());
  frames(1);
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, PitchAndVolumeAreClamped) {
  struct Case {
    float in, pitch, volume;
  };
  // Pitch is held to 0.01..16 and volume to 0..1. Values that are not finite take fixed results
  // instead: NAN gives pitch 1 and volume 0, and INFINITY gives pitch 1 rather than 16.
  for (Case c : {Case{11, 11, 1}, Case{20, 16, 1}, Case{0.5f, 0.5f, 0.5f}, Case{0, 0.01f, 0},
                 Case{-2, 0.01f, 0}, Case{NAN, 1, 0}, Case{INFINITY, 1, 1}}) {
    source->set_pitch(c.in);
    source->set_volume(c.in);
    EXPECT_FLOAT_EQ(source->pitch(), c.pitch) << c.in;
    EXPECT_FLOAT_EQ(source->volume(), c.volume) << c.in;
  }
}

TEST_F(AudioSourceTest, OneShotsOverlapAsTheirOwnVoices) {
  auto blip = clip_of("blip", 0.1);
  source->set_volume(0.8f);
  source->loop = true;
  source->play();
  frames(10);
  source->play_one_shot(blip, 0.5f);
  source->play_one_shot(blip);
  frames(1);
  // The main clip's voice comes first, then the one-shots in the order they were started, so
  // indexes 1 and 2 below are the two blips.
  auto voices = audio->voices();
  ASSERT_EQ(voices.size(), 3u);
  EXPECT_NE(voices[1].id, voices[2].id);
  EXPECT_TRUE(voices[1].one_shot && voices[2].one_shot);
  // A one-shot's own scale multiplies the source volume: 0.8 * 0.5 = 0.4. Without a scale it plays
  // at the source's 0.8.
  EXPECT_FLOAT_EQ(voices[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(voices[2].volume, 0.8f);
  EXPECT_DOUBLE_EQ(voices[1].position, 0.0);
  double main_time = source->time();

  // The 0.1 s blips have had their first frame at 0, so six more frames finish them.
  frames(6);
  EXPECT_EQ(source->one_shot_count(), 0);
  EXPECT_NEAR(source->time(), main_time + 6 * kFrame, 1e-6);  // the main clip was not touched
  EXPECT_EQ(audio->voices().size(), 1u);

  // One-shots alone make the source playing, and stop() ends them.
  source->stop();
  source->play_one_shot(blip);
  EXPECT_TRUE(source->is_playing());
  source->stop();
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(audio->voices().empty());
  // A null clip is ignored, so it must not leave the source counted as playing.
  source->play_one_shot(nullptr);
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayResumesButStopRewinds) {
  source->play();
  frames(1 + 30);
  source->pause();
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(source->is_paused());
  frames(30);
  EXPECT_NEAR(source->time(), 0.5, 1e-6);
  EXPECT_TRUE(audio->voices().empty());
  source->play();  // resumes, as music does after the pause panel
  EXPECT_TRUE(source->is_playing());
  // Resuming has no first frame at 0, unlike a fresh play(): all six frames count, 0.5 + 6/60 =
  // 0.6.
  frames(6);
  EXPECT_NEAR(source->time(), 0.6, 1e-6);
  source->play();  // already playing: restarts
  frames(1);
  EXPECT_DOUBLE_EQ(source->time(), 0.0);
  frames(6);
  source->stop();
  EXPECT_DOUBLE_EQ(source->time(), 0.0);
  source->pause();  // nothing to pause
  EXPECT_FALSE(source->is_paused());
  // The restart logs a second Play with no Stop before it, and the pause() after stop() logs
  // nothing.
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Unpause, Kind::Play, Kind::Stop}));
}

TEST_F(AudioSourceTest, MutedSourceAdvancesSilently) {
  source->mute = true;
  source->play();
  frames(1 + 30);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 0.5, 1e-6);
  auto voices = audio->voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].volume, 0.f);
  source->mute = false;
  // No frame runs between clearing mute and this read, so voices() must work out the volume from
  // the source's present state.
  EXPECT_EQ(audio->voices()[0].volume, 1.f);
}

TEST_F(AudioSourceTest, ClipChangeStopsButTheSameClipDoesNot) {
  source->play();
  frames(10);
  // Setting the clip it already holds must leave the sound running; a different clip stops and
  // rewinds it.
  source->set_clip(one_second);
  EXPECT_TRUE(source->is_playing());
  source->set_clip(clip_of("other", 2));
  EXPECT_FALSE(source->is_playing());
  EXPECT_DOUBLE_EQ(source->time(), 0.0);
  source->set_clip(nullptr);
  source->play();
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(audio->voices().empty());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceButThoseThatIgnoreIt) {
  auto& click = engine.create_object("Click").add_component<AudioSource>();
  click.set_clip(one_second);
  click.ignore_listener_pause = true;
  source->play();
  click.play();
  frames(1 + 12);

  // Set for all sources at once. It hides a source from is_playing() without setting that source's
  // own is_paused() flag.
  AudioListener::set_pause(true);
  EXPECT_TRUE(AudioListener::paused());
  EXPECT_FALSE(source->is_playing());
  EXPECT_FALSE(source->is_paused());  // its own pause is separate
  EXPECT_TRUE(click.is_playing());
  // A sound started during the pause is created but silent.
  auto& buy = engine.create_object("Buy").add_component<AudioSource>();
  buy.set_clip(one_second);
  buy.play();
  EXPECT_FALSE(buy.is_playing());
  frames(30);
  EXPECT_NEAR(source->time(), 0.2, 1e-6);
  // The click kept running: 0.2 s before the pause plus 30 frames gives 0.7.
  EXPECT_NEAR(click.time(), 0.7, 1e-6);
  EXPECT_DOUBLE_EQ(buy.time(), 0.0);
  auto voices = audio->voices();
  ASSERT_EQ(voices.size(), 1u);
  // Voices of held sources are left out of the list. Event 1 is the click's Play, because source
  // was played first as event 0.
  EXPECT_EQ(voices[0].id, audio->events()[1].voice);  // the click's

  AudioListener::set_pause(false);
  EXPECT_TRUE(source->is_playing());
  EXPECT_TRUE(buy.is_playing());
  frames(1 + 6);
  // The held source moves on in all seven frames, while buy spends the first at 0 and so has six,
  // or 0.1 s.
  EXPECT_NEAR(source->time(), 0.2 + 7 * kFrame, 1e-6);
  EXPECT_NEAR(buy.time(), 0.1, 1e-6);
}

TEST_F(AudioSourceTest, DeactivatingStopsAndDestroyingEndsTheVoices) {
  source->loop = true;
  source->play();
  frames(10);
  source->game_object().set_active(false);
  EXPECT_FALSE(source->is_playing());
  EXPECT_DOUBLE_EQ(source->time(), 0.0);
  EXPECT_EQ(audio->events().back().kind, Kind::Stop);
  source->play();  // refused while inactive
  source->game_object().set_active(true);
  // The refused play() is not remembered, so reactivating alone starts nothing. With play_on_awake
  // set, the next reactivation does.
  EXPECT_FALSE(source->is_playing());

  source->play_on_awake = true;
  source->game_object().set_active(false);
  source->game_object().set_active(true);
  EXPECT_TRUE(source->is_playing());

  auto& other = engine.create_object("Other").add_component<AudioSource>();
  other.set_clip(one_second);
  other.play_one_shot(one_second);
  frames(1);
  ASSERT_EQ(audio->voices().size(), 2u);
  engine.destroy(&source->game_object());
  engine.destroy(&other.game_object());
  // Destruction waits for the end of a frame, so this step is needed before the lists are empty.
  // The looping clip and the one-shot must both go, though neither was stopped.
  frames(1);
  EXPECT_TRUE(audio->voices().empty());
  EXPECT_TRUE(audio->sources().empty());
}

TEST_F(AudioSourceTest, PersistentSourceKeepsPlayingThroughASceneLoad) {
  platform::SceneManager::register_builder("AudioTestScene", [](platform::Engine& e) { e.create_object("Floor"); });
  auto& scene_sound = engine.create_object("Sound").add_component<AudioSource>();
  scene_sound.set_clip(one_second);
  scene_sound.play();
  engine.dont_destroy_on_load(source->game_object());
  source->play();
  frames(1 + 6);
  platform::SceneManager::load_scene("AudioTestScene");
  frames(1);
  EXPECT_EQ(engine.scene_name(), "AudioTestScene");
  // The scene's own sound went with the old scene, leaving just the persistent source.
  ASSERT_EQ(audio->sources().size(), 1u);
  EXPECT_EQ(audio->sources()[0], source);
  EXPECT_TRUE(source->is_playing());
  frames(5);
  // Thirteen frames ran, the first at 0, so 12/60 = 0.2 s: the load cost the sound no time.
  EXPECT_NEAR(source->time(), 0.2, 1e-6);
}

TEST_F(AudioSourceTest, DescribeShowsClipPlayingAndVolume) {
  source->set_volume(0.85f);
  source->play();
  platform::DumpFields f;
  source->describe(f);
  ASSERT_EQ(f.items().size(), 3u);
  // std::get throws if the field holds another type, so these lines fix the order and the types of
  // the fields as well as their values.
  EXPECT_EQ(std::get<std::string>(f.items()[0].second), "tone");
  EXPECT_EQ(std::get<bool>(f.items()[1].second), true);
  EXPECT_NEAR(std::get<double>(f.items()[2].second), 0.85, 1e-6);
}

TEST_F(AudioSourceTest, EventLogKeepsOnlyTheLatest) {
  for (std::size_t i = 0; i < AudioSystem::max_events + 10; ++i) {
    source->play_one_shot(one_second);
  }
  EXPECT_EQ(audio->events().size(), AudioSystem::max_events);
  // Voice ids count up from 1 in a new engine, so the last id equals the number of one-shots
  // started. That shows the oldest events were the ones dropped.
  EXPECT_EQ(audio->events().back().voice, AudioSystem::max_events + 10);
}

// A clip given its recipe makes its samples once, when first read or played, not when made.
TEST_F(AudioSourceTest, ARecipeClipIsMadeOnceWhenFirstPlayedAndClipped) {
  int made = 0;
  AudioClipPtr lazy = AudioSynth::clip_on_first_use("later", [&made] {
    ++made;
    return std::vector<float>{3.f, -0.5f, NAN};
  });
  source->set_clip(lazy);
  auto& shots = engine.create_object("Shots").add_component<AudioSource>();
  // Assigning the clip and running frames must not call the recipe.
  frames(2);
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(lazy->prepared());
  source->play();
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(lazy->prepared());
  // Recipe samples are clipped like others: 3 becomes 1 and NAN becomes 0.
  EXPECT_EQ(lazy->samples(), (std::vector<float>{1.f, -0.5f, 0.f}));
  shots.play_one_shot(lazy);
  frames(3);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(lazy->sample_count(), 3u);

  // Read first by anything else, it is made then.
  AudioClipPtr read = AudioSynth::clip_on_first_use("read", [&made] {
    ++made;
    return std::vector<float>(44100, 0.f);
  });
  // Asking for the length is enough to run the recipe, since the length comes from the sample
  // count: 44100 samples are 1 s.
  EXPECT_DOUBLE_EQ(read->length(), 1.0);
  EXPECT_EQ(made, 2);
}
