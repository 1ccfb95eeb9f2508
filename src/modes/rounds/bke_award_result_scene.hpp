#pragma once
// The result scene "BonusResultScene" after a shell bonus round, a later boss win, a time-mode
// level or a challenge level: it shows that game's numbers, counts up and pays the shells not
// yet paid, offers one item of the shell shop at a time and leads on to the mode's next scene.
#include <functional>
#include <optional>
#include <string>

#include "foundation/base_class.hpp"
#include "foundation/records/bke_award_result_scene_data.hpp"
#include "platform/core/object.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}
class AssetManager;
class DialogPanel;
class Store;
class UITextNumberCountUpdater;

enum class BonusPurchaseItemType : int {
  AnimalDXiang = 0,
  AnimalBZi = 1,
  AnimalXKL = 2,
  AnimalQEi = 3,
  FourAnimalsAtSameTime = 4,
  SevenAnimalsAtSameTime = 5,
  Trophy = 6,
};

class BKeAwardResultScene : public BaseClass {
 public:
  const AssetManager* assetManager = nullptr;
  platform::Ref<platform::Text> totalBKeValueText;
  platform::Ref<UITextNumberCountUpdater> totalBKeValueUpdater;
  platform::Ref<platform::Button> btnReturnMainMenu;
  platform::Ref<platform::Image> topTitleImage;
  platform::SpritePtr bonusResSprite, tzhanResultSprite, timeResSprite;
  platform::SpritePtr notEnoughBKeImageSprite, keepPlayToEarnImageSprite;
  platform::SpritePtr querenGoumaiAnimalTitleImgSprite, querenGoumaiAnimalDetailImgSprite;
  platform::Ref<DialogPanel> dialogPanel;
  // None when no result is stored.
  std::optional<BKeAwardResultSceneData> sceneData;
  int currentPurchaseType = 0;
  platform::Ref<platform::GameObject> buyItemObject;
  platform::Ref<platform::GameObject> rayParticleBehindEgg;
  platform::Ref<platform::Button> btnContinue;
  platform::Ref<platform::Button> btnClickForStoryTime;
  platform::Ref<platform::Animator> jiDanAnimator;
  platform::Ref<platform::Button> btnStore;
  platform::Ref<Store> theStore;
  platform::Ref<platform::Text> bkeTotalValueText;

  static constexpr int kShellsPerBossWin = 5000;
  static constexpr int kItemCount = 7;
  static constexpr float kRoundCountDelay = 0.5f;
  static constexpr float kBossCountDelay = 1;
  static constexpr float kTimeCountDelay = 0.5f;
  static constexpr float kTZhanCountDelay = 0.55f;
  static constexpr float kIntroFadeSeconds = 0.45f;
  static constexpr float kIntroFadeDelay = 0.15f;

  static int GetPurchaseItemNeedBKeValueByType(int type);
  static AnimailType GetAnimalTypeByBonusPurchaseItemType(int type);
  // The item's object under "UI/LeftContentBg/SubCanvas/"; empty when nothing is offered.
  static std::string ItemObjectName(int type);
  // The shells a time game pays: 5% of its money, truncated.
  static int TimeModeAward(int money);
  // Grouped by thousands with ",".
  static std::string WithThousands(int n);

  static std::optional<BKeAwardResultSceneData> GetSceneData();
  static void ResetRiskPlayingLevelData();
  void DisplayResultInfoFromBKePickRound();
  void DisplayResultInfoFromBossLevelFinished();
  void DisplayResultInfoFromTimeMDFinished();
  void DisplayResultInfoFromTZhanMDFinished();
  void DisplayIntroduceAnimated();

  void OnBtnStoreClick();
  void OnBtnReturnToMainMenuClick();
  void OnBtnContinueClick();
  void OnBtnClickForStoryTimePress();
  void OnPurchaseButtonClick();
  void OnDialogConfirmPurchaseButtonClick();
  void OnAnimalEggBrokenAnimationDidFinished();

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;

 private:
  void CountLabelTo(const std::string& path, int value);
  void WriteTotal();
  platform::Button* bind(const char* path, void (BKeAwardResultScene::*handler)());
};
