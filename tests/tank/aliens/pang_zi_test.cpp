// The fat alien: meals, the burst at 40, taps only on the boss level, and hits that add or take.
#include "alien_kinds_fixture.hpp"
#include "tank/aliens/alien_pang_zi.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"

namespace alien_test {
namespace {

class PangZiTest : public KindsTest {
 protected:
  // Its nearest eatable is where it is (the meals are put at its mouth), so it stays put.
  AlienPangZi& Fat(int count = 0) {
    kinds->eatable = {0, 0};
    auto& a = static_cast<AlienPangZi&>(SpawnRestored(AlienType::Pangzi, {0, 0}, count));
    frames(1);
    return a;
  }
  // A still fish (its own behaviour off) at the fat alien's mouth.
  ZJFish& FishAt(const JLAlien& alien, ZJFishType type, bool xni = false, const char* tag = "ZJFish") {
    platform::GameObject& go = engine.create_object("Meal");
    go.set_tag(tag);
    go.transform().set_position(alien.transform().position());
    go.add_component<platform::CircleCollider2D>(0.2f).is_trigger = true;
    auto& fish = go.add_component<ZJFish>();
    fish.set_enabled(false);
    fish.type = type;
    fish.isXNiLevelFish = xni;
    return fish;
  }
  ShiWu& FoodAt(const JLAlien& alien, ShiWuType type) {
    platform::GameObject& go = engine.create_object("ShiWu");
    go.set_tag("ShiWu");
    go.transform().set_position(alien.transform().position());
    go.add_component<platform::BoxCollider2D>(platform::Vec2{0.15f, 0.15f}).is_trigger = true;
    auto& food = go.add_component<ShiWu>();
    food.set_enabled(false);
    food.type = type;
    return food;
  }
  // Until the eat clip is over.
  void Digest(AlienPangZi& a) {
    for (int i = 0; i < 120 && a.isEating; ++i) frames(1);
  }
};

TEST_F(PangZiTest, EveryMealAddsItsGainAndTheFortiethBursts) {
  AlienPangZi& fat = Fat();
  ZJFish& srY = FishAt(fat, ZJFishType::BigSRY);
  frames(2);
  EXPECT_EQ(fat.alienHealthValue, 7);
  EXPECT_TRUE(fat.isEating);
  EXPECT_FALSE(srY.game_object().active_self()) << "an eaten fish is hidden";
  EXPECT_EQ(SoundCount("BigEat"), 1);
  ASSERT_EQ(kinds->bloods.size(), 1u);
  // A fish arriving while it eats is left alone.
  ZJFish& waiting = FishAt(fat, ZJFishType::Little);
  frames(2);
  EXPECT_EQ(fat.alienHealthValue, 7);
  Digest(fat);
  frames(2);
  EXPECT_EQ(fat.alienHealthValue, 9) << "and eaten once the clip is over";
  EXPECT_FALSE(waiting.game_object().active_self());
  Digest(fat);
  for (int i = 0; i < 7; ++i) {
    FishAt(fat, ZJFishType::BiggestFishMom);
    frames(2);
    Digest(fat);
  }
  EXPECT_EQ(fat.alienHealthValue, 37);
  FoodAt(fat, ShiWuType::Medium);
  frames(2);
  EXPECT_EQ(fat.alienHealthValue, 39);
  EXPECT_EQ(SoundCount("SmallEat"), 1);
  EXPECT_FALSE(fat.isDead);
  Digest(fat);
  ShiWu& last = FoodAt(fat, ShiWuType::Little);
  frames(2);
  EXPECT_TRUE(last.isEated);
  EXPECT_EQ(fat.alienHealthValue, 40);
  EXPECT_TRUE(fat.isDead);
  ASSERT_EQ(kinds->drops.size(), 1u) << "a diamond off the boss level";
  EXPECT_EQ(kinds->drops[0].type, JingBiType::ZhuangShi);
}

TEST_F(PangZiTest, IgnoresAquariumFishAndOnlyChecksForDeadOrEatenMeals) {
  AlienPangZi& fat = Fat(12);
  ZJFish& xni = FishAt(fat, ZJFishType::BigSRY, true);
  ZJFish& dead = FishAt(fat, ZJFishType::BigSRY);
  dead.isDead = true;
  ShiWu& eaten = FoodAt(fat, ShiWuType::Pisa);
  eaten.isEated = true;
  frames(3);
  EXPECT_EQ(fat.alienHealthValue, 12);
  EXPECT_FALSE(fat.isEating);
  EXPECT_TRUE(xni.game_object().active_self());
  ZJFish& floorFish = FishAt(fat, ZJFishType::None, false, "FourLeggedFish");
  frames(2);
  EXPECT_EQ(fat.alienHealthValue, 16) << "a floor fish counts 4";
  EXPECT_FALSE(floorFish.game_object().active_self());
}

TEST_F(PangZiTest, TapsLeaveItAloneButOnTheBossLevelOneTapAtACountOfZeroKillsIt) {
  AlienPangZi& fat = Fat(5);
  platform::Vec3 before = fat.transform().position();
  TapAt(BodyOf(fat));
  EXPECT_EQ(fat.alienHealthValue, 5);
  EXPECT_FALSE(fat.isDrivingAway);
  EXPECT_NEAR(platform::Vec2::distance(fat.transform().position(), before), 0, 0.05f);
  fat.game_object().set_active(false);

  // On the boss level the count is its health for the shared tap step: a tap takes the weapon
  // power (11 there) and a count of 11 or less dies at once.
  kinds->levelType = LevelType::LVBoss;
  kinds->wq = WQLevel::l10;
  AlienPangZi& boss = Fat(0);
  TapAt(BodyOf(boss));
  EXPECT_TRUE(boss.isDead);
}

TEST_F(PangZiTest, PetsAndBallsAddWhileEnergyBallsTake) {
  struct Case {
    const char* name;
    int count;
    int hit;  // 0 energy ball, 1 pet ball, 2 RedShark
    int after;
    bool dead;
  };
  const Case cases[] = {
      {"energy ball at 10", 10, 0, 0, true},
      {"energy ball at 11", 11, 0, 1, false},
      {"pet ball at 38 waits for the next contact", 38, 1, 41, false},
      {"red shark at 38 bursts at once", 38, 2, 41, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AlienPangZi& fat = Fat(c.count);
    if (c.hit == 0) fat.HitByEnergyBall();
    if (c.hit == 1) fat.HitByQiu();
    if (c.hit == 2) fat.HitByAnimal(AnimailType::RedShark);
    EXPECT_EQ(fat.alienHealthValue, c.after);
    EXPECT_EQ(fat.isDead, c.dead);
    if (c.hit == 1) {
      FoodAt(fat, ShiWuType::Pisa).isEated = true;
      frames(2);
      EXPECT_TRUE(fat.isDead) << "any contact runs the burst check";
    }
    fat.game_object().set_active(false);
  }
}

TEST_F(PangZiTest, HuntsTheNearestEatableStraightAtItsSpeed) {
  AlienPangZi& fat = Fat();
  kinds->eatable = {3, 0.5f};
  frames(1);
  platform::Vec2 a = fat.transform().position();
  frames(30);
  platform::Vec2 b = fat.transform().position();
  EXPECT_NEAR(platform::Vec2::distance(a, b), 1.5f * 30 / 60, 1e-3f);
  EXPECT_LT(platform::Vec2::distance(b, {3, 0.5f}), platform::Vec2::distance(a, {3, 0.5f}) - 0.7f);
}

}  // namespace
}  // namespace alien_test
