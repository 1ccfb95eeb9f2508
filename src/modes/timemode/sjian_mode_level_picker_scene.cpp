/*
 * Turns the saved time-mode record into four open or locked entries, and stores the player's pick
 * for the scenes that follow. on_start reads the record once and passes one flag per entry to
 * SetBigLevelModeEneble, which also wires the enter button. The chosen level is not handed to the
 * next scene directly: EnterButtonClick saves it, so the saving has to come before load_scene.
 */
#include "modes/timemode/sjian_mode_level_picker_scene.hpp"

#include <string>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/ui/button.hpp"

void SJianModeLevelPickerScene::on_start() {
  const SJianModePlayingLevelDataObject record = DataManager::ObtainSJianModeDataObject();
  const bool open[4] = {record.isLevel1TGuang, record.isLevel2TGuang, record.isLevel3TGuang, record.isLevel4TGuang};
  for (int k = 0; k < 4; ++k)
    SetBigLevelModeEneble(static_cast<LevelType>(static_cast<int>(LevelType::BigLV1) + k), open[k]);
  AudioManager::PlayMusic(MusicType::MainMenuBg);
  if (platform::GameObject* b = game_object().find("BtnReturn"))
    if (auto* button = b->get_component<platform::Button>()) button->on_click.add_listener([this] { OnBtnReturnClick(); });
}

void SJianModeLevelPickerScene::SetBigLevelModeEneble(LevelType level, bool enable) {
  // Entry names count from 1: BigLV1 gives Items/item1, BigLV1 + 3 gives Items/item4, and other
  // levels are ignored.
  const int k = static_cast<int>(level) - static_cast<int>(LevelType::BigLV1) + 1;
  if (k < 1 || k > 4) return;
  platform::GameObject* item = game_object().find("Items/item" + std::to_string(k));
  if (!item) return;
  auto show = [item](const char* name, bool on) {
    if (platform::GameObject* go = item->find(name)) go->set_active(on);
  };
  show("LevelBg", enable);
  show("BtnEnter", enable);
  show("BtnEnterDisable", !enable);
  show("LevelDisableTipsImg", !enable);
  // A locked entry gets its listener too; it is the inactive BtnEnter that keeps it from being
  // clicked.
  if (platform::GameObject* b = item->find("BtnEnter"))
    if (auto* button = b->get_component<platform::Button>())
      button->on_click.add_listener([this, level] { EnterButtonClick(level); });
}

void SJianModeLevelPickerScene::EnterButtonClick(LevelType level) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::Timekeeping);
  // The whole record is read, changed and written back, so that the open flags survive.
  SJianModePlayingLevelDataObject record = DataManager::ObtainSJianModeDataObject();
  record.playingSceneType = PlayingSceneType::ChooseAnimals;
  if (level >= LevelType::BigLV1 && level <= LevelType::BigLV4) record.currentPayingLevelType = level;
  DataManager::KeepSJianModeDataObject(record);
  platform::SceneManager::load_scene("Scenes/AnimalFuHuaAndXuanZeScene");
}

void SJianModeLevelPickerScene::OnBtnReturnClick() {
  platform::SceneManager::load_scene("MainScene");
  AudioManager::PlaySound(SoundType::BtnClick, 1);
}
