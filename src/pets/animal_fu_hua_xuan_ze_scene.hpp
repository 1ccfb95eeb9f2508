#pragma once
// The hatch and pick scene "AnimalFuHuaAndXuanZeScene". With a pet due in the adventure record it
// hatches it on the hatch panel (or shows the boss panel) and rewrites the record at once; then,
// or straight away, it lists the hatched pets as tiles, lets the player pick up to the profile's
// limit and loads the level of the mode that entered the scene.
#include <functional>
#include <string>
#include <vector>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "foundation/records/risk_playing_level_data_object.hpp"
#include "platform/core/object.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
class ScrollRect;
}
class AnimalXuanZeItem;
class AssetManager;
class DialogPanel;
class FuHuaEggbreak;

class AnimalFuHuaXuanZeScene : public BaseClass {
 public:
  platform::Ref<platform::Button> btnReturnBack;
  platform::Ref<platform::Button> btnEndPickAnimal;
  std::vector<platform::Ref<platform::GameObject>> itemList;
  platform::Ref<DialogPanel> theDialog;
  platform::Ref<platform::GameObject> introducePanel;
  const AssetManager* assetManager = nullptr;
  RiskPlayingLevelDataObject riskPlayingLevelDataObject;
  // One introduction picture per pet, in pet order (none for the boss and the bonus egg).
  std::vector<platform::SpritePtr> introSprites;
  platform::SpritePtr kdouIntroWithBKeAwardSprite;
  platform::SpritePtr use4AnimalsAtSameTimeTipSprite;
  platform::Ref<platform::ScrollRect> scrollRect;
  platform::Ref<platform::GameObject> bossAnimalPanel;
  platform::Ref<platform::Button> btnForEnterBossLevel;
  platform::Ref<platform::GameObject> fuhuaPanel;
  platform::Ref<platform::Button> btnFuHuaEndContinue;
  AnimailType currentNeedFuHuaAnimaLType = AnimailType::WoLiu;
  platform::Ref<platform::GameObject> bigRay;
  platform::Ref<FuHuaEggbreak> fuHuaEggbreak;
  platform::Ref<platform::Image> imgTipForHowManyAnimalsCanUse;
  GameMode enterAnimalXuanZeSceneGameMode = GameMode::Risk;

  static constexpr float kInterstitialAfterSeconds = 0.3f;
  static constexpr float kBigRayDegreesPerFrame = -0.65f;
  static constexpr int kHatchedPictureSortingOrder = 32766;
  static constexpr float kHatchedPictureScale = 150;
  static constexpr float kHatchedPictureFadeSeconds = 0.25f;
  static constexpr int kTadpoleShellAward = 5000;
  // Above this many listed tiles the first run scrolls to the newest.
  static constexpr int kScrollToEndAfterTiles = 14;
  static constexpr const char* kAllPetsDetail = "!STEP KCOLNU LLA KCIP TUOHTIW EUNITNOC OT TNAW UOY ERUS UOY ERA";
  static constexpr const char* kSelectMoreTitle = "STEP EROM TCELES";

  // The ad wrapper installs these; without them no interstitial is asked for.
  static inline std::function<bool()> isInterstitialADLoaded;
  static inline std::function<void()> displayInterstitialAd;

  // The tile name under "ScrollView/Content/"; empty for a kind without a tile.
  static std::string TileNameOf(AnimailType type);
  // Whether the kind is a pet of the game (has a tile): 0..19 and 21..24.
  static bool HasTile(AnimailType type);

  AnimalXuanZeItem* GetTheItemByType(AnimailType type);
  platform::SpritePtr GetIntroSpriteByType(AnimailType type) const;
  int GetSelectedAnimalCount() const;
  void MakeNotSelectedItemDisable(bool disable);
  void SavePickedAnimalsDataToLocal();
  void LoadNextScene();
  void EnableContinueBtn(bool enable);

  void OnReturnBackButtonClick();
  void OnEndPickAnimalButtonClick();
  void OnEnterBossLevelBtnClick();
  void OnFuHuaEndContinueBtnClick();
  void OnIntroducePanelDidTouch();
  void OnDialogYesButtonClick();
  void OnAnimalXuanZeItemDidPress(platform::GameObject* tile);
  void OnItemIntroduceInfoButtonPress(AnimailType type);
  void OnFuHuaEggBreakAnimationDidFinised();

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  // Its own start-up: no swim area.
  void on_start() override;
  void on_update() override;

 private:
  void Hatch();
  // Appends a tile to the list and shows it out, once.
  void ListTile(AnimalXuanZeItem& tile);
  bool IsListed(const platform::GameObject& tile) const;
  platform::Button* bind(const char* path, void (AnimalFuHuaXuanZeScene::*handler)());
  std::vector<const platform::GameObject*> subscribed_;
};
