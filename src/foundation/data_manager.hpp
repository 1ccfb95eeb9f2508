#pragma once
// The one gateway to the preference store. Profile-scoped keys are the current profile string
// followed by a suffix (the bare suffix while no profile is chosen); per-mode keys add the mode
// number. Clearing stores the empty text, which every reader takes as absent. Nothing is cached:
// every call reads or writes the store at once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/game_types.hpp"
#include "foundation/records/ad_transition_scene_data.hpp"
#include "foundation/records/risk_playing_level_data_object.hpp"
#include "foundation/records/sjian_mode_level_best_score.hpp"
#include "foundation/records/sjian_mode_playing_level_data_object.hpp"
#include "foundation/records/tzhan_md_level_best_time.hpp"
#include "foundation/records/tzhan_md_playing_level_data_object.hpp"
#include "foundation/records/xni_fish_emporium_data.hpp"
#include "foundation/records/xni_level_setting_data.hpp"

namespace platform {
class PrefStore;
}

class DataManager {
 public:
  // Key of a profile-scoped value.
  static std::string ProfileKey(std::string_view suffix);
  static std::string ModeKey(std::string_view suffix, GameMode mode);

  // --- device-wide
  static void KeepCurrentAccount(const std::string& account);
  static std::string ObtainCurrentAccount();
  static void KeepAccounts(const std::string& accounts);
  static std::string ObtainAccounts();
  static void ClearAccounts();
  static void KeepMusicConfigData(bool on);
  static bool ObtainMusicConfigData();
  static void KeepSoundConfigData(bool on);
  static bool ObtainSoundConfigData();
  static void KeepRemovedADData();
  static bool IsRemovedAD();
  static void SaveDidLoadGuideScene();
  static int IsLoadGuideScene();
  static void SetDidShowXNiClickStoreToBuyFishTip();
  static bool IsShowXNiClickStoreToBuyFishTip();
  static void SetStartupTimes(int n);
  static int GetStartupTimes();

  // --- profile-scoped
  static void SetBKeValue(int value);
  static void ChangeBeKeValueBy(int amount);
  static int GetBKeValue();

  static void KeepRiskPlayingLevelDataObject(const RiskPlayingLevelDataObject& record);
  static RiskPlayingLevelDataObject GetRiskPlayingLevelDataObject();

  static void KeepBKeAwardResultSceneData(const std::string& text);
  static std::string ObtainBKeAwardResultSceneData();

  static void KeepBKePickRoundSceneData(const std::string& text);
  static void ClearBKePickRoundSceneData();
  static std::string ObtainBKePickRoundSceneData();

  static void SetBossLevelPassNumberOfTimes(int n);
  static int GetBossLevelPassNumberOfTimes();
  static void SetBestSocreOfSurvivingAnimal(int n);
  static int GetBestSocreOfSurvivingAnimal();
  // The boss win whose award the result scene has paid, so that showing it again pays nothing.
  static void SetBossLevelAwardPaidTimes(int n);
  static int GetBossLevelAwardPaidTimes();

  static void SetMenuPromptDisplayedConfig(MenuPromptType type);
  static bool ObtainMenuPromptHasDisplayedConfig(MenuPromptType type);

  static void SetCurrentBonusPurchaseItemType(int type);
  static int GetCurrentBonusPurchaseItemType();
  static void SetHowManyAnimalCanUseAtSameTime(int n);
  static int GetHowManyAnimalCanUseAtSameTime();

  static void KeepSJianModeDataObject(const SJianModePlayingLevelDataObject& record);
  static SJianModePlayingLevelDataObject ObtainSJianModeDataObject();
  static void KeepSJianModeLevelBestScoreData(const SJianModeLevelBestScore& record);
  static SJianModeLevelBestScore ObtainSJianModeLevelBestScoreData();

  static void KeepTZhanMDDataObject(const TZhanMDPlayingLevelDataObject& record);
  static TZhanMDPlayingLevelDataObject ObtainTZhanMDDataObject();
  static void KeepTZhanLevelBestTimeInfo(const TZhanMDLevelBestTime& record);
  static TZhanMDLevelBestTime ObtainTZhanLevelBestTimeInfo();

  static void KeepUnlockStoriesData(const std::string& text);
  static std::string ObtainUnlockStoriesData();

  static void KeepXNiFishEmporiumData(const XNiFishEmporiumData& record);
  static void ClearXNiFishEmporiumData();
  static XNiFishEmporiumData ObtainXNiFishEmporiumData();

  static void KeepPurchasedXNiFishData(const std::string& text);
  static void ClearPurchasedXNiFishData();
  static std::string ObtainPurchasedXNiFishData();

  static void KeepXniFishesSettingInConfigSceneData(const std::string& text);
  static std::string ObtainXniFishesSettingInConfigSceneData();

  static void KeepXNiLevelSettingData(const XNiLevelSettingData& record);
  static XNiLevelSettingData ObtainXNiLevelSettingData();

  static void KeepADTransitionSceneNextSceneData(const AdTransitionSceneData& record);
  static std::optional<AdTransitionSceneData> ObtainADTransitionSceneNextSceneData();

  static void KeepHasFuHuaAnimalsList(const std::string& text);
  static std::string ObtainHasFuHuaAnimalsList();

  static void KeepPickedAnimalsData(GameMode mode, const std::string& text);
  static std::string ObtainPickedAnimalsData(GameMode mode);

  static void KeepEnterAnimalXuanZeSceneGameMode(GameMode mode);
  static GameMode ObtainEnterAnimalXuanZeSceneGameMode();

  static void SetEnterStorySceneNeedUnlockRandomIndex(int n);
  static int GetEnterStorySceneNeedUnlockRandomIndex();

  static void KeepGameManagerData(GameMode mode, const std::string& text);
  static void ClearGameManagerData(GameMode mode);
  static std::string ObtainGameManagerData(GameMode mode);

 private:
  static platform::PrefStore& store();
};
