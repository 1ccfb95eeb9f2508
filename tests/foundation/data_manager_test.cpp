/*
 * Drives the static DataManager and the saved record types against an in-memory preference store,
 * checking what the getters return and also the exact keys and text left behind. The engine is
 * handed the store when the fixture is built, so a write through DataManager can be read back raw
 * from the same object. Once an account is kept, its name becomes a prefix on per-profile keys,
 * while device-wide keys stay bare. Later tests cover what a read does with absent or broken text,
 * and the last one checks the records' JSON without any engine. Key names and member names are the
 * save format, so changing one cuts players off from their stored data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "foundation/data_manager.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "foundation/records/xni_purchased_fish_data.hpp"
#include "platform/core/engine.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/record.hpp"
#include "platform/services/local_date.hpp"

namespace {

// DataManager has only static entry points, so the engine and its store must be in place before a
// test body runs. The destructor drops any pinned date because LocalDate::set is static and would
// otherwise carry over into the next test.
struct DataManagerTest : ::testing::Test {
  platform::Engine engine;
  // Shared with the engine, so tests can plant raw values and inspect raw keys behind
  // DataManager's back.
  std::shared_ptr<platform::MemoryPrefStore> store = std::make_shared<platform::MemoryPrefStore>();
  DataManagerTest() { engine.set_prefs(store); }
  ~DataManagerTest() override { platform::LocalDate::set(std::nullopt); }
};

// Multi-byte characters among ASCII show that the profile name goes in front of the key byte for
// byte, with no cleaning or separator.
constexpr const char* kProfile = "Ann£∞•ab12C";

TEST_F(DataManagerTest, ProfilePrefixAndKeyScheme) {
  EXPECT_EQ(DataManager::GetBKeValue(), 500);
  // No account is kept yet, so the key is the bare "TotalBKe". The 42 stored here must survive the
  // profile's own changes below.
  DataManager::SetBKeValue(42);
  EXPECT_EQ(store->get_int("TotalBKe"), 42);

  DataManager::KeepCurrentAccount(kProfile);
  EXPECT_EQ(DataManager::GetBKeValue(), 500);  // the profile has no total of its own yet
  // The change starts from the default when nothing is stored: 500 - 600 gives -100. The total is
  // not held at zero, so a debt is saved as it is.
  DataManager::ChangeBeKeValueBy(-600);
  EXPECT_EQ(store->get_int(std::string(kProfile) + "TotalBKe"), -100);
  EXPECT_EQ(store->get_int("TotalBKe"), 42);
  // Unbounded but for the ends of int: a reward on a total near the top does not wrap around.
  DataManager::SetBKeValue(INT_MAX - 100);
  DataManager::ChangeBeKeValueBy(5000);
  EXPECT_EQ(DataManager::GetBKeValue(), INT_MAX);
  // The lower end mirrors the upper one: INT_MIN + 1 - 500 lies outside int, so the total stops at
  // INT_MIN instead of wrapping to a large positive number.
  DataManager::SetBKeValue(INT_MIN + 1);
  DataManager::ChangeBeKeValueBy(-500);
  EXPECT_EQ(DataManager::GetBKeValue(), INT_MIN);
  DataManager::SetBKeValue(-100);

  // The enum value's name ends the key, so each prompt has its own flag and marking one leaves the
  // other unseen. Renaming an enum value would change the saved key.
  DataManager::SetMenuPromptDisplayedConfig(MenuPromptType::GMJiDan);
  EXPECT_EQ(store->get_int(std::string(kProfile) + "MenuPromptHasDisplayedConfig-GMJiDan"), 1);
  EXPECT_TRUE(DataManager::ObtainMenuPromptHasDisplayedConfig(MenuPromptType::GMJiDan));
  EXPECT_FALSE(DataManager::ObtainMenuPromptHasDisplayedConfig(MenuPromptType::GMZJFish));

  // Here the mode's number follows the stem directly, giving PickedAnimals3, while the game data
  // key below puts a dash before it, giving GameManagerData-2. Both spellings are part of the save
  // format.
  DataManager::KeepPickedAnimalsData(GameMode::XNi, "0*4");
  EXPECT_EQ(store->get_string(std::string(kProfile) + "PickedAnimals3"), "0*4");
  DataManager::KeepGameManagerData(GameMode::TZhan, "{}");
  DataManager::ClearGameManagerData(GameMode::TZhan);
  EXPECT_TRUE(store->has(std::string(kProfile) + "GameManagerData-2"));
  // Clearing writes an empty text and keeps the key. The fallback "x" would come back if the key
  // were gone, so getting "" proves that it is still there.
  EXPECT_EQ(store->get_string(std::string(kProfile) + "GameManagerData-2", "x"), "");
  EXPECT_EQ(DataManager::ObtainGameManagerData(GameMode::TZhan), "");

  // Device-wide keys carry no prefix.
  DataManager::KeepRemovedADData();
  EXPECT_EQ(store->get_int("RemovedAD"), 1);
}

// Defaults are supplied at read time and not written back, so only the account entry exists at the
// end.
TEST_F(DataManagerTest, AbsentValuesReadAsTheirDefaults) {
  DataManager::KeepCurrentAccount(kProfile);
  EXPECT_EQ(DataManager::GetHowManyAnimalCanUseAtSameTime(), 3);
  EXPECT_EQ(DataManager::GetCurrentBonusPurchaseItemType(), 0);
  EXPECT_EQ(DataManager::GetBossLevelPassNumberOfTimes(), 0);
  EXPECT_EQ(DataManager::ObtainEnterAnimalXuanZeSceneGameMode(), GameMode::Risk);
  EXPECT_FALSE(DataManager::IsRemovedAD());
  EXPECT_EQ(DataManager::IsLoadGuideScene(), 0);
  EXPECT_EQ(DataManager::ObtainAccounts(), "");
  // With nothing stored there is no sensible next scene, so the result is an empty optional and
  // callers must test it before use.
  EXPECT_FALSE(DataManager::ObtainADTransitionSceneNextSceneData().has_value());
  EXPECT_TRUE(store->entries().size() == 1);  // reading wrote nothing but the profile itself
}

TEST_F(DataManagerTest, SwitchesAreOnUnlessZero) {
  EXPECT_TRUE(DataManager::ObtainMusicConfigData());
  // The switch is off only for a stored zero, so odd values such as 7 or -1 count as on, just as
  // an absent key does for music.
  for (int stored : {1, 7, -1}) {
    store->set_int("MusicConfig", stored);
    store->set_int("SoundConfig", stored);
    EXPECT_TRUE(DataManager::ObtainMusicConfigData()) << stored;
    EXPECT_TRUE(DataManager::ObtainSoundConfigData()) << stored;
  }
  DataManager::KeepMusicConfigData(false);
  DataManager::KeepSoundConfigData(false);
  // The fallback 9 tells a stored 0 apart from a missing key, which matters because a missing key
  // would read as on.
  EXPECT_EQ(store->get_int("MusicConfig", 9), 0);
  EXPECT_FALSE(DataManager::ObtainMusicConfigData());
  EXPECT_FALSE(DataManager::ObtainSoundConfigData());
}

// Each JSON reader from an absent, empty and broken text: the fresh record, stored or not.
struct FreshCase {
  // Key without the profile prefix. Some begin with "Obtain" like the getter, and that too is the
  // saved spelling.
  const char* suffix;
  // True when the read itself saves the fresh record, replacing unusable text. False when the read
  // leaves the store exactly as it found it.
  bool stored_at_once;
  // Calls the getter and checks the fields that mark a fresh record, so running it is also what
  // triggers any write.
  std::function<bool()> read_is_fresh;
};

TEST_F(DataManagerTest, FreshRecordsAndTheirStorePolicy) {
  const FreshCase cases[] = {
      {"RiskPlayingLevelData", false,
       [] {
         auto r = DataManager::GetRiskPlayingLevelDataObject();
         return r.playingSceneType == PlayingSceneType::LevelPlaying && r.riskLevelType == LevelType::LV1;
       }},
      {"SJianModeData", true,
       [] {
         auto r = DataManager::ObtainSJianModeDataObject();
         return !r.isLevel1TGuang && r.currentPayingLevelType == LevelType::BigNone &&
                r.playingSceneType == PlayingSceneType::SJianModeLevelPicker;
       }},
      {"SJianModeLevelBestScoreData", false,
       [] { return DataManager::ObtainSJianModeLevelBestScoreData().LV4BestScore == 0; }},
      {"TZhanMDLevelData", true,
       [] {
         auto r = DataManager::ObtainTZhanMDDataObject();
         return r.currentPayingLevelType == LevelType::BigNone &&
                r.playingSceneType == PlayingSceneType::TZhanMDLevelPicker;
       }},
      {"TZhanMDBestTimeData", false,
       [] {
         auto r = DataManager::ObtainTZhanLevelBestTimeInfo();
         return r.LV1BestTime == -100 && r.LV4BestTime == -100;
       }},
      {"ObtainXNiLevelSettingData", true,
       [] {
         auto r = DataManager::ObtainXNiLevelSettingData();
         return r.enableDisplayName && r.enableDisplayPPQ && r.enableDisplayAlienCSM && r.enableDropBKe;
       }},
      {"XNiFishEmporiumData", true,
       [] {
         // The roll reads the tank settings, which are stored at once too: keep only the shop's.
         auto r = DataManager::ObtainXNiFishEmporiumData();
         // Left in place, the settings entry would make the store one larger than the entry count
         // checked below allows.
         platform::Engine::current().prefs().delete_key(DataManager::ProfileKey("ObtainXNiLevelSettingData"));
         return r.aPositionPrice == 25 && r.bPositionPrice == 100 && r.updatePosWPType == UpdatePositionWPType::PPQ;
       }},
  };
  DataManager::KeepCurrentAccount(kProfile);
  const std::string untouched_key = std::string(kProfile) + "UnlockStoriesData";
  for (const auto& c : cases) {
    const std::string key = std::string(kProfile) + c.suffix;
    // Five starting states: no key, empty text, cut-off JSON, JSON that is not an object, and an
    // object with text under a member saved as a number. The cast gives the list one element type,
    // since a bare nullptr beside string literals would not deduce.
    for (const char* before : {static_cast<const char*>(nullptr), "", "{garbage", "[1,2]", "{\"playingSceneType\":\"x\"}"}) {
      // Each round starts from an empty store, so the account has to be put back by hand or the
      // getters would look under unprefixed keys.
      store->delete_all();
      store->set_string("CurrentAccount", kProfile);
      store->set_string(untouched_key, "1*2");
      if (before) store->set_string(key, before);
      SCOPED_TRACE(std::string(c.suffix) + " over " + (before ? before : "(absent)"));
      EXPECT_TRUE(c.read_is_fresh());
      EXPECT_EQ(store->get_string(untouched_key), "1*2");
      // The account and the neighbour make 2 entries, and earlier text under the key makes 3. A
      // fresh record adds an entry only when the key was absent; over broken text it replaces the
      // value, so the count stays at 3.
      EXPECT_EQ(store->entries().size(), (before ? 3u : 2u) + (c.stored_at_once && !before ? 1u : 0u));
      if (c.stored_at_once) {
        const std::string written = store->get_string(key);
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.front(), '{');
        EXPECT_TRUE(c.read_is_fresh());
        // For the shop this also shows that its random stock is rolled once and not again on the
        // next read.
        EXPECT_EQ(store->get_string(key), written);  // a second read returns the stored text
      } else {
        // Unusable text is left alone here: the caller gets defaults, but the stored bytes do not
        // change.
        EXPECT_EQ(store->get_string(key, "(absent)"), before ? before : "(absent)");
      }
    }
  }
}

TEST_F(DataManagerTest, StoredRecordsRoundTripAndSeamsRun) {
  SJianModePlayingLevelDataObject s;
  s.isLevel2TGuang = true;
  s.currentPayingLevelType = LevelType::BigLV3;
  DataManager::KeepSJianModeDataObject(s);
  // Pins the whole text: members in order, booleans as words, enums as numbers. BigLV3 is saved as
  // 23, and playingSceneType, not set above, shows its default 5, so renumbering either enum would
  // change the meaning of old saves.
  EXPECT_EQ(store->get_string("SJianModeData"),
            "{\"isLevel1TGuang\":false,\"isLevel2TGuang\":true,\"isLevel3TGuang\":false,\"isLevel4TGuang\":false,"
            "\"currentPayingLevelType\":23,\"playingSceneType\":5}");
  EXPECT_TRUE(DataManager::ObtainSJianModeDataObject().isLevel2TGuang);

  // The shop record's first read rolls and stores it at once; later reads take the stored
  // stock and refresh only the hidden-ornament flags from the tank settings.
  platform::LocalDate::set(platform::CalendarDay{5, 17});
  EXPECT_EQ(DataManager::ObtainXNiFishEmporiumData().dateString, "05/17");
  platform::LocalDate::set(platform::CalendarDay{5, 18});
  XNiLevelSettingData settings;
  settings.enableDisplayPPQ = false;
  DataManager::KeepXNiLevelSettingData(settings);
  auto again = DataManager::ObtainXNiFishEmporiumData();
  // The clock has moved on to 05/18, yet the date is that of the first roll: a read does not renew
  // the stock on a new day.
  EXPECT_EQ(again.dateString, "05/17");
  EXPECT_TRUE(again.isPPQHidden);
  // The flag is worked out on the returned record only. The stored text does not gain it, so the
  // tank settings remain its one source.
  EXPECT_EQ(store->get_string("XNiFishEmporiumData").find("isPPQHidden\":true"), std::string::npos);

  DataManager::ClearXNiFishEmporiumData();
  EXPECT_EQ(store->get_string("XNiFishEmporiumData", "x"), "");

  AdTransitionSceneData ad{"MainScene", ADType::Rewarded};
  DataManager::KeepADTransitionSceneNextSceneData(ad);
  auto back = DataManager::ObtainADTransitionSceneNextSceneData();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->nextSceneName, "MainScene");
  EXPECT_EQ(back->type, ADType::Rewarded);
  store->set_string("ADTransitionSceneNextSceneData", "{not json");
  // Broken text gives the same empty result as an absent key, so a caller has one case to handle.
  EXPECT_FALSE(DataManager::ObtainADTransitionSceneNextSceneData().has_value());
}

TEST(Records, MemberNamesAndDefaultsAreTheSavedForm) {
  GameManagerDataObject tank;
  const std::string text = platform::write_record(tank);
  // Searching backwards from position 0 can match only at the start, so this pins the first
  // member. The closing brace in the last check pins the final one in the same way.
  EXPECT_EQ(text.rfind("{\"isBossLevelSucceed\":false,", 0), 0u);
  EXPECT_NE(text.find("\"money\":200,\"revivelevelTimes\":0,\"isThisLevelLoadFromLocalData\":true"), std::string::npos);
  EXPECT_NE(text.find("\"allBKeDataString\":\"\"}"), std::string::npos);

  XNiPurchasedFishData fish = XNiPurchasedFishData::Create();
  // The base need is not a constant: Create may give 7, 8 or 9, so only the range is checked.
  EXPECT_GE(fish.xniFishGrowBiggerBaseNeedShiWuCnt, 7);
  EXPECT_LE(fish.xniFishGrowBiggerBaseNeedShiWuCnt, 9);
  // The name holds characters that join records into lists. They must be written in escaped form
  // and come back unchanged when parsed.
  fish.name = "a|b@c*d";
  const std::string fish_text = platform::write_record(fish);
  EXPECT_EQ(fish_text.find_first_of("|@*"), std::string::npos);  // safe inside joined lists
  auto parsed = platform::parse_record<XNiPurchasedFishData>(fish_text);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->name, "a|b@c*d");
  EXPECT_EQ(parsed->clrType, ZJFishColorType::None);
}

}  // namespace
