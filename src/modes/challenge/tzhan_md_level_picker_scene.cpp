/*
 * Wires the picker's buttons at start and leads each click to its scene. Choosing a level does not
 * open it directly: the mode and the level are stored first, then the pet choice scene is loaded.
 * Buttons missing from the scene are skipped.
 */
#include "modes/challenge/tzhan_md_level_picker_scene.hpp"

#include <string>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/ui/button.hpp"

namespace {

// Gives null both for a missing object and for one without a Button, so callers need a single
// test.
platform::Button* button_at(platform::Engine& e, const std::string& path) {
  platform::GameObject* go = e.find(path);
  return go ? go->get_component<platform::Button>() : nullptr;
}

}  // namespace

void TZhanMDLevelPickerScene::on_start() {
  platform::Engine& e = game_object().engine();
  for (int k = 1; k <= 4; ++k)
    if (platform::Button* b = button_at(e, "Canvas/Items/item" + std::to_string(k) + "/BtnEnter")) {
      // Entry 1 gives BigLV1 and entry 3 gives BigLV1 + 2, that is BigLV3, which needs the four
      // enumerators to be consecutive. The value is captured by copy, so each listener keeps its
      // own level.
      const auto level = static_cast<LevelType>(static_cast<int>(LevelType::BigLV1) + k - 1);
      b->on_click.add_listener([this, level] { OnTZhanMDEnterBtnClick(level); });
    }
  if (platform::Button* b = button_at(e, "Canvas/BtnStories")) {
    b->on_click.add_listener([this] { OnBtnStoriesClick(); });
    // With no story unlocked the button is hidden, though its listener is already attached.
    if (DataManager::ObtainUnlockStoriesData().empty()) b->game_object().set_active(false);
  }
  if (platform::Button* b = button_at(e, "Canvas/BtnReturn")) b->on_click.add_listener([this] { OnBtnReturnClick(); });
  AudioManager::PlayMusic(MusicType::MainMenuBg);
}

void TZhanMDLevelPickerScene::OnTZhanMDEnterBtnClick(LevelType level) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::TZhan);
  TZhanMDPlayingLevelDataObject record = DataManager::ObtainTZhanMDDataObject();
  record.playingSceneType = PlayingSceneType::ChooseAnimals;
  // A level outside the four leaves the record's earlier level as it was; the scene change still
  // happens.
  if (level >= LevelType::BigLV1 && level <= LevelType::BigLV4) record.currentPayingLevelType = level;
  DataManager::KeepTZhanMDDataObject(record);
  platform::SceneManager::load_scene("Scenes/AnimalFuHuaAndXuanZeScene");
}

void TZhanMDLevelPickerScene::OnBtnReturnClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  platform::SceneManager::load_scene("MainScene");
}

void TZhanMDLevelPickerScene::OnBtnStoriesClick() {
  DataManager::SetEnterStorySceneNeedUnlockRandomIndex(0);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // Only the way to the stories stops the menu music; the other two leave it playing.
  AudioManager::StopMusic(MusicType::MainMenuBg);
  platform::SceneManager::load_scene("StroiesScene");
}
