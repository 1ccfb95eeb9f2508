// The hatch and pick scene through its own buttons: what each hatch writes and where its
// Continue leads, the picking limit and the end rule, the modes' next scenes and returns, the
// egg's break.
#include <string>

#include "modes/scene_flow_fixture.hpp"
#include "pets/animal_fu_hua_xuan_ze_scene.hpp"
#include "pets/animal_xuan_ze_item.hpp"
#include "pets/fu_hua_eggbreak.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/ui/button.hpp"

namespace {

using flowtest::SceneFlow;

// Prepares stored records, opens the hatch and pick scene, presses its buttons by path, and then
// checks both the screen and what was written back. A hatch is set up with dueToHatch, and a plain
// picking visit by storing the hatched list, the level record and the game mode. These must be in
// place before open(), because the scene acts on them as it starts. routed() then tells which
// scene the last press led to.
constexpr const char* kScene = "AnimalFuHuaAndXuanZeScene";
constexpr const char* kContinue = "SubCanvas/FuHuaPanel/BtnContinue";
constexpr const char* kEnd = "SubCanvas/BtnEndPickAnimal";

class HatchScene : public SceneFlow {
 protected:
  AnimalFuHuaXuanZeScene& scene() { return *component<AnimalFuHuaXuanZeScene>("SubCanvas"); }
  // Tiles are named by the scene class itself, so the tests follow its naming and do not repeat
  // it.
  std::string tilePath(AnimailType t) { return "ScrollView/Content/" + AnimalFuHuaXuanZeScene::TileNameOf(t); }
  AnimalXuanZeItem& tile(AnimailType t) { return *component<AnimalXuanZeItem>(tilePath(t)); }
  // Tells only that the press was delivered; whether the tile took it shows in isSelected.
  bool pick(AnimailType t) { return click(tilePath(t)); }
  // Reads the stored record anew on each call, so a check sees what the scene has saved so far. A
  // copy kept in a variable goes stale.
  RiskPlayingLevelDataObject risk() { return DataManager::GetRiskPlayingLevelDataObject(); }
  // Lets the panel's egg crack open.
  void crack() { seconds(2); }
};

struct HatchCase {
  AnimailType pet;
  LevelType next;
  // Pet numbers in order of hatching, joined by '*'; empty when none has hatched.
  const char* hatchedBefore;
  PlayingSceneType recordAfterStart;
  const char* picks;  // of the adventure after the start; "-" when none are written
  const char* continueTo;
  // Zero means Continue does not lead to the drop round, and the drop checks are skipped.
  int dropTime;
};

TEST_F(HatchScene, EachHatchRewritesTheRecordAtOnceAndContinueLeadsOn) {
  // In the first three rows the start picks all hatched pets itself: JianFish, number 2, on "0*1"
  // gives "0*1*2" and the level can begin. Rows with four or more before leave the picks unwritten
  // and wait for the player.
  const HatchCase cases[] = {
      {AnimailType::WoLiu, LevelType::LV2, "", PlayingSceneType::LevelPlaying, "0", "RiskLV2", 0},
      {AnimailType::ZhengZhuBei, LevelType::LV3, "0", PlayingSceneType::LevelPlaying, "0*1", "RiskLV3", 0},
      {AnimailType::JianFish, LevelType::LV4, "0*1", PlayingSceneType::LevelPlaying, "0*1*2", "RiskLV4", 0},
      {AnimailType::SeaHorse, LevelType::LV6, "0*1*2*3", PlayingSceneType::ChooseAnimals, "-", "BKeDropRoundScene", 15},
      {AnimailType::Whale, LevelType::LV11, "0*1*2*3*4*5*6*7*8", PlayingSceneType::ChooseAnimals, "-", "BKeDropRoundScene", 20},
      {AnimailType::Conch, LevelType::LV16, "0*1*2*3", PlayingSceneType::ChooseAnimals, "-", "BKeDropRoundScene", 25},
      {AnimailType::KDou, LevelType::LV1, "0*1*2*3", PlayingSceneType::ChooseAnimals, "-", "EndingCurtainCallScene", 0},
  };
  for (const HatchCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pet));
    // Routes noted for the row before must not be taken for this one's.
    missingScenes.clear();
    dueToHatch(c.pet, c.next, c.hatchedBefore);
    // Plants a marker: if the start writes no picks, "-" is still there afterwards, and that is
    // how the later rows are checked.
    DataManager::KeepPickedAnimalsData(GameMode::Risk, "-");
    open(kScene);
    EXPECT_TRUE(shown("SubCanvas/FuHuaPanel"));
    EXPECT_FALSE(shown("SubCanvas/BossOutPanel"));
    // Read before any press, so the values can only come from the scene's start.
    const RiskPlayingLevelDataObject r = risk();
    EXPECT_EQ(r.playingSceneType, c.recordAfterStart);
    EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), c.picks);
    const std::string hatched = DataManager::ObtainHasFuHuaAnimalsList();
    // Cuts out the last number of the list: "0*1*2" gives "2", and a list without '*' is taken
    // whole. The new pet must have been appended at the end.
    EXPECT_EQ(hatched.substr(hatched.rfind('*') == std::string::npos ? 0 : hatched.rfind('*') + 1),
              std::to_string(static_cast<int>(c.pet)));
    crack();
    ASSERT_TRUE(click(kContinue));
    EXPECT_EQ(routed(kScene), c.continueTo);
    if (c.dropTime) {
      // For these rows Continue changes the record a second time, from ChooseAnimals to PickBeKe.
      EXPECT_EQ(risk().playingSceneType, PlayingSceneType::PickBeKe);
      EXPECT_EQ(risk().dropTimeForBKePickRound, c.dropTime);
    }
  }
}

TEST_F(HatchScene, TheTadpolePaysItsShellsOnceAndStartsTheBonusRun) {
  DataManager::SetBKeValue(700);
  dueToHatch(AnimailType::KDou, LevelType::LV1, "0*1*2*3*4");
  open(kScene);
  // 700 + 5000 = 5700. It is paid at the start, before the egg opens or a button is pressed.
  EXPECT_EQ(DataManager::GetBKeValue(), 5700);
  EXPECT_TRUE(risk().isBeKeAwardMode);
  EXPECT_EQ(risk().riskLevelType, LevelType::LV1);
  // Left and entered again: the hatch is done, the picking view waits.
  open(kScene);
  // A second payment would make this 10700.
  EXPECT_EQ(DataManager::GetBKeValue(), 5700);
  EXPECT_FALSE(shown("SubCanvas/FuHuaPanel"));
  // The five pets from before plus the tadpole.
  EXPECT_EQ(scene().itemList.size(), 6u);
}

TEST_F(HatchScene, TheBossPanelLeadsIntoTheBossLevelAndHatchesNothing) {
  dueToHatch(AnimailType::BOSS, LevelType::LVBoss, "0*1*2*3");
  open(kScene);
  EXPECT_TRUE(shown("SubCanvas/BossOutPanel"));
  EXPECT_FALSE(shown("SubCanvas/FuHuaPanel"));
  // The boss is no pet, so the list stays as it was.
  EXPECT_EQ(DataManager::ObtainHasFuHuaAnimalsList(), "0*1*2*3");
  EXPECT_EQ(risk().playingSceneType, PlayingSceneType::LevelPlaying);
  ASSERT_TRUE(click("SubCanvas/BossOutPanel/BtnContinue"));
  EXPECT_EQ(routed(kScene), "BossLevel");
}

TEST_F(HatchScene, ANewPetJoinsThePickingViewWhenItsEggOpensOrWhenContinueComesFirst) {
  dueToHatch(AnimailType::FishMother, LevelType::LV5, "0*1*2");
  open(kScene);
  // The record already names the new pet, but the view still shows only the three old ones until
  // the egg opens.
  EXPECT_EQ(scene().itemList.size(), 3u);
  EXPECT_TRUE(tile(AnimailType::FishMother).disable);
  crack();
  EXPECT_EQ(scene().itemList.size(), 4u);
  EXPECT_TRUE(engine.find("SubCanvas/FuHuaPanel/HatchedAnimal"));
  ASSERT_TRUE(click(kContinue));
  EXPECT_FALSE(shown("SubCanvas/FuHuaPanel"));
  // With a fourth pet there is a choice to make, so Continue only closes the panel and the scene
  // stays.
  EXPECT_EQ(engine.scene_name(), kScene);

  // The same hatch with Continue pressed before the egg opened.
  dueToHatch(AnimailType::FishMother, LevelType::LV5, "0*1*2");
  open(kScene);
  ASSERT_TRUE(click(kContinue));
  crack();
  // Four and not five: the pet joins once, whichever of Continue and the egg comes first.
  EXPECT_EQ(scene().itemList.size(), 4u);
  EXPECT_FALSE(tile(AnimailType::FishMother).disable);
}

TEST_F(HatchScene, AtTheLimitTheOtherTilesIgnorePressesAndTheEndRuleAsksForMore) {
  DataManager::KeepHasFuHuaAnimalsList("0*1*2*3*4*5");
  DataManager::KeepRiskPlayingLevelDataObject(riskRecord(LevelType::LV7, PlayingSceneType::ChooseAnimals));
  DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::Risk);
  open(kScene);
  ASSERT_EQ(scene().itemList.size(), 6u);
  EXPECT_TRUE(tile(AnimailType::KDou).disable);  // never hatched: locked
  // Three picks fill the limit.
  for (AnimailType t : {AnimailType::SeaHorse, AnimailType::WoLiu, AnimailType::FishMother}) ASSERT_TRUE(pick(t));
  ASSERT_TRUE(pick(AnimailType::WaterMother));
  EXPECT_FALSE(tile(AnimailType::WaterMother).isSelected);
  // A second press on a selected tile takes it out and frees a place.
  ASSERT_TRUE(pick(AnimailType::WoLiu));  // below the limit again
  ASSERT_TRUE(pick(AnimailType::WaterMother));
  EXPECT_TRUE(tile(AnimailType::WaterMother).isSelected);
  // Taken out again, which leaves two picks, one short of what the end rule wants.
  ASSERT_TRUE(pick(AnimailType::WaterMother));

  ASSERT_TRUE(click(kEnd));
  ASSERT_TRUE(shown("SubCanvas/DialogPanel/bg"));
  EXPECT_EQ(text("SubCanvas/DialogPanel/bg/TxtTitle"), "SELECT MORE PETS");
  EXPECT_EQ(text("SubCanvas/DialogPanel/bg/TxtDetail"), "ARE YOU SURE YOU WANT TO CONTINUE WITHOUT PICK 3 PETS!");
  ASSERT_TRUE(click("SubCanvas/DialogPanel/bg/BtnNo"));
  EXPECT_EQ(engine.scene_name(), kScene);
  // The two picks made before the dialog are still held, so this one completes the three.
  ASSERT_TRUE(pick(AnimailType::ZhengZhuBei));
  ASSERT_TRUE(click(kEnd));
  // Stored in the list's order, not the order of the presses.
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), "1*3*4");
  EXPECT_EQ(routed(kScene), "RiskLV7");
  EXPECT_EQ(risk().playingSceneType, PlayingSceneType::LevelPlaying);
}

TEST_F(HatchScene, WithFewerThanFourHatchedAllMustBePickedElseYesTakesWhatIsPicked) {
  // Only two pets have hatched, so three cannot be asked for; the rule becomes "all of them" and
  // the dialog text changes with it.
  DataManager::KeepHasFuHuaAnimalsList("3*5");
  DataManager::KeepPickedAnimalsData(GameMode::XNi, "5");
  DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::XNi);
  open(kScene);
  EXPECT_TRUE(tile(AnimailType::WaterMother).isSelected);  // the aquarium's earlier picks
  ASSERT_TRUE(click(kEnd));
  EXPECT_EQ(text("SubCanvas/DialogPanel/bg/TxtDetail"),
            "ARE YOU SURE YOU WANT TO CONTINUE WITHOUT PICK ALL UNLOCK PETS!");
  ASSERT_TRUE(click("SubCanvas/DialogPanel/bg/BtnYes"));
  // Yes accepts the single pick, so the stored value is still "5" and not "3*5".
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::XNi), "5");
  EXPECT_EQ(routed(kScene), "XNiScene");
}

TEST_F(HatchScene, EachModeLoadsItsLevelAndReturnsToItsOwnPlace) {
  struct Case {
    GameMode mode;
    LevelType level;
    const char* next;  // empty: no scene to load, the player stays
    const char* back;
  };
  const Case cases[] = {
      {GameMode::Risk, LevelType::LV7, "RiskLV7", "MainScene"},
      {GameMode::Timekeeping, LevelType::BigLV3, "SJianModeLevel3", "SJianModeLevelPickerScene"},
      {GameMode::TZhan, LevelType::BigLV2, "TZhanMDLevel2", "TZhanMDLevelPickerScene"},
      {GameMode::TZhan, LevelType::BigNone, "", "TZhanMDLevelPickerScene"},
      {GameMode::XNi, LevelType::XNi, "XNiScene", "XNiScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The mode decides which of the records below the scene uses. All are filled with the row's
    // level, so one loop body serves every mode.
    DataManager::KeepEnterAnimalXuanZeSceneGameMode(c.mode);
    DataManager::KeepRiskPlayingLevelDataObject(riskRecord(c.level, PlayingSceneType::ChooseAnimals));
    SJianModePlayingLevelDataObject time;
    time.currentPayingLevelType = c.level;
    // Set only so that the check at the end can show it survives the return.
    time.isLevel1TGuang = true;
    DataManager::KeepSJianModeDataObject(time);
    TZhanMDPlayingLevelDataObject challenge;
    challenge.currentPayingLevelType = c.level;
    DataManager::KeepTZhanMDDataObject(challenge);

    missingScenes.clear();
    open(kScene);
    ASSERT_TRUE(click(kEnd));  // nothing hatched: no pick is asked for
    EXPECT_EQ(routed(kScene), c.next);
    if (c.mode == GameMode::Timekeeping) {
      EXPECT_EQ(DataManager::ObtainSJianModeDataObject().playingSceneType, PlayingSceneType::LevelPlaying);
    }

    missingScenes.clear();
    // Opened afresh, because the end button has already led away in the first half.
    open(kScene);
    ASSERT_TRUE(click("SubCanvas/BtnReturnBack"));
    EXPECT_EQ(routed(kScene), c.back);
    if (c.mode == GameMode::Risk) {
      // The end button stored this value in the first half, and going back leaves it so.
      EXPECT_EQ(risk().playingSceneType, PlayingSceneType::LevelPlaying);
    }
    if (c.mode == GameMode::Timekeeping) {
      const SJianModePlayingLevelDataObject t = DataManager::ObtainSJianModeDataObject();
      // Going back gives up the chosen level, while the rest of the record is kept.
      EXPECT_EQ(t.currentPayingLevelType, LevelType::BigNone);
      EXPECT_TRUE(t.isLevel1TGuang);  // open levels stay open
    }
    if (c.mode == GameMode::TZhan) {
      EXPECT_EQ(DataManager::ObtainTZhanMDDataObject().currentPayingLevelType, LevelType::BigNone);
    }
  }
}

TEST_F(HatchScene, TheEggThrowsItsEightPiecesAndGoesAwayEightSecondsLater) {
  dueToHatch(AnimailType::Tortoise, LevelType::LV12, "0*1*2*3");
  open(kScene);
  FuHuaEggbreak& egg = *component<FuHuaEggbreak>("SubCanvas/FuHuaPanel/FuHuaEggbreakForKDou");
  EXPECT_FALSE(shown("SubCanvas/FuHuaPanel/FuHuaEggbreakForKDou/EggFragments"));
  crack();
  ASSERT_TRUE(egg.IsBroken());
  EXPECT_TRUE(shown("SubCanvas/FuHuaPanel/FuHuaEggbreakForKDou/EggFragments"));
  auto* piece = component<platform::Rigidbody2D>("SubCanvas/FuHuaPanel/FuHuaEggbreakForKDou/EggFragments/eggfragment-1");
  ASSERT_NE(piece, nullptr);
  // Shows that the piece was really thrown with its own spin and not merely made visible.
  EXPECT_FLOAT_EQ(piece->angular_velocity, 250.5f);
  // The break came some time during crack(), so 8.1 s from here is surely past its eight seconds.
  seconds(8.1);
  EXPECT_FALSE(shown("SubCanvas/FuHuaPanel/FuHuaEggbreakForKDou"));

  // The boss's egg shows nothing but still reports.
  int reported = 0;
  platform::GameObject& bossEgg = engine.create_object("BossEgg");
  auto& be = bossEgg.add_component<FuHuaEggbreak>();
  // The type has to be set before the call below, which depends on it.
  be.theFuHuaAnimalType = AnimailType::BOSS;
  be.onEggBreakAnimationFinish.add_listener([&] { ++reported; });
  // Called by hand in place of the animation's end, so this egg needs no clip and no scene around
  // it.
  be.EggBreakAimationDidFinished();
  EXPECT_EQ(reported, 1);
  // Unlike a pet's egg, it is not switched off.
  EXPECT_TRUE(bossEgg.active_self());
}

TEST_F(HatchScene, ADamagedRecordNamingNoPetHatchesNothing) {
  // 99 stands for a number that matches no pet, as a broken save might hold.
  dueToHatch(static_cast<AnimailType>(99), LevelType::LV9, "0*1*2*3");
  open(kScene);
  EXPECT_EQ(DataManager::ObtainHasFuHuaAnimalsList(), "0*1*2*3");
  crack();
  ASSERT_TRUE(click(kContinue));
  // The panel can still be closed with Continue, so such a record does not trap the player.
  EXPECT_FALSE(shown("SubCanvas/FuHuaPanel"));
}

}  // namespace
