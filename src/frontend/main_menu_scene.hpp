#pragma once
// The main menu: the current profile, the adventure's caption and level, the profile's shells
// and the music and sound switches; the profile list, the guide and the shell store; and the
// four mode buttons, each routed by its mode's saved resume point, read at every press.
#include <functional>
#include <string>
#include <vector>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/animation/tween.hpp"
#include "platform/core/game_template.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class Text;
}
class AccountList;
class AddAccount;
class Store;

class MainMenuScene : public BaseClass {
 public:
  platform::Ref<platform::Button> btnMaoXianMode;
  platform::Ref<platform::Button> btnTimeMode;
  platform::Ref<platform::Button> btnTiaozhanMode;
  platform::Ref<platform::Button> btnVirtualMoshi;
  platform::Ref<Store> theStore;
  platform::Ref<platform::Text> bkeValue;
  platform::Ref<platform::Button> btnMusicOn;
  platform::Ref<platform::Button> btnMusicOff;
  platform::Ref<platform::Button> btnSoundOn;
  platform::Ref<platform::Button> btnSoundOff;
  platform::Ref<AddAccount> addAccountPanel;
  platform::Ref<AccountList> accountList;
  platform::Ref<platform::Text> currentAcountText;
  platform::Ref<platform::Text> levelInfoText;
  // The free-shells button: shown while a rewarded video is ready.
  platform::Ref<platform::Button> watchVideoToFreeGetBkeBtn;
  // The shell shower after a rewarded video: shells pop up over the dark panel and fly one by
  // one into the shell counter, which counts up with a rising chime.
  platform::Ref<platform::GameObject> blackBgForRewardBke;
  int bkeCount = 20;
  int bkeWorth = 25;
  platform::GameTemplate rewardBkeTemplate;  // set by the scene
  platform::Ref<platform::GameObject> bkeParent;
  std::vector<platform::Ref<platform::GameObject>> bkeList;
  platform::Tween bkeReactionTween;
  float soundPitch = 1;
  platform::Ref<platform::GameObject> targetBKeTransform;  // the counter's icon, where shells fly
  platform::Ref<platform::Text> bkeValueText;
  bool isRewardSucceed = false;

  static constexpr float kNarrowCanvasWidth = 1100;
  static constexpr float kDefaultMargin = 15;
  static constexpr const char* kGuideOneShotKey = "isGuideSceneGuoDuMode";

  // The typed name of the current profile; empty without one.
  static std::string GetCurrentAccountString();
  // The adventure's level label, turned for display.
  static std::string GetLevelNameByType(LevelType type);
  // The adventure button's caption for a record, turned for display.
  static std::string GetAdventureCaption(bool isBonusRun);

  void OnBtnMaoXianModeClick();
  void OnBtnTimeModeClick();
  void OnBtnTiaoZhanModeClick();
  void OnBtnXNiMDClick();
  void onBtnGuideClick();
  void onBtnStoreClick();
  void OnGMBkeBtnClick();
  void onDisplayAccountListBtnClick();
  void OnBtnMusicOnClick();
  void OnBtnMusicOffClick();
  void OnBtnSoundOnClick();
  void OnBtnSoundOffClick();
  void OnWatchVideoToFreeGetBKeBtnClick();
  void CheckIfRewardedAdCanShowTimer();
  // Starts the shower and returns; it runs on by itself on game time.
  void SpawnBeKe();
  void DisPlayAddAccountPanel();

 protected:
  void on_created() override;
  void on_start() override;
  void on_destroyed() override;

 private:
  void Display();
  // The labels that belong to the current profile.
  void RefreshProfileLabels();
  void RefreshBKeValue();
  void ShowSwitches();
  void CreateBottomBubbles();
  void AdjustLayout();
  void OpenStore();
  // Loads a scene; when it cannot be loaded the menu stays, with its music back if the press
  // had stopped it.
  void Route(const std::string& scene, bool stopsMenuMusic);
  platform::Button* bind(const char* path, void (MainMenuScene::*handler)());
  void SpawnOneBKe(int index);
  void MoveAllBKesTask();
  void MoveBKeTask(std::size_t index);
  void ReactToBKeValue(std::function<void()> then);
  void OnBKeArrived();
  std::vector<platform::Tween> growTweens_;
  int showerLeft_ = 0;
};
