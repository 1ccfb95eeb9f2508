#pragma once
// The controller of every playing level scene, on the scene object "GameManager". It keeps the
// tank's objects in lists for the life of the scene, reuses the oldest inactive one of a kind,
// answers the tank's nearest-object questions and turns taps into food, coin pick-ups, pet
// actions or weapon hits. Mode controllers and level classes derive from it and override the
// hooks below.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/text.hpp"
#include "foundation/records/animal_data_dict.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "foundation/records/xni_fish_config_item_info.hpp"
#include "foundation/records/risk_playing_level_data_object.hpp"
#include "foundation/records/sjian_mode_playing_level_data_object.hpp"
#include "foundation/records/tzhan_md_playing_level_data_object.hpp"
#include "foundation/records/xni_fish_emporium_data.hpp"
#include "foundation/records/xni_purchased_fish_data.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_type.hpp"
#include "tank/fish/zj_fish_type.hpp"
#include "tank/pickups/jing_bi_type.hpp"
#include "tank/pickups/shi_wu_type.hpp"
#include "foundation/sound_type.hpp"
#include "level/the_last_alive_fish_info.hpp"
#include "pets/pet_host.hpp"

class LeftVMenuBar;
class TotalMoney;
class ShiWu;
class AssetManager;
class BKe;
class BKeManager;
struct BottomPromptInfo;
struct TheLastAliveFishInfo;
class ZJFish;
class JLFish;
class JLAlien;
class JLAnimal;
enum class XNIMenuType;

// Aliens reach the controller through AlienHost, pets through PetHost; fish through the adapter
// GameManagerFishTank.
class GameManager : public BaseClass, public AlienHost, public PetHost {
 public:
  using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

  // Taps count strictly inside availableSwimArea (the free tank right of the shop bar, below
  // the top bar).

  GameMode gameMode = GameMode::Risk;
  std::shared_ptr<GameManagerDataObject> gameManagerDataObject;
  ObjectList shiwuList, zjFishList, fourLeggedFishList, twoTongsFishList, xniTYouFishList, jingbiList;
  platform::Ref<BKeManager> bkeManager;
  ObjectList weaponHitList, alienList;
  platform::Ref<platform::GameObject> alienLongBone;
  ObjectList fishBloodList, guidedBombList, energyBalList;
  ObjectList pickedAnimalList;
  std::vector<platform::Vec2> alienComeOutPositionList;
  const AssetManager* assetManager = nullptr;
  platform::Ref<LeftVMenuBar> menuBar;
  platform::Ref<platform::GameObject> xniMenuBar;
  platform::Ref<TotalMoney> theMoney;
  platform::Ref<platform::GameObject> pausePanel, gameoverPanel;
  int showAlienTimerCount = 0;
  bool isAlienWillComeAfter4Seconds = false;
  int alienCountThisTime = 1;
  bool isLevelPassThrough = false;
  bool isLevelFail = false;
  bool isBuyYaoShuiMenuDidClick = false;
  bool isBossLevelSucceed = false;
  platform::Ref<platform::GameObject> endBossLevelTipOb;
  bool isBossKilled = false;
  static constexpr float kBossGameOverAfterSeconds = 0.3f;
  std::shared_ptr<RiskPlayingLevelDataObject> riskPlayingLevelDataObject;
  std::shared_ptr<SJianModePlayingLevelDataObject> sjianModePlayingLevelDataOb;
  std::shared_ptr<TZhanMDPlayingLevelDataObject> tzhanMDPlayingLevelDataOb;
  int tzhanMDTimeCount = 0;
  platform::Ref<platform::GameObject> dialogPanel;
  TimerId keepDataEnumerator = 0;
  std::vector<std::shared_ptr<BottomPromptInfo>> bottomPrompts;
  platform::Ref<platform::Image> bottomPromptImage;
  platform::Ref<platform::Text> totalBKeValueTxt;
  platform::Ref<platform::GameObject> kDouBShengPanel;
  platform::Ref<platform::GameObject> theAnimalFromKDouBSheng;
  bool isKDouBShenging = false;
  ObjectList animalBZiThatFromZJFishList;
  bool isAlienScaredAwayByAnimalBZi = false;
  float DOUBLE_CLICK_TIME = 0.25f;
  float lastClickTime = 0;
  std::string lastClickColliderTag;
  TimerId singleTouchOnAnimalWait = 0;
  ObjectList qiuList;
  int sjianModeTimeInSecond = 0;
  platform::Ref<platform::GameObject> feedPanel;
  std::shared_ptr<XNiFishEmporiumData> emporiumData;
  std::vector<std::string> xniHiddenZJFishDataList, xniHiddenTwoTongsFishDataList, xniHiddenFourLeggedFishDataList,
      xniHiddenTYouFishesDataList;
  platform::Ref<platform::GameObject> theStore;
  platform::Ref<platform::GameObject> revivePanel;
  platform::Ref<platform::Button> btnStore;
  std::shared_ptr<TheLastAliveFishInfo> theLastAliveFishInfo = std::make_shared<TheLastAliveFishInfo>();
  int reviveLevelTimes = 0;
  bool isTouchingDown = false;
  platform::Ref<platform::GameObject> noNetworkTipPanel;
  bool isReviveing = false;

  // --- hooks the mode and level classes override (the start-up hook is on_start)
  virtual void OnDialogNewGameConfirmButtonClick();
  virtual int GetSJianModeLevelTime() { return 300; }
  virtual void OnXNiMenuBarItemClick(XNIMenuType /*menuType*/) {}
  LevelType GetLevelType() const override { return LevelType::LV1; }
  virtual AnimailType GetThisLevelFuHuaAnimal() const;
  virtual void ShowAlien(bool alienComeOutAtOnce);
  virtual void OnGMShiWuTypeDidSucceed() {}
  virtual void OnGMXiaoSRYDidSucceed() {}
  virtual void OnGMFourLeggedFishDidSucceed() {}
  virtual void OnGMTwoTongsFishDidSucceed() {}
  virtual void OnGMBigHeadFishDidSucceed() {}
  virtual void OnSJianModeGMRandomAnimalDidSucceed();
  // The hatched pets not yet in the tank, that the time mode's random pet draws from.
  std::vector<AnimailType> ObtainRandomAnimalCandidates() const;
  virtual void LoadFuHuaAnimalScene(AnimailType theFuHuaAnimalType);
  virtual void EndBossLevel() {}
  void DisplayAllRequiredMenuButtons() override {}
  // The shared shop reveals of a grow-up (and the first-run pointers), then the grown fish.
  virtual void OnZJFishGrowUpEvent(ZJFishType newtype, platform::Vec2 pos, Direction direction, int leftCountTimer,
                                   int generateJingBiTimeCountTmp, platform::Vec2 nextPos, int sortingOrder,
                                   int timercounForChildBirth, bool isXNiLevelFish,
                                   const XNiPurchasedFishData* xnifishData);
  virtual void OnZJFishIsStarveState() {}
  virtual std::string GetLevelInfoString() { return ""; }
  virtual void PreNameCooookieFishDropShiWu(ZJFish& /*coookiesFish*/) {}

  // --- start-up and screen helpers
  // The start-up every level runs; mode controllers set gameMode first.
  void CommonStartUp();
  bool IsTouchOnButton() const;
  void SingleTouchOnAnimal(platform::GameObject& pet);
  // The single-tap action of the oyster, the flash fish and the boxing pet, by the pet's tag.
  void TouchPetByTag(platform::GameObject& pet);
  // The tadpole's transformation panel; the tank goes on behind it.
  void DisplayKDouBShengPanel();
  void DisplayAnimalRecharingTip(platform::Vec2 pos);
  void DisplayEndBossLevelTip();
  void RefreshTotalBKeValueText();
  void OnBtnStoreClick();
  void DisplayWholeButtomBubbleParticle();
  void AdjustTopRightUILayout();


  // ======== waves, prompts and the level's flow (game_manager_waves/_prompts/_flow.cpp)
  // --- alien waves and music
  TimerId alienTickTimer = 0;
  // The 1 s tick: counts alien-free seconds and calls ShowAlien at every period-th.
  void StartAlienTick();
  void AlienTick();
  struct AlienTickState {
    LevelType level = LevelType::LV2;
    bool isBossKilled = false;
  static constexpr float kBossGameOverAfterSeconds = 0.3f;
    bool isAlienScaredAwayByAnimalBZi = false;
    bool alienExceptBossAlive = false;
    bool xniPortalOwnedAndShown = false;  // aquarium: upgrade step 2 or more and not hidden
  };
  // Whether this second counts (the rest of the tick is the count and the period).
  static bool AlienTickCounts(const AlienTickState& s);
  static int AlienTickPeriod(LevelType level) { return level == LevelType::LVBoss ? 9 : 67; }
  void InitAlienComeOutPosition(int cnt);
  void DisplayRadarForAlien();
  void TheAlienDidDead(JLAlien& alien) override;
  void LongBonesAlienDidDead() override;
  // The music at the start of a level other than the boss level and the aquarium.
  void ChooseLevelStartMusic();
  // A wave resumed from the record starts the alien music when its first alien comes.
  bool isResumedWaveAwaitingMusic = false;
  void PlayMusicOfAResumedWave();
  // The level music of a level type; none for the boss level, BigNone and the aquarium.
  static bool LevelBgMusicFor(LevelType level, MusicType& out);
  void PlayLevelBgMusic();
  void StopLevelBgMusic();
  void PauseLevelBgMusic();
  void PlayAlienExistBgMusic();
  void StopAlienExistBgMusic();
  void PauseAlienExistBgMusic();

  // --- prompts
  void ShowBottomPromptAtOnceByType(BottomPromptType type);
  void AddBottomPromptToList(BottomPromptType type);
  void StartDisplayBottomPromptTimer();
  void ShowMenuPrompt(MenuPromptType type);
  void HideMenuPrompt();
  int GetBottomPrompInfoCountInList(BottomPromptType type) const;
  // This level's entry of that type: a copy of the catalogue's, made on first use, so that the
  // shown marks start afresh in every level scene. None when the catalogue has no such entry.
  std::shared_ptr<BottomPromptInfo> GetBottomPromptInfo(BottomPromptType type);
  bool IsBottomPromptOnScreen() const;
  void DisplayBottomPromptPicture(const BottomPromptInfo& info);
  TimerId bottomPromptTimer = 0;
  TimerId bottomPromptHideTimer = 0;
  std::vector<std::shared_ptr<BottomPromptInfo>> levelBottomPromptInfos;

  // --- level flow: failure, revive, restart, completion and pause
  // Completion, once per scene however often its trigger fires; then the level's own steps
  // (OnLevelComplete, slot 20).
  void LevelComplete();
  // Notes the fish that is alone alive, if one is; returns how many are alive, counted up to 2.
  int InitTheLastAliveFishInfo();
  void DisplayRevivePanel();
  void ReviveTheLastDeadFish();
  void ResetDataAndDisplayGameOverPanel(float delayshowpaneltime);
  void DisplayGameOverPanel();
  void RestartThisLevel();
  void OnBtnPauseClick();
  void OnPausePanelContinueButtonClick();
  void OnPausePanelRestartButtonClick();
  void OnPausePanelReturnToMainMenuButtonClick();
  void OnPausePanelNewGameButtonClick();
  void OnDialogRestartThisLevelConfirmButtonClick();
  void OnGameOverPanelRestartBtnClick();
  void OnGameOverPanelReturnToMainMenuBtnClick();
  // While ads are shown, one probe 6 to 11 s into the level; without a connection the tank is
  // saved and the no-network panel holds the level.
  void StartCheckNetwork();
  void DisplayNoNetworkTipPanel();
  // Start-up steps 7, 8 and 10: the panels' events, and a rewarded video made ready.
  void BindLevelFlowPanels();
  // Clears the mode's record (with the picked pets when asked) and closes it: no later save of
  // this scene writes the tank back.
  void ClearGameManagerData(bool clearPickedAnimalData);
  void StoreModeProgressRecord();
  // False once the level has ended and its record was cleared: the save writes nothing then.
  bool CanKeepGameManagerData() const { return !isLevelRecordClosed; }
  bool isNewGameButtonBound = false;
  bool isLevelComplete = false;
  bool isLevelRecordClosed = false;
  TimerId reviveingTimer = 0;
  // ======== end of waves, prompts and the level's flow

  // --- the tank's lists: creation, reuse of the oldest inactive object of a kind, counts
  platform::GameObject* CreateZJFish(ZJFishType type, platform::Vec2 pos, Direction thedirect, bool isNeedDropFromTop,
                                     bool isfromgrowup, int leftcounttimerGrowUp, int generateJingBiTimerCount,
                                     platform::Vec2 targetposFromGrowUp, int sortingOrderFromGrowUp,
                                     int timercountForChildBirth, bool isXNiFish,
                                     const XNiPurchasedFishData* xniFishData) override;
  platform::GameObject* CreateFourLeggedFish(bool isNeedDrop);
  platform::GameObject* MakeTwoTongsFish(bool isNeedFallFromTop);
  platform::GameObject* CreateXNiTYouFish(XNiFishType type);
  void CreateShiWu(ShiWuType type, platform::Vec2 pos, bool isMakeFromSavedData);
  platform::GameObject* CreateJingBi(JingBiType type, platform::Vec2 pos, int sortingorder, bool iscancollect) override;
  void ShowFishBlood(platform::Vec2 pos) override;
  platform::GameObject* ShowAlienDieQiPao(platform::Vec2 pos, int sortingOrder) override;
  void ShowWeaponHitBy(WQLevel wqLevel, platform::Vec2 pos);
  static int GetWeaponHitType(WQLevel wqLevel);
  static float GetPitchValueBy(WQLevel wqLevel);
  void ShowBlueAlien(platform::Vec2 pos);
  void ShowYellowAlien(platform::Vec2 pos);
  void ShowPangZiAlien(platform::Vec2 pos);
  void ShowMissleCar(platform::Vec2 pos);
  void ShowEgihtClawFish(platform::Vec2 pos);
  void ShowStoneMan(platform::Vec2 pos);
  void ShowBossAlien(platform::Vec2 pos);
  void ShowSmallBlueAlien(platform::Vec2 pos) override;
  void ShowLongBoneAlien(platform::Vec2 pos);
  platform::GameObject* DisplayAnimal(AnimailType type, bool iscomeKDBS);
  void CollectTheBke(BKe& bke) override;

  int ObtainAliveFishCount() const override;
  int GetActiveFoodCount() const;
  int GetActiveShiWuCountForXNiLevel() const;
  int GetCurrentAlienCount() const override;
  bool IsAlienExist() const override;
  bool IsAlienExistExceptPangzi() const;
  bool IsAlienExistExceptBoss() const;
  bool IsHasBossAlien() const;
  bool IsHasSurviveAnimal() const;
  bool IsHasAnimalTortoiseExist() const { return IsPetPresent(AnimailType::Tortoise); }
  bool IsHasAnimalLampFish() const;
  // The first picked lamp fish, else the tadpole-made one; none while a change is made. Every
  // fish asks each frame, and most tanks have none.
  platform::GameObject* ObtainAnimalLampFish() const {
    return IsPetPresent(AnimailType::LampFish) ? FindAnimalLampFish() : nullptr;
  }
  // A picked pet of the kind, dead or alive, shown or not; or the tadpole-made pet once its change
  // is done. Asked by every fish and falling coin each frame: the usual answer comes from the
  // frame's picked kinds without a call.
  bool IsPetPresent(AnimailType type) const {
    if (IsAnimalPicked(type)) return true;
    return !isKDouBShenging && theAnimalFromKDouBSheng && MadePetIs(type);
  }
  int GetSurvivingAnimalCount() const;
  bool IsAnimalPicked(AnimailType type) const {
    const PickedKinds& k = pickedKinds_;
    if (!k.valid || k.size != pickedAnimalList.size() || k.frame != platform::Time::frame_count()) RecountPickedKinds();
    const int want = static_cast<int>(type);
    if (want >= 0 && want < 64 && !k.unusual) return (k.mask >> want) & 1u;
    return IsAnimalPickedByScan(want);
  }
  platform::GameObject* ObtainKDouFromPickedAnimalList() const;

  // --- nearest queries: none or Global::NO_POSITION when nothing qualifies
  ShiWu* ObtainClosestShiwu(platform::Vec2 needSWPosition, bool isForAlienObtainShiWu, bool isExoticFood,
                            ShiWuType needExoticShiWyType) const override;
  ZJFish* ObtainClosestFishForEated(platform::Vec2 fishpos, ZJFishType targetEatFishType) const;
  platform::GameObject* ObtainShortestGolderBug(platform::Vec2 frompos) const;
  platform::Vec2 ObtainShortestDistanceOfLitterZJFishPositon(platform::Vec2 fromPos) const;
  platform::Vec2 GetShortestDistanceOfXingXingPosition(platform::Vec2 pos) const;
  platform::Vec2 ObtainShortestDistanceOfExoticShiWu(platform::Vec2 fishPos, ShiWuType exoticShiwuType) const;
  platform::Vec2 ObtainShortestDistanceLitterZJFish(platform::Vec2 fromPos) const override;
  platform::Vec2 ObtainShortestDistanceDeadFish(platform::Vec2 fromPos) const override;
  platform::Vec2 ObtainShortestDistanceOfJingBiPosition(platform::Vec2 fromPosition) const override;
  platform::Vec2 ObtainZuiJingDistanceOfBKePosition(platform::Vec2 fromPosition) const override;
  platform::Vec2 GetClosestPositonOfSomethingToEatForAlien(platform::Vec2 alienPos) override;
  platform::Vec2 ObtainNearestEatablesForPangZiAlien(platform::Vec2 pangziPos);
  std::vector<platform::GameObject*> ObtainAnimalsForGuideBomb() const;
  std::vector<platform::GameObject*> ObtainFishesForGuideBomb() const;
  platform::GameObject* GetTargetAnimalObjectForGuideBombByType(AnimailType type) const;
  // The fish of the three fish lists whose uniqueIDString matches, alive or not, active or not.
  platform::GameObject* GetFishObjectByUniqueID(const std::string& uniqueString) const;
  platform::GameObject* GetAlienObjectByUniqueIDAndType(AlienType type, const std::string& uniqueID) const;
  static platform::GameObject* GetOneRandomAlienExceptLongBones(const ObjectList& list);
  static bool IsNoPosition(platform::Vec2 p);

  // --- what the aliens ask besides
  bool IsHasAnimalWhiteHaiTun() const override;
  bool IsReviveing() const override { return isReviveing; }
  WQLevel GetCurrentWQLevel() const override;
  // Every missile and energy ball an alien fires is listed, saved and restored with the tank.
  bool IsGuidedBombListEmpty() const override { return guidedBombList.empty(); }
  void AddToGuidedBombList(platform::GameObject& bomb) override;
  void AddToEnergyBallList(platform::GameObject& ball) override;
  void ShowStopShootingEightClawAlienPrompt() override;

  // ======== tank-wide pet powers (game_manager_pets.cpp)
  const ObjectList& ObtainAlienList() const override { return alienList; }
  platform::GameObject* ObtainAlienLongBone() const override { return alienLongBone.get(); }
  const ObjectList& ObtainJingBiList() const override { return jingbiList; }
  const ObjectList& ObtainZJFishList() const override { return zjFishList; }
  void AnimalXKLFireQiu(platform::Vec2 pos) override;
  void BShengAnimalHitByQuanTou() override;
  void AnimalWhalePullLittleAndMiddleZJFishesToMouth(platform::Vec2 whalePos) override;
  bool IsHasLitterOrMediumZJFishThatNotSafeKeepedByAnimalWhale() const override;
  void SetFreeAllFishesSafeKeepedByAnimalWhale(platform::Vec2 pos) override;
  bool IsAnimalWhaleExistThatFromPicked() const override;
  void AnimalFlashFishLightingToLevel() override;
  void ZJFishesDropJingBiDueToAnimalBeautyFishChanGe() override;
  int ObtainAnimalSeaHorseNeedSpitFoodCount() const override;
  void SeaHorseTuChuShiWu(Direction direction, platform::Vec2 beginPos) override;
  // The tadpole turns into the chosen pet, or back (KDou); the panel's choice.
  void OnKDouBShengPanelDidSelectItem(AnimailType type);
  void ZJFishChangeToAnimalBZiBecauseTouchedBTi(ZJFish& fish);
  void AnimalBZiSneezeToShakeScreen();
  bool IsAnimalBZiScareAwayTheAlien();
  // Every sneezing pet: made from fish, picked, and the tadpole-made one once its change is done.
  std::vector<JLAnimal*> SneezingPets() const;
  // The eighteen pets WoLiu..RedShark become the picks and are placed.
  void DisplayAllAnimalsExceptAnimalRelifeFish();
  void AnimalKilledByAlienInBossLevel(platform::GameObject& animal) override;
  // A pet of the catalogue, made but not listed.
  JLAnimal* CreateAnimal(AnimailType type) const;
  // The catalogue's index of a pet kind (the boss has none), or -1.
  static int AnimalTemplateIndexOf(AnimailType type);
  // ======== end of the tank-wide pet powers

  // --- taps
  // What a tap does, from what lies under it and the state of the tank.
  enum class TapAction {
    None,
    CollectCoin,
    ZhengZhuBeiDidTouch,
    DestroyGuidedBomb,
    TouchEnergyBall,
    FlashFishTouched,
    FireQuanTou,
    StartSingleTapWait,
    OpenTransformationPanel,
    ShowRechargingTip,
    CancelWaitAndOpenPanel,
  };
  struct TapContext {
    bool hitCollider = false;
    std::string_view tag;
    bool isDoubleTap = false;
    bool petIsTadpoleMade = false;  // `isComeKDouBSheng` of the pet hit
    bool petIsKDou = false;
    float petRecharge = 1;          // `kdouBShengProgressBarValue` of a tadpole-made pet
    bool alienExceptPangziAlive = false;
    bool isBossLevel = false;
  };
  struct TapOutcome {
    TapAction action = TapAction::None;
    bool weaponHit = false;
    bool dropFood = false;
  };
  static TapOutcome DecideTap(const TapContext& c);
  // The tap at a world point strictly inside the swim area.
  void DispatchTap(platform::Vec2 p);

  // ======== level record: save and restore (game_manager_save.cpp)
  // The restore at start-up: the mode's stored record, or a fresh one when none reads.
  void InitGameManagerDataFromSavedData();
  // Writes the whole tank now. KeepAllData writes it unless the level has failed.
  void KeepGameManagerData();
  void KeepAllData();
  // Saves at once and then every 6 s of game time, for the life of the scene.
  void StartKeepDataTimer();
  void StopKeepDataTimer();
  // The record's saved entry of a picked pet, or none.
  virtual const AnimalDataDict* GetAnimalSavedDataDict(AnimailType type) const;
  // The fish list's hide and sell choices; empty outside the virtual aquarium.
  std::vector<XNiFishConfigItemInfo> ObtainXNiFishesConfigItemInfoList() const;

  std::string ObtainZJFishesSaveData() const;
  std::string ObtainShiWuSaveData() const;
  std::string ObtainJingBiSaveData() const;
  std::string ObtainTwoTongsFishesData() const;
  std::string ObtainFourLeggedFishesData() const;
  std::string ObtainAliensExceptLongBoneData() const;
  std::string ObtainLongBoneAlienData() const;
  std::string ObtainGuidedBombsData() const;
  std::string ObtainEnergyBallsData() const;
  std::string ObtainAllXNiFishesSaveData() const;
  std::string GetPickedAnimalSaveData() const;
  std::string GetAnimalThatFromKDouBShengSavedData() const;
  std::string GetAllBZiAnimalsSaveDataThatFomZJFishChange() const;
  std::string ObtainAllQiuDataString() const;
  void CheckAllFishesGuideBombLocker(const std::string& guideBombs, const std::string& energyBalls);

  void MakeZJFishesFromSavedData(const std::string& text);
  void MakeShiWuFromSavedData(const std::string& text);
  void MakeJingBiFromSavedData(const std::string& text);
  void MakeTwoTongsFishesFromSavedData(const std::string& text);
  void MakeFourLeggedFishFromSavedData(const std::string& text);
  void MakeAliensExceptLongBonesFromSavedData(const std::string& text);
  void MakeLongBonesAlienFromSavedData(const std::string& text);
  void MakeXNiTYouFishesFromSavedData(const std::string& text);
  void MakeGuidedBombFromSavedData(const std::string& text);
  void MakeEnergyBallFromSavedData(const std::string& text);
  void ShowPickedAnimals();
  void ShowTheAnimalThatFromKDouBSheng(const std::string& text);
  void DisplayAllAnimalBZiThatFromZJFishChange(const std::string& text);
  void MakeAllQiuFromSavedData(const std::string& text);

  // Saved entries of kinds the game cannot place yet (no class or no template): they go back
  // into every save as they were read, so nothing stored is lost until their kind can be made.
  struct UnplacedSavedData {
    std::vector<std::string> twoTongsFishes, fourLeggedFishes, aliens, xniTYouFishes, pickedAnimals, animalBZi;
    std::string longBoneAlien, animalFromKDouBSheng, allBKe;
  };
  UnplacedSavedData unplacedSavedData;
  // ======== end of the level record

  // "playing", "failed", "passed" or "won"; the dump shows it with the money and the mode.
  const char* LevelStateName() const;
  void describe(platform::DumpFields& out) const override;

 protected:
  void on_start() override;
  void on_update() override;
  void on_destroyed() override;

  // Slot 20: the level's completion steps; LevelComplete runs it once.
  virtual void OnLevelComplete();

 private:
  void LevelFrameWork();
  bool InsideSwimArea(platform::Vec2 p) const;
  platform::Vec2 PointerWorld() const;
  void CollectCoinUnderFinger(platform::GameObject& coin);
  ShiWuType FoodTypeForTap();
  // Creates an alien template of the catalogue's list at pos.
  platform::GameObject* ShowAlienFromTemplate(int index, platform::Vec2 pos, bool listIt);
  bool LongBoneAlive() const;
  platform::GameObject* CreateFloorFish(ObjectList& list, int templateIndex, bool needDrop);
  const AssetManager& Catalogue() const;
  void OnNoFishAlive();
  // Alive fish counted up to limit: the frame only needs to know none, one or more.
  int CountAliveFish(int limit) const;
  void RememberTheLastAliveFish();

  // The pet kinds in pickedAnimalList, worked out once a frame (and again when the list changes
  // size), since every fish and falling coin asks each frame: within a frame the list only
  // grows, and a pet whose object is destroyed leaves it at the end of the frame.
  struct PickedKinds {
    bool valid = false;
    std::uint64_t frame = 0;
    std::size_t size = 0;
    std::uint64_t mask = 0;  // bit k: kind k is there
    bool unusual = false;    // a kind outside 0..63: asked the slow way
  };
  mutable PickedKinds pickedKinds_;
  [[gnu::noinline]] void RecountPickedKinds() const;
  [[gnu::noinline]] bool IsAnimalPickedByScan(int kind) const;
  // The tadpole-made pet is of the kind.
  bool MadePetIs(AnimailType type) const;
  platform::GameObject* FindAnimalLampFish() const;
};
