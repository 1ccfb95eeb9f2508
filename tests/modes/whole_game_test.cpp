// The whole adventure played through the real scenes and their buttons: level 1 into the hatch
// and level 2, a first-run hatch into the bonus round, its result and the pet choice, level 20
// into the boss panel and the boss level, the first boss win into the tadpole, the ending and
// the bonus run from level 1. The long stretches between are jumped over by preparing the
// records the game itself would have written; every scene is left by its own buttons.
#include <string>

#include "level/left_v_menu_bar.hpp"
#include "level/total_money.hpp"
#include "modes/adventure/boss_level.hpp"
#include "modes/adventure/jl_risk_game.hpp"
#include "pets/animal_fu_hua_xuan_ze_scene.hpp"
#include "platform/graphics/camera.hpp"
#include "scene_flow_fixture.hpp"
#include "tank/aliens/jl_alien.hpp"

namespace {

using flowtest::SceneFlow;

constexpr const char* kPick = "AnimalFuHuaAndXuanZeScene";

class WholeGame : public SceneFlow {
 protected:
  void SetUp() override {
    SceneFlow::SetUp();
    const std::string profile = std::string("Ann") + "£∞•" + "a1";
    DataManager::KeepAccounts(profile);
    DataManager::KeepCurrentAccount(profile);
    DataManager::SaveDidLoadGuideScene();
  }
  JLRiskGame& level() { return *component<JLRiskGame>("GameManager"); }
  // The adventure button of the menu, with the record as the game left it.
  void adventure() {
    ASSERT_EQ(engine.scene_name(), "MainScene");
    ASSERT_TRUE(click("Canvas/ModeBtns/BtnMaoXianMode"));
    frames(2);
  }
  // Leaves a level through its pause panel's menu button.
  void toMenu() {
    ASSERT_TRUE(click("Canvas/GUI/TopRightUILayout/BtnPause"));
    ASSERT_TRUE(click("Canvas/GUI/SubCanvas/PausePanel/BG/Btns/BtnBack"));
    frames(2);
    ASSERT_EQ(engine.scene_name(), "MainScene");
  }
  // The last egg piece on offer, bought with the level's money.
  void buyLastEggPiece() {
    LeftVMenuBar& bar = *level().menuBar;
    bar.ShowUpdateJiDanButton(150, EggLevel::Level2);
    level().theMoney->SetMoney(1000);
    ASSERT_TRUE(click("Canvas/GUI/LeftVMenuBar/BtnUpdateJiDan/Button"));
  }
  void firstRunAt(LevelType level, const std::string& hatched) {
    DataManager::KeepRiskPlayingLevelDataObject(riskRecord(level, PlayingSceneType::LevelPlaying));
    DataManager::KeepHasFuHuaAnimalsList(hatched);
  }
  std::string pickTile(AnimailType t) { return "ScrollView/Content/" + AnimalFuHuaXuanZeScene::TileNameOf(t); }
};

TEST_F(WholeGame, TheAdventureFromLevelOneThroughTheBossIntoTheBonusRun) {
  // Level 1, straight from the menu (the guide was seen): its completion hatches the snail,
  // and Continue leads into level 2 with the snail in the tank, no choice asked.
  open("MainScene");
  adventure();
  ASSERT_EQ(engine.scene_name(), "RiskLV1");
  buyLastEggPiece();
  frames(2);
  ASSERT_EQ(engine.scene_name(), kPick);
  EXPECT_TRUE(shown("SubCanvas/FuHuaPanel"));
  seconds(2);  // the egg cracks
  ASSERT_TRUE(click("SubCanvas/FuHuaPanel/BtnContinue"));
  frames(2);
  ASSERT_EQ(engine.scene_name(), "RiskLV2");
  EXPECT_TRUE(level().IsAnimalPicked(AnimailType::WoLiu));
  EXPECT_EQ(level().GetSurvivingAnimalCount(), 1);
  toMenu();

  // Level 5 of the first run: the sea horse hatches, its Continue starts a 15 s shell round,
  // whose end opens the result; Continue there leads to the pet choice and on into level 6.
  firstRunAt(LevelType::LV5, "0*1*2*3");
  adventure();
  ASSERT_EQ(engine.scene_name(), "RiskLV5");
  buyLastEggPiece();
  frames(2);
  ASSERT_EQ(engine.scene_name(), kPick);
  seconds(2);
  ASSERT_TRUE(click("SubCanvas/FuHuaPanel/BtnContinue"));
  ASSERT_EQ(engine.scene_name(), "BKeDropRoundScene");
  EXPECT_EQ(DataManager::GetRiskPlayingLevelDataObject().dropTimeForBKePickRound, 15);
  for (int i = 0; i < 60 * 40 && engine.scene_name() == "BKeDropRoundScene"; ++i) frames(1);
  ASSERT_EQ(engine.scene_name(), "BonusResultScene");
  frames(2);
  EXPECT_TRUE(shown("Canvas/UI/RightContentBg/SubCanvas/ResultFromBKePickerRound"));
  ASSERT_TRUE(click("Canvas/UI/RightContentBg/SubCanvas/BtnContinue"));
  ASSERT_EQ(engine.scene_name(), kPick);
  frames(2);
  EXPECT_FALSE(shown("SubCanvas/FuHuaPanel"));
  // Five pets hatched, three may go: the fourth ignores the press, and two ask first.
  for (AnimailType t : {AnimailType::WoLiu, AnimailType::SeaHorse}) ASSERT_TRUE(click(pickTile(t)));
  ASSERT_TRUE(click("SubCanvas/BtnEndPickAnimal"));
  ASSERT_TRUE(shown("SubCanvas/DialogPanel/bg"));
  ASSERT_TRUE(click("SubCanvas/DialogPanel/bg/BtnNo"));
  for (AnimailType t : {AnimailType::FishMother, AnimailType::JianFish}) ASSERT_TRUE(click(pickTile(t)));
  ASSERT_TRUE(click("SubCanvas/BtnEndPickAnimal"));
  ASSERT_EQ(engine.scene_name(), "RiskLV6");
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), "0*3*4");
  frames(2);
  toMenu();

  // Level 20: the boss panel, and its button into the boss level with the picked pets.
  firstRunAt(LevelType::LV20, "0*1*2*3*4*5*6*7*8*9*10*11*12*13*14*15*16*17*18");
  adventure();
  ASSERT_EQ(engine.scene_name(), "RiskLV20");
  buyLastEggPiece();
  frames(2);
  ASSERT_EQ(engine.scene_name(), kPick);
  EXPECT_TRUE(shown("SubCanvas/BossOutPanel"));
  DataManager::KeepPickedAnimalsData(GameMode::Risk, "0*5*10");  // the picks of a player
  ASSERT_TRUE(click("SubCanvas/BossOutPanel/BtnContinue"));
  ASSERT_EQ(engine.scene_name(), "BossLevel");
  frames(2);
  ASSERT_EQ(component<BossLevel>("GameManager")->GetSurvivingAnimalCount(), 3) << DataManager::ObtainPickedAnimalsData(GameMode::Risk);

  // The boss comes after 3 s. Every tap fires the top weapon: first at the bombs flying at the
  // pets, then at the boss, then at whatever is left.
  seconds(3.2);
  auto& boss = *component<BossLevel>("GameManager");
  for (int tap = 0; tap < 3000 && !boss.isBossLevelSucceed && !boss.isLevelFail; ++tap) {
    platform::GameObject* target = nullptr;
    for (auto& ref : boss.guidedBombList)
      if (ref && ref->active_in_hierarchy() && !target) target = ref.get();
    for (auto& ref : boss.alienList)
      if (ref)
        if (auto* a = ref->get_component<JLAlien>(); a && !a->isDead && !target) target = &a->game_object();
    if (!target && boss.alienLongBone && boss.alienLongBone->active_in_hierarchy()) target = boss.alienLongBone.get();
    if (!target) {
      frames(1);
      continue;
    }
    const platform::Vec2 p = platform::Camera::main()->world_to_screen_point(target->transform().position());
    frames(1, {pointer(platform::InputEvent::Type::PointerDown, p)});
    frames(1, {pointer(platform::InputEvent::Type::PointerUp, p)});
  }
  ASSERT_TRUE(boss.isBossKilled);
  ASSERT_TRUE(boss.isBossLevelSucceed) << "pets left " << boss.GetSurvivingAnimalCount();
  EXPECT_GE(boss.GetSurvivingAnimalCount(), 1);
  const int shellsBefore = DataManager::GetBKeValue();
  ASSERT_TRUE(click("Canvas/GUI/LeftVMenuBar/BtnUpdateJiDan/Button"));

  // The first win: the tadpole hatches with its 5000 shells, then the ending.
  ASSERT_EQ(engine.scene_name(), kPick);
  frames(2);
  EXPECT_EQ(DataManager::GetBKeValue(), shellsBefore + 5000);
  seconds(2);
  ASSERT_TRUE(click("SubCanvas/FuHuaPanel/BtnContinue"));
  ASSERT_EQ(engine.scene_name(), "EndingCurtainCallScene");
  seconds(1);
  ASSERT_TRUE(click("Canvas/BtnReturn"));
  ASSERT_EQ(engine.scene_name(), "MainScene");
  frames(2);

  // The bonus run begins at level 1, after the pet choice.
  adventure();
  ASSERT_EQ(engine.scene_name(), kPick);
  for (AnimailType t : {AnimailType::WoLiu, AnimailType::KDou, AnimailType::Whale}) ASSERT_TRUE(click(pickTile(t)));
  ASSERT_TRUE(click("SubCanvas/BtnEndPickAnimal"));
  ASSERT_EQ(engine.scene_name(), "RiskLV1");
  frames(2);
  EXPECT_TRUE(level().riskPlayingLevelDataObject->isBeKeAwardMode);
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), "0*9*19");
  EXPECT_TRUE(level().IsAnimalPicked(AnimailType::WoLiu));
}

}  // namespace
