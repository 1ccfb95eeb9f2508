/*
 * Runs the audio manager in a bare engine and checks which sounds and tunes it starts, keeps, cuts
 * or refuses. Sound effects are found as live objects named "Sound"; music is reached through the
 * manager's static dictionary, which holds a source for each tune. The asset catalogue has to be
 * in place before the manager is initialised, as the music sources take their clips from it.
 * Catalogue, dictionary and listener pause outlive a single test, so a test that changes the
 * loader or the pause puts it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/asset_catalogue.hpp"
#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/core/scene_manager.hpp"

namespace {

struct AudioManagerTest : ::testing::Test {
  platform::Engine engine;
  // The order matters: Initialize builds the music sources from the catalogue, so the catalogue is
  // installed first. The in-memory preferences give each test a store of its own, so a switch
  // turned off in one test is not carried into the next.
  AudioManagerTest() {
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    content::AssetCatalogue::install();
    AudioManager::Initialize();
  }
  // An object marked for destruction can still be listed by the engine, so those are left out; the
  // tests then count only the sounds that are there to stay for now.
  std::vector<platform::GameObject*> sounds() const {
    std::vector<platform::GameObject*> out;
    for (auto* go : engine.all_objects())
      if (go->name() == "Sound" && !go->destroying()) out.push_back(go);
    return out;
  }
  platform::AudioSource* music(MusicType t) { return AudioManager::musicDict[t].get(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
  }
};

TEST_F(AudioManagerTest, SoundSwitchAndTheKeptClicks) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  ASSERT_EQ(sounds().size(), 1u);
  platform::GameObject* click = sounds()[0];
  EXPECT_TRUE(click->persistent());
  EXPECT_TRUE(click->get_component<platform::AudioSource>()->is_playing());

  DataManager::KeepSoundConfigData(false);
  AudioManager::PlaySound(SoundType::Buy, 1);
  frames(1);
  EXPECT_TRUE(sounds().empty());  // the kept click is gone and nothing new was made

  DataManager::KeepSoundConfigData(true);
  AudioManager::PlaySound(SoundType::Buy, 1.5f);
  ASSERT_EQ(sounds().size(), 1u);
  auto* buy = sounds()[0]->get_component<platform::AudioSource>();
  EXPECT_FLOAT_EQ(buy->pitch(), 1.5f);
  EXPECT_EQ(buy->clip(), AudioManager::GetSoundClip(SoundType::Buy));
  // Seconds become frames at 60 a second, with ten to spare: a clip of 0.5 s gives 40 frames. At
  // pitch 1.5 the sound itself ends after two thirds of the clip's length, so the wait covers it.
  frames(int(buy->clip()->length() * 60) + 10);
  EXPECT_TRUE(sounds().empty());  // gone once it has sounded
}

TEST_F(AudioManagerTest, AClickOutlivesASceneLoadUntilTheNextSound) {
  // The builder makes nothing, so a sound found after the load can only have come across from
  // before it.
  platform::SceneManager::register_builder("AudioTestScene", [](platform::Engine&) {});
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  AudioManager::PlaySound(SoundType::BtnClick, 1);  // the first click is cut by the second
  platform::SceneManager::load_scene("AudioTestScene");
  frames(1);
  ASSERT_EQ(sounds().size(), 1u);
  EXPECT_TRUE(sounds()[0]->get_component<platform::AudioSource>()->is_playing());
  AudioManager::PlaySound(SoundType::Hit, 1);
  frames(1);
  ASSERT_EQ(sounds().size(), 1u);
  EXPECT_EQ(sounds()[0]->get_component<platform::AudioSource>()->clip(), AudioManager::GetSoundClip(SoundType::Hit));
}

TEST_F(AudioManagerTest, OnlyClicksAndGameOverAreHeardUnderTheGlobalPause) {
  platform::AudioListener::set_pause(true);
  struct Case {
    SoundType type;
    bool heard;
  };
  for (Case c : {Case{SoundType::Buy, false}, Case{SoundType::GameOver, true}, Case{SoundType::BtnClick, true},
                 Case{SoundType::BtnClickAfter, true}, Case{SoundType::Explode1, false}}) {
    AudioManager::PlaySound(c.type, 1);
    // No frame is stepped between the cases, so sounds of earlier rounds may still be in the list.
    // The newest is taken from its end, which relies on the engine listing objects in the order
    // they were made.
    auto all = sounds();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back()->get_component<platform::AudioSource>()->is_playing(), c.heard)
        << SoundTypeName(c.type);
  }
  platform::AudioListener::set_pause(false);
}

TEST_F(AudioManagerTest, MusicSwitchPlayPauseAndStop) {
  ASSERT_EQ(AudioManager::musicDict.size(), std::size_t(kMusicTypeCount));
  auto* lv1 = music(MusicType::LV1Bg);
  ASSERT_NE(lv1, nullptr);
  EXPECT_TRUE(lv1->loop);
  EXPECT_FLOAT_EQ(lv1->volume(), 0.85f);
  EXPECT_TRUE(lv1->game_object().persistent());

  DataManager::KeepMusicConfigData(false);
  AudioManager::PlayMusic(MusicType::LV1Bg);
  EXPECT_FALSE(lv1->is_playing());
  DataManager::KeepMusicConfigData(true);
  AudioManager::PlayMusic(MusicType::LV1Bg);
  EXPECT_TRUE(lv1->is_playing());
  frames(30);
  const double at = lv1->time();
  // 30 frames are 0.5 s of playing; the lower bound leaves room for how the source counts its
  // time.
  EXPECT_GT(at, 0.3);
  AudioManager::PlayMusic(MusicType::LV1Bg);  // already playing: not restarted
  EXPECT_EQ(lv1->time(), at);

  DataManager::KeepMusicConfigData(false);
  AudioManager::PauseMusic(MusicType::LV1Bg);  // whatever the switch says
  EXPECT_FALSE(lv1->is_playing());
  DataManager::KeepMusicConfigData(true);
  // The source is paused at about 0.5 s here. Stopping must rewind it even though it is not
  // playing, or the next play would go on from that place instead of from 0.
  AudioManager::StopMusic(MusicType::LV1Bg);
  AudioManager::PlayMusic(MusicType::LV1Bg);
  EXPECT_TRUE(lv1->is_playing());
  EXPECT_EQ(lv1->time(), 0);
}

// One process runs many engines one after another, and a new one may take the old one's place
// in memory: it still gets music sources of its own.
TEST(AudioManagerEngines, AnEngineWhereTheLastOneWasGetsItsOwnMusic) {
  content::AssetCatalogue::install();
  // An optional builds each engine in its own storage, so both rounds have their engine at the
  // same address. Sources remembered by that address alone would be taken as still valid in the
  // second round, although they went with the first engine.
  std::optional<platform::Engine> engine;
  for (int i = 0; i < 2; ++i) {
    engine.emplace();
    engine->set_prefs(std::make_shared<platform::MemoryPrefStore>());
    AudioManager::Initialize();
    platform::AudioSource* lv1 = AudioManager::musicDict[MusicType::LV1Bg].get();
    ASSERT_NE(lv1, nullptr) << "engine " << i;
    AudioManager::PlayMusic(MusicType::LV1Bg);
    EXPECT_TRUE(lv1->is_playing()) << "engine " << i;
    engine.reset();
  }
}

TEST(AudioManagerCatalogue, MissingEntriesLogAndPlayNothing) {
  platform::Engine engine;
  engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
  // This catalogue holds one tune listed twice and no sounds at all, so one set of data covers
  // both the duplicate and the missing entry. The two clips differ in name, which tells below
  // which one was used.
  AssetManager::SetLoader([] {
    auto am = std::make_unique<AssetManager>();
    auto first = std::make_shared<platform::AudioClip>("first", std::vector<float>(100, 0.1f));
    auto second = std::make_shared<platform::AudioClip>("second", std::vector<float>(100, 0.2f));
    am->musics.push_back({MusicType::LV1Bg, first, ""});
    am->musics.push_back({MusicType::LV1Bg, second, ""});
    return am;
  });
  std::vector<std::string> lines;
  // The sink refers to the local vector, so it has to be taken off before the test returns. Each
  // line is copied into a string because the view need not outlive the call.
  platform::Log::set_sink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  AudioManager::Initialize();
  AudioManager::PlayMusic(MusicType::LV1Bg);
  auto* source = AudioManager::musicDict[MusicType::LV1Bg].get();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip()->name(), "first");  // the first entry's clip, on the later entry's source
  AudioManager::PlayMusic(MusicType::MainMenuBg);
  AudioManager::StopMusic(MusicType::MainMenuBg);
  AudioManager::PlaySound(SoundType::Sonar, 1);
  platform::Log::set_sink(nullptr);
  // One line for three calls: a tune without an entry is passed over in silence by play and stop,
  // while a missing sound is reported by its type's name.
  EXPECT_EQ(lines, (std::vector<std::string>{"Can not find the sound:Sonar"}));
  AssetManager::SetLoader(nullptr);
  for (int i = 0; i < 8; ++i) engine.step(1.0 / 60);
  for (auto* go : engine.all_objects()) EXPECT_NE(go->name(), "Sound");  // gone after 0.1 s
  // Puts the full catalogue back for the tests that run after this one in the same process.
  content::AssetCatalogue::install();
}

}  // namespace
