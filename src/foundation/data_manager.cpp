/*
 * Keeps the player's settings and progress in one preference store, as numbers, plain text or JSON
 * records. Device-wide values use fixed keys, while the others pass through ProfileKey, which puts
 * the current account in front, so changing the account changes which profile the next call sees.
 * Nothing is cached: each call goes to the store, and an obtained record is a copy that has to be
 * kept again for a change to last. Key strings are the saved format, so renaming one leaves the
 * old value unread.
 */
#include "foundation/data_manager.hpp"

#include <memory>

#include "foundation/global.hpp"
#include "platform/core/engine.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/storage/record.hpp"

namespace {

// Reads a record stored as JSON; an absent, empty or unreadable text gives the fresh record,
// written back at once where the key table says so.
template <class T>
T obtain_record(const std::string& key, bool store_fresh, platform::PrefStore& store,
                const T& fresh = T{}) {
  // Absent and cleared records both read as empty text, which is why the Clear methods can simply
  // store an empty string.
  const std::string text = store.get_string(key, "");
  if (!text.empty()) {
    if (auto parsed = platform::parse_record<T>(text)) return *parsed;
  }
  // With store_fresh set, unreadable text is also replaced by the fresh record, so the old text is
  // gone after the first read.
  if (store_fresh) store.set_string(key, platform::write_record(fresh));
  return fresh;
}

// Indexed by the number of the MenuPromptType, so the order must follow that enum and the bound of
// 3 in menu_prompt_suffix must follow this list. The names become part of saved keys.
constexpr const char* kMenuPromptNames[] = {"GMZJFish", "GMJiDan", "UpgradeShiWu"};

}  // namespace

// The store is looked up on each call, so values go to whichever engine is current at that moment.
platform::PrefStore& DataManager::store() {
  if (auto* e = platform::Engine::current_or_null()) return e->prefs();
  // Without an engine (a tool or a test of pure code) values live in memory only.
  static platform::MemoryPrefStore fallback;
  // Being static, the fallback keeps its values between calls, but they are not carried over to an
  // engine created later.
  return fallback;
}

// The parts are joined without a separator: account "p1" and suffix "BossLevelPassTimesKey" give
// "p1BossLevelPassTimesKey". Until an account is kept, the key is the bare suffix.
std::string DataManager::ProfileKey(std::string_view suffix) {
  return ObtainCurrentAccount() + std::string(suffix);
}

// The mode's number ends the key, so mode 2 of "GameManagerData-" under "p1" is
// "p1GameManagerData-2". Renumbering GameMode would attach saved data to the wrong mode.
std::string DataManager::ModeKey(std::string_view suffix, GameMode mode) {
  return ProfileKey(suffix) + std::to_string(static_cast<int>(mode));
}

// --- device-wide

void DataManager::KeepCurrentAccount(const std::string& account) { store().set_string("CurrentAccount", account); }
// Has to stay on a fixed key: ProfileKey calls this, so going through it here would recurse
// without end.
std::string DataManager::ObtainCurrentAccount() { return store().get_string("CurrentAccount", ""); }
void DataManager::KeepAccounts(const std::string& accounts) { store().set_string("Accounts", accounts); }
std::string DataManager::ObtainAccounts() { return store().get_string("Accounts", ""); }
void DataManager::ClearAccounts() { store().set_string("Accounts", ""); }
void DataManager::KeepMusicConfigData(bool on) { store().set_int("MusicConfig", on ? 1 : 0); }
// Music counts as on until a choice is stored; the sound switch has the same default.
bool DataManager::ObtainMusicConfigData() { return store().get_int("MusicConfig", 1) != 0; }
void DataManager::KeepSoundConfigData(bool on) { store().set_int("SoundConfig", on ? 1 : 0); }
bool DataManager::ObtainSoundConfigData() { return store().get_int("SoundConfig", 1) != 0; }
void DataManager::KeepRemovedADData() { store().set_int("RemovedAD", 1); }
bool DataManager::IsRemovedAD() { return store().get_int("RemovedAD", 0) > 0; }
void DataManager::SaveDidLoadGuideScene() { store().set_int("loadGuideScene", 1); }
int DataManager::IsLoadGuideScene() { return store().get_int("loadGuideScene", 0); }
void DataManager::SetDidShowXNiClickStoreToBuyFishTip() { store().set_int("ShowXNiClickStoreToBuyFishTip", 1); }
bool DataManager::IsShowXNiClickStoreToBuyFishTip() { return store().get_int("ShowXNiClickStoreToBuyFishTip", 0) > 0; }
void DataManager::SetStartupTimes(int n) { store().set_int("startuptimes", n); }
int DataManager::GetStartupTimes() { return store().get_int("startuptimes", 0); }

// --- profile-scoped

void DataManager::SetBKeValue(int value) { store().set_int(ProfileKey(Global::kBeKeKey), value); }
// Reads, adds and stores again, so a payment is a negative amount: -30 on a balance of 100 leaves
// 70.
void DataManager::ChangeBeKeValueBy(int amount) {
  // No bound either way but the ends of int: callers check that a payment is covered.
  SetBKeValue(Global::SaturatingAdd(GetBKeValue(), amount));
}
// The default is returned but not stored. A profile without a saved balance therefore follows
// Global::DefaultBKe until its first change writes a real number.
int DataManager::GetBKeValue() { return store().get_int(ProfileKey(Global::kBeKeKey), Global::DefaultBKe); }

void DataManager::KeepRiskPlayingLevelDataObject(const RiskPlayingLevelDataObject& record) {
  store().set_string(ProfileKey("RiskPlayingLevelData"), platform::write_record(record));
}
RiskPlayingLevelDataObject DataManager::GetRiskPlayingLevelDataObject() {
  // Reading does not create the record: with nothing saved the caller gets a default one and the
  // store stays as it was.
  return obtain_record<RiskPlayingLevelDataObject>(ProfileKey("RiskPlayingLevelData"), false, store());
}

void DataManager::KeepBKeAwardResultSceneData(const std::string& text) {
  store().set_string(ProfileKey(Global::BKeAwardResultSceneDataKey), text);
}
std::string DataManager::ObtainBKeAwardResultSceneData() {
  return store().get_string(ProfileKey(Global::BKeAwardResultSceneDataKey), "");
}

void DataManager::KeepBKePickRoundSceneData(const std::string& text) {
  store().set_string(ProfileKey("BKePickRoundSceneData"), text);
}
void DataManager::ClearBKePickRoundSceneData() { KeepBKePickRoundSceneData(""); }
std::string DataManager::ObtainBKePickRoundSceneData() {
  return store().get_string(ProfileKey("BKePickRoundSceneData"), "");
}

void DataManager::SetBossLevelPassNumberOfTimes(int n) { store().set_int(ProfileKey("BossLevelPassTimesKey"), n); }
int DataManager::GetBossLevelPassNumberOfTimes() { return store().get_int(ProfileKey("BossLevelPassTimesKey"), 0); }
void DataManager::SetBestSocreOfSurvivingAnimal(int n) { store().set_int(ProfileKey("BestSocreOfSurvivingAnimal"), n); }
int DataManager::GetBestSocreOfSurvivingAnimal() { return store().get_int(ProfileKey("BestSocreOfSurvivingAnimal"), 0); }
void DataManager::SetBossLevelAwardPaidTimes(int n) { store().set_int(ProfileKey("BossLevelAwardPaidTimes"), n); }
int DataManager::GetBossLevelAwardPaidTimes() { return store().get_int(ProfileKey("BossLevelAwardPaidTimes"), 0); }

namespace {
// Builds one key per prompt, so each is remembered on its own. Value 1 gives
// "MenuPromptHasDisplayedConfig-GMJiDan", and value 7 would end in "-7".
std::string menu_prompt_suffix(MenuPromptType type) {
  int i = static_cast<int>(type);
  // A number outside the set still gets a key of its own rather than an out-of-range read.
  std::string name = (i >= 0 && i < 3) ? kMenuPromptNames[i] : std::to_string(i);
  return "MenuPromptHasDisplayedConfig-" + name;
}
}  // namespace

// Marks the prompt as shown for the current profile only; another account on the same device still
// reads it as not shown.
void DataManager::SetMenuPromptDisplayedConfig(MenuPromptType type) {
  store().set_int(ProfileKey(menu_prompt_suffix(type)), 1);
}
bool DataManager::ObtainMenuPromptHasDisplayedConfig(MenuPromptType type) {
  return store().get_int(ProfileKey(menu_prompt_suffix(type)), 0) != 0;
}

void DataManager::SetCurrentBonusPurchaseItemType(int type) { store().set_int(ProfileKey("CurrentBonusPurchaseItemType"), type); }
int DataManager::GetCurrentBonusPurchaseItemType() { return store().get_int(ProfileKey("CurrentBonusPurchaseItemType"), 0); }
void DataManager::SetHowManyAnimalCanUseAtSameTime(int n) { store().set_int(ProfileKey("HowManyAnimalCanUseAtSameTime"), n); }
// A profile with nothing stored gets 3, and reading does not save that number.
int DataManager::GetHowManyAnimalCanUseAtSameTime() { return store().get_int(ProfileKey("HowManyAnimalCanUseAtSameTime"), 3); }

void DataManager::KeepSJianModeDataObject(const SJianModePlayingLevelDataObject& record) {
  store().set_string(ProfileKey("SJianModeData"), platform::write_record(record));
}
SJianModePlayingLevelDataObject DataManager::ObtainSJianModeDataObject() {
  // Here the first read also stores the default record, unlike the best-score record below, which
  // appears in the store only once it is kept.
  return obtain_record<SJianModePlayingLevelDataObject>(ProfileKey("SJianModeData"), true, store());
}
void DataManager::KeepSJianModeLevelBestScoreData(const SJianModeLevelBestScore& record) {
  store().set_string(ProfileKey("SJianModeLevelBestScoreData"), platform::write_record(record));
}
SJianModeLevelBestScore DataManager::ObtainSJianModeLevelBestScoreData() {
  return obtain_record<SJianModeLevelBestScore>(ProfileKey("SJianModeLevelBestScoreData"), false, store());
}

void DataManager::KeepTZhanMDDataObject(const TZhanMDPlayingLevelDataObject& record) {
  store().set_string(ProfileKey("TZhanMDLevelData"), platform::write_record(record));
}
TZhanMDPlayingLevelDataObject DataManager::ObtainTZhanMDDataObject() {
  // Same rule as the other mode's level data: a missing or unreadable record is replaced in the
  // store by a default one on reading.
  return obtain_record<TZhanMDPlayingLevelDataObject>(ProfileKey("TZhanMDLevelData"), true, store());
}
void DataManager::KeepTZhanLevelBestTimeInfo(const TZhanMDLevelBestTime& record) {
  store().set_string(ProfileKey("TZhanMDBestTimeData"), platform::write_record(record));
}
TZhanMDLevelBestTime DataManager::ObtainTZhanLevelBestTimeInfo() {
  // Reading leaves the store untouched, so a profile without a best time gets a default record
  // each time.
  return obtain_record<TZhanMDLevelBestTime>(ProfileKey("TZhanMDBestTimeData"), false, store());
}

void DataManager::KeepUnlockStoriesData(const std::string& text) { store().set_string(ProfileKey("UnlockStoriesData"), text); }
std::string DataManager::ObtainUnlockStoriesData() { return store().get_string(ProfileKey("UnlockStoriesData"), ""); }

void DataManager::KeepXNiFishEmporiumData(const XNiFishEmporiumData& record) {
  store().set_string(ProfileKey("XNiFishEmporiumData"), platform::write_record(record));
}
// After this the next obtain finds empty text, builds a new emporium and stores it.
void DataManager::ClearXNiFishEmporiumData() { store().set_string(ProfileKey("XNiFishEmporiumData"), ""); }
// Does not use obtain_record because both outcomes need an extra step: a parsed record has its
// level settings initialised, and a fresh one goes through Init first.
XNiFishEmporiumData DataManager::ObtainXNiFishEmporiumData() {
  const std::string text = store().get_string(ProfileKey("XNiFishEmporiumData"), "");
  if (!text.empty()) {
    if (auto parsed = platform::parse_record<XNiFishEmporiumData>(text)) {
      // Runs after each successful load, on the copy about to be returned; the result is not
      // written back here.
      parsed->InitTheXNiLevelSettingData();
      return *parsed;
    }
  }
  XNiFishEmporiumData fresh;
  fresh.Init(true);
  // Stored at once so that the next call parses this same record instead of building another.
  KeepXNiFishEmporiumData(fresh);
  return fresh;
}

void DataManager::KeepPurchasedXNiFishData(const std::string& text) { store().set_string(ProfileKey("PurchasedXNiFishData"), text); }
void DataManager::ClearPurchasedXNiFishData() { KeepPurchasedXNiFishData(""); }
std::string DataManager::ObtainPurchasedXNiFishData() { return store().get_string(ProfileKey("PurchasedXNiFishData"), ""); }

void DataManager::KeepXniFishesSettingInConfigSceneData(const std::string& text) {
  store().set_string(ProfileKey("XniFishesSettingInConfigSceneData"), text);
}
std::string DataManager::ObtainXniFishesSettingInConfigSceneData() {
  return store().get_string(ProfileKey("XniFishesSettingInConfigSceneData"), "");
}

void DataManager::KeepXNiLevelSettingData(const XNiLevelSettingData& record) {
  // The key begins with "Obtain" although this is the writing side. The reader uses the same
  // string, so the two must change together, and a change would drop saved settings.
  store().set_string(ProfileKey("ObtainXNiLevelSettingData"), platform::write_record(record));
}
XNiLevelSettingData DataManager::ObtainXNiLevelSettingData() {
  return obtain_record<XNiLevelSettingData>(ProfileKey("ObtainXNiLevelSettingData"), true, store());
}

void DataManager::KeepADTransitionSceneNextSceneData(const AdTransitionSceneData& record) {
  store().set_string(ProfileKey("ADTransitionSceneNextSceneData"), platform::write_record(record));
}
// The caller can tell that no transition was kept, since empty text gives nullopt, not a default
// record. Reading does not clear the record, so it stays until the next Keep overwrites it.
std::optional<AdTransitionSceneData> DataManager::ObtainADTransitionSceneNextSceneData() {
  const std::string text = store().get_string(ProfileKey("ADTransitionSceneNextSceneData"), "");
  if (text.empty()) return std::nullopt;
  return platform::parse_record<AdTransitionSceneData>(text);
}

void DataManager::KeepHasFuHuaAnimalsList(const std::string& text) {
  store().set_string(ProfileKey(Global::HasFuHuaAnimalsListKey), text);
}
std::string DataManager::ObtainHasFuHuaAnimalsList() {
  return store().get_string(ProfileKey(Global::HasFuHuaAnimalsListKey), "");
}

// Each mode has its own pick, so choosing animals for one leaves the others as they were.
void DataManager::KeepPickedAnimalsData(GameMode mode, const std::string& text) {
  store().set_string(ModeKey(Global::kPickedAnimalsKey, mode), text);
}
std::string DataManager::ObtainPickedAnimalsData(GameMode mode) {
  return store().get_string(ModeKey(Global::kPickedAnimalsKey, mode), "");
}

void DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode mode) {
  store().set_int(ProfileKey(Global::kEnterAnimalXuanZeSceneGameModeKey), static_cast<int>(mode));
}
GameMode DataManager::ObtainEnterAnimalXuanZeSceneGameMode() {
  // The mode is saved as its number, and 0 is read when nothing was kept, so whichever mode has
  // the value 0 is the default.
  return static_cast<GameMode>(store().get_int(ProfileKey(Global::kEnterAnimalXuanZeSceneGameModeKey), 0));
}

void DataManager::SetEnterStorySceneNeedUnlockRandomIndex(int n) {
  store().set_int(ProfileKey(Global::kEnterStorySceneNeedUnlockRandomIndex), n);
}
int DataManager::GetEnterStorySceneNeedUnlockRandomIndex() {
  return store().get_int(ProfileKey(Global::kEnterStorySceneNeedUnlockRandomIndex), 0);
}

void DataManager::KeepGameManagerData(GameMode mode, const std::string& text) {
  store().set_string(ModeKey("GameManagerData-", mode), text);
}
// Empties the saved game of this one mode; the current profile's other modes keep theirs.
void DataManager::ClearGameManagerData(GameMode mode) { KeepGameManagerData(mode, ""); }
// Empty text means that there is no saved game for the mode, whether it was cleared or never kept.
std::string DataManager::ObtainGameManagerData(GameMode mode) {
  return store().get_string(ModeKey("GameManagerData-", mode), "");
}
