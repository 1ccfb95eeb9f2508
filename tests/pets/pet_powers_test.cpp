// The controller's tank-wide pet powers: the tadpole's change and its return, the sneeze that
// scares a wave away, the scare test, the ball thrower's balls, the boss level's pets and the
// time mode's random pet.
#include <string>

#include "foundation/data_manager.hpp"
#include "foundation/tremlocam_shake.hpp"
#include "level/left_v_menu_bar.hpp"
#include "pet_fixture.hpp"
#include "pets/animal_b_zi.hpp"
#include "pets/animal_k_dou.hpp"
#include "pets/animal_q_ei.hpp"
#include "pets/animal_whale.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "tank/projectiles/qiu.hpp"

namespace pettest {
namespace {

class PetPowers : public PetScene {
 protected:
  AnimalKDou& tadpole() {
    auto& t = pet<AnimalKDou>(AnimailType::KDou);
    frames(1);
    return t;
  }
  JLAnimal* made() { return JLAnimal::Of(gm().theAnimalFromKDouBSheng.get()); }
};

TEST_F(PetPowers, TheTadpoleTurnsIntoTheChosenPetAtItsPlaceAndBack) {
  AnimalKDou& t = tadpole();
  const platform::Vec2 where = at(t.game_object());
  const auto save = gm().keepDataEnumerator;
  gm().OnKDouBShengPanelDidSelectItem(AnimailType::Whale);
  ASSERT_NE(made(), nullptr);
  EXPECT_EQ(made()->GetAnimalType(), AnimailType::Whale);
  EXPECT_TRUE(made()->isComeKDouBSheng);
  EXPECT_EQ(at(made()->game_object()), where);
  EXPECT_EQ(made()->theDirection, t.theDirection);
  EXPECT_FALSE(t.game_object().active_self());
  EXPECT_NE(gm().keepDataEnumerator, save);  // the save was begun again
  frames(1);
  // Drawn above the other pets, its recharge bar under it.
  EXPECT_EQ(made()->game_object().get_component<platform::SpriteRenderer>()->sorting_order, 30 + 200);
  ASSERT_TRUE(made()->kdouBSNameCanvas);
  EXPECT_TRUE(made()->kdouBSNameCanvas->active_self());

  // The same kind again changes nothing, not even the save.
  JLAnimal* whale = made();
  const auto saveNow = gm().keepDataEnumerator;
  gm().OnKDouBShengPanelDidSelectItem(AnimailType::Whale);
  EXPECT_EQ(made(), whale);
  EXPECT_EQ(gm().keepDataEnumerator, saveNow);

  // Another kind takes the made pet's place.
  whale->transform().set_position({1, 1, 0});
  gm().OnKDouBShengPanelDidSelectItem(AnimailType::Tortoise);
  ASSERT_NE(made(), nullptr);
  EXPECT_EQ(made()->GetAnimalType(), AnimailType::Tortoise);
  EXPECT_EQ(at(made()->game_object()), (platform::Vec2{1, 1}));
  EXPECT_TRUE(gm().IsHasAnimalTortoiseExist());

  // And back: the tadpole where the made pet was.
  platform::Ref<platform::GameObject> tortoise(&made()->game_object());
  gm().OnKDouBShengPanelDidSelectItem(AnimailType::KDou);
  EXPECT_EQ(gm().theAnimalFromKDouBSheng.get(), nullptr);
  EXPECT_TRUE(t.game_object().active_self());
  EXPECT_EQ(at(t.game_object()), (platform::Vec2{1, 1}));
  frames(1);
  EXPECT_FALSE(tortoise);
  EXPECT_FALSE(gm().IsHasAnimalTortoiseExist());
}

TEST_F(PetPowers, TheChangeShowsABubbleOnTheNewPetThatBurstsByItself) {
  tadpole();
  gm().OnKDouBShengPanelDidSelectItem(AnimailType::Tortoise);
  platform::GameObject* bubble = made()->game_object().find("KDouBShengBubble");
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->get_component<platform::SpriteRenderer>()->sorting_order,
            made()->game_object().get_component<platform::SpriteRenderer>()->sorting_order + 1);
  platform::Ref<platform::GameObject> ref(bubble);
  seconds(1.2);
  EXPECT_FALSE(ref);
}

// A made whale that leaves, however it leaves, lets out the fish it holds when no picked whale
// is left to do it.
TEST_F(PetPowers, AMadeWhaleThatLeavesFreesTheFishInItsMouth) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    tadpole();
    gm().OnKDouBShengPanelDidSelectItem(AnimailType::Whale);
    const platform::Vec2 near = at(made()->game_object()) + platform::Vec2{0.5f, 0};
    platform::GameObject* go = gm().CreateZJFish(ZJFishType::Little, near, Direction::Left, false, false, 0, 0, {}, 50, 0,
                                                 false, nullptr);
    frames(1);
    gm().AnimalWhalePullLittleAndMiddleZJFishesToMouth(at(made()->game_object()));
    seconds(1);
    ZJFish& fish = *go->get_component<ZJFish>();
    ASSERT_FALSE(go->active_self());
    const platform::Vec2 mouth = at(made()->game_object());
    if (way == 0) gm().OnKDouBShengPanelDidSelectItem(AnimailType::Tortoise);
    if (way == 1) gm().OnKDouBShengPanelDidSelectItem(AnimailType::KDou);
    if (way == 2) gm().BShengAnimalHitByQuanTou();
    EXPECT_TRUE(go->active_self());
    EXPECT_FALSE(fish.isSafeKeepByAnimalJingYu);
    EXPECT_EQ(at(*go), mouth);
    gm().OnKDouBShengPanelDidSelectItem(AnimailType::KDou);
  }
}

// The penguin's fist on a tadpole-made pet turns it back into the tadpole.
TEST_F(PetPowers, TheFistTurnsATadpoleMadePetBackIntoTheTadpole) {
  AnimalKDou& t = tadpole();
  gm().OnKDouBShengPanelDidSelectItem(AnimailType::Tortoise);
  JLAnimal* tortoise = made();
  frames(1);
  tortoise->set_enabled(false);
  tortoise->transform().set_position({0, 0, 0});
  auto& q = pet<AnimalQEi>(AnimailType::QEi);
  frames(1);
  // A penguin in a turn fires nothing: let a turn toward its first wander target end first.
  for (int i = 0; i < 120 && q.isTurning; ++i) frames(1);
  q.transform().set_position({0.7f, 0, 0});
  q.SetDirection(Direction::Left);
  q.isReachTargetPos = false;
  q.targetPosition = {-6, 0};
  frames(1);
  ASSERT_FALSE(q.isTurning);
  q.FireQuanTou();
  seconds(0.3);
  EXPECT_EQ(made(), nullptr);
  EXPECT_TRUE(t.game_object().active_self());
}

TEST_F(PetPowers, SneezingPetsMadeFromFishAreSavedAndComeBack) {
  platform::GameObject* go =
      gm().CreateZJFish(ZJFishType::Little, {1, 0.5f}, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
  frames(1);
  gm().ZJFishChangeToAnimalBZiBecauseTouchedBTi(*go->get_component<ZJFish>());
  seconds(3.1);
  JLAnimal* made = JLAnimal::Of(gm().animalBZiThatFromZJFishList.at(0).get());
  EXPECT_EQ(made->CounterValue(), 3);
  const platform::Vec2 where = at(made->game_object());
  gm().KeepGameManagerData();
  ASSERT_TRUE(engine.load_scene_now("RiskLV1"));
  frames(2);
  ASSERT_EQ(gm().animalBZiThatFromZJFishList.size(), 1u);
  JLAnimal* back = JLAnimal::Of(gm().animalBZiThatFromZJFishList[0].get());
  ASSERT_NE(dynamic_cast<AnimalBZi*>(back), nullptr);
  EXPECT_EQ(back->CounterValue(), 3);
  EXPECT_LT((at(back->game_object()) - where).length(), 0.1f);
}

TEST_F(PetPowers, TheScareTestFollowsTheSneezingPetsOfTheTank) {
  auto rate = [&] {
    int yes = 0;
    for (int i = 0; i < 400; ++i) yes += gm().IsAnimalBZiScareAwayTheAlien() ? 1 : 0;
    return yes;
  };
  EXPECT_EQ(rate(), 0);
  // Made from a fish: three chances in four.
  JLAnimal* fromFish = gm().CreateAnimal(AnimailType::BZi);
  gm().animalBZiThatFromZJFishList.emplace_back(&fromFish->game_object());
  const int some = rate();
  EXPECT_GT(some, 260);
  EXPECT_LT(some, 340);
  gm().animalBZiThatFromZJFishList.clear();
  // Picked: always.
  pet<AnimalBZi>(AnimailType::BZi);
  EXPECT_EQ(rate(), 400);
}

TEST_F(PetPowers, OnTheBossLevelNoWaveIsScaredAway) {
  ASSERT_TRUE(engine.load_scene_now("BossLevel"));
  frames(1);
  gm().isLevelFail = true;
  gm().DisplayAnimal(AnimailType::BZi, false);
  EXPECT_FALSE(gm().IsAnimalBZiScareAwayTheAlien());
}

// A wave scared away by a sneezing pet shakes the screen, blows bubbles and comes again later.
TEST_F(PetPowers, AScaredAwayWaveShakesTheScreenAndComesAgainLater) {
  ASSERT_TRUE(engine.load_scene_now("RiskLV3"));
  frames(1);
  gm().isLevelFail = true;
  auto& sneezer = pet<AnimalBZi>(AnimailType::BZi);
  frames(1);
  gm().ShowAlien(false);
  EXPECT_TRUE(gm().isAlienScaredAwayByAnimalBZi);
  seconds(4.05);  // the warning
  EXPECT_FALSE(gm().IsAlienExist());
  auto* shake = engine.find("TremlocamCameraForShake")->get_component<TremlocamShake>();
  EXPECT_GT(shake->shakeTime, 0.8f);
  EXPECT_TRUE(sneezer.isShaking);
  // It leaves; the wave tried again 8 s later is not scared away.
  sneezer.game_object().set_active(false);
  gm().pickedAnimalList.clear();
  seconds(8 + 4 + 0.2);
  EXPECT_TRUE(gm().IsAlienExist());
}

TEST_F(PetPowers, BallsGoForTheLongBoneAlienAndShareWithAnotherAlien) {
  gm().ShowLongBoneAlien({0, 0});
  seconds(1);
  for (int i = 0; i < 10; ++i) gm().AnimalXKLFireQiu({0, 0});
  for (auto& ref : gm().qiuList) EXPECT_EQ(ref->get_component<Qiu>()->targetAlien.get(), gm().alienLongBone.get());
  platform::GameObject* other = alien();
  gm().qiuList.clear();
  for (int i = 0; i < 200; ++i) gm().AnimalXKLFireQiu({0, 0});
  int atOther = 0;
  for (auto& ref : gm().qiuList) atOther += ref->get_component<Qiu>()->targetAlien.get() == other ? 1 : 0;
  EXPECT_GT(atOther, 70);
  EXPECT_LT(atOther, 130);
}

TEST_F(PetPowers, BossLevelPetsKilledAreNotPlacedAgain) {
  ASSERT_TRUE(engine.load_scene_now("BossLevel"));
  frames(1);
  gm().isLevelFail = true;
  ASSERT_EQ(gm().pickedAnimalList.size(), 18u);
  for (auto& ref : gm().pickedAnimalList) {
    const AnimailType type = JLAnimal::Of(ref.get())->GetAnimalType();
    if (type == AnimailType::FishMother || type == AnimailType::DaZhaXie) gm().AnimalKilledByAlienInBossLevel(*ref);
  }
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), "0*1*2*4*5*6*8*9*10*11*12*13*14*15*16*17");
  EXPECT_EQ(gm().GetSurvivingAnimalCount(), 16);
  ASSERT_TRUE(engine.load_scene_now("BossLevel"));
  frames(1);
  EXPECT_EQ(gm().pickedAnimalList.size(), 16u);
  EXPECT_FALSE(gm().IsAnimalPicked(AnimailType::FishMother));
  EXPECT_FALSE(gm().IsAnimalPicked(AnimailType::DaZhaXie));
}

TEST_F(PetPowers, TheTimeModesRandomPetIsAHatchedOneNotYetInTheTank) {
  DataManager::KeepHasFuHuaAnimalsList("3*5");
  DataManager::KeepPickedAnimalsData(GameMode::Risk, "3");
  gm().DisplayAnimal(AnimailType::FishMother, false);
  gm().OnSJianModeGMRandomAnimalDidSucceed();
  EXPECT_TRUE(gm().IsAnimalPicked(AnimailType::WaterMother));
  EXPECT_EQ(DataManager::ObtainPickedAnimalsData(GameMode::Risk), "3*5");
  EXPECT_EQ(gm().pickedAnimalList.size(), 2u);
  gm().OnSJianModeGMRandomAnimalDidSucceed();  // none left: nothing more
  EXPECT_EQ(gm().pickedAnimalList.size(), 2u);
}

// How a coin falls and how long it lies: slowed by a tortoise in the tank, picked (shown or not)
// or made by the tadpole, but not by one made while the change is under way.
enum class TortoiseIs { Absent, Picked, PickedHidden, Made, MadeDuringTheChange };

class TortoiseCoins : public PetPowers, public ::testing::WithParamInterface<TortoiseIs> {};

TEST_P(TortoiseCoins, FallAndLieSlowlyWhileATortoiseIsThere) {
  const TortoiseIs c = GetParam();
  if (c == TortoiseIs::Picked || c == TortoiseIs::PickedHidden) {
    platform::GameObject* t = gm().DisplayAnimal(AnimailType::Tortoise, false);
    if (c == TortoiseIs::PickedHidden) t->set_active(false);
  }
  if (c == TortoiseIs::Made || c == TortoiseIs::MadeDuringTheChange) {
    tadpole();
    gm().OnKDouBShengPanelDidSelectItem(AnimailType::Tortoise);
    gm().isKDouBShenging = c == TortoiseIs::MadeDuringTheChange;
  }
  frames(1);
  const bool slow = c != TortoiseIs::Absent && c != TortoiseIs::MadeDuringTheChange;
  JingBi& coin = *gm().CreateJingBi(JingBiType::YinSe, {0, 2}, 10, true)->get_component<JingBi>();
  frames(1);
  ASSERT_TRUE(coin.isReadyToFalldown);
  const float y0 = coin.transform().position().y;
  seconds(1);
  EXPECT_NEAR(y0 - coin.transform().position().y, slow ? JingBi::kSlowFallSpeed : JingBi::kFallSpeed, 0.02f);
  coin.transform().set_position({0, coin.endPos.y + 0.001f, 0});
  frames(1);
  ASSERT_TRUE(coin.isReachBottom);
  const double lie = slow ? JingBi::kSlowLieSeconds : JingBi::kLieSeconds;
  seconds(lie - 0.1);
  EXPECT_TRUE(coin.game_object().active_self());
  seconds(0.5);  // the lying time and the short fade
  EXPECT_FALSE(coin.game_object().active_self());
}

INSTANTIATE_TEST_SUITE_P(Pets, TortoiseCoins,
                         ::testing::Values(TortoiseIs::Absent, TortoiseIs::Picked, TortoiseIs::PickedHidden,
                                           TortoiseIs::Made, TortoiseIs::MadeDuringTheChange));

}  // namespace
}  // namespace pettest
