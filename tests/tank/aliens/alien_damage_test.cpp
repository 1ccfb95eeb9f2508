// Damage: taps by weapon level, and the other hits by source.
#include "alien_fixture.hpp"

namespace alien_test {
namespace {

// One weapon case. `perTap` is the health one tap must take and `tapsToKill` is the full health
// divided by it, rounded up. Blue has 15, so 3 per tap needs 5 taps. The boss has 1805, so 164
// taps of 11 take 1804 and leave 1, and the 165th kills.
struct TapRow {
  AlienType kind;
  LevelType level;
  WQLevel shopLevel;
  int perTap;
  int tapsToKill;
};

class TapDamageTest : public AlienTest, public ::testing::WithParamInterface<TapRow> {};

TEST_P(TapDamageTest, DiesOnTheTapThatTakesItsHealthToZero) {
  const TapRow& row = GetParam();
  host->levelType = row.level;
  host->wq = row.shopLevel;
  host->prey = {1, 0};  // a still prey keeps the alien near the point after its entry
  JLAlien& alien = Spawn(row.kind, {1, 0});
  // Three seconds outlast the entry, which for a blue alien ends about 2.5 s after the spawn, so
  // the taps meet an alien that is already hunting.
  seconds(3);
  ASSERT_FALSE(alien.isDead);
  int full = row.kind == AlienType::SmallBlue ? 0 : alien.GetAlienHealthValue();
  ASSERT_EQ(alien.alienHealthValue, full);
  // Checks every tap but the last, so a row with `tapsToKill` 1 skips the loop. The mouth is
  // looked up again for each tap because the alien may have moved, and it is the target because a
  // mouth tap does not push the alien away.
  for (int i = 1; i < row.tapsToKill; ++i) {
    TapAt(MouthOf(alien));
    ASSERT_FALSE(alien.isDead) << "tap " << i;
    ASSERT_EQ(alien.alienHealthValue, full - i * row.perTap);
  }
  // Only the death is checked here, since the last tap may take more than is left: the third tap
  // of 5 on a yellow alien still leaves some, but the boss meets its last 11 with 1.
  TapAt(MouthOf(alien));
  EXPECT_TRUE(alien.isDead);
}

INSTANTIATE_TEST_SUITE_P(
    ByWeaponLevel, TapDamageTest,
    ::testing::Values(TapRow{AlienType::Blue, LevelType::LV1, WQLevel::l0, 1, 15},
                      TapRow{AlienType::Blue, LevelType::LV3, WQLevel::l2, 3, 5},
                      TapRow{AlienType::Yellow, LevelType::LV1, WQLevel::l4, 5, 4},
                      // The aquarium's own weapon level (l4) counts there, not the shop bar's.
                      TapRow{AlienType::Blue, LevelType::XNi, WQLevel::l9, 5, 3},
                      TapRow{AlienType::Boss, LevelType::LVBoss, WQLevel::l10, 11, 165},
                      // It enters with no health: the first tap of any level kills it.
                      TapRow{AlienType::SmallBlue, LevelType::LV1, WQLevel::l0, 1, 1}));

TEST_F(AlienTest, TapOnAnotherAlienOrOnNothingLeavesThisOneAlone) {
  host->prey = {0, 0};
  JLAlien& a = SpawnRestored(AlienType::Blue, {-2, 0}, 15);
  JLAlien& b = SpawnRestored(AlienType::Blue, {2, 0}, 15);
  host->prey = Global::NO_POSITION;
  frames(1);
  TapAt(MouthOf(b));
  // This tap is clear of both aliens. `b` ending at 14 shows that just the first tap landed.
  TapAt({0, 2});
  EXPECT_EQ(a.alienHealthValue, 15);
  EXPECT_EQ(b.alienHealthValue, 14);
}

TEST_F(AlienTest, PausedAliensTakeNoTaps) {
  JLAlien& alien = SpawnRestored(AlienType::Blue, {0, 0}, 15);
  frames(1);
  Global::isGamePaused = true;
  TapAt(MouthOf(alien));
  EXPECT_EQ(alien.alienHealthValue, 15);
}

// `hit` is a plain function pointer, so a row's lambda must not capture anything. A loss of 0 with
// a null sound describes a source that is ignored.
struct HitRow {
  const char* name;
  void (*hit)(JLAlien&);
  int loss;
  const char* sound;  // nullptr: silent
};

TEST_F(AlienTest, HitsBySourceTakeTheirAmountWithTheirSound) {
  const HitRow rows[] = {
      {"JianFish", [](JLAlien& a) { a.HitByAnimal(AnimailType::JianFish); }, 1, "Hit"},
      {"DaZhaXie", [](JLAlien& a) { a.HitByAnimal(AnimailType::DaZhaXie); }, 2, "Hit"},
      {"RedShark", [](JLAlien& a) { a.HitByAnimal(AnimailType::RedShark); }, 3, "Hit"},
      {"WoLiu ignored", [](JLAlien& a) { a.HitByAnimal(AnimailType::WoLiu); }, 0, nullptr},
      {"pet ball", [](JLAlien& a) { a.HitByQiu(); }, 3, "AnimalFishMotherBirth"},
      {"energy ball", [](JLAlien& a) { a.HitByEnergyBall(); }, 10, nullptr},
  };
  for (const HitRow& row : rows) {
    SCOPED_TRACE(row.name);
    JLAlien& alien = SpawnRestored(AlienType::Blue, {0, 0}, 15);
    frames(1);
    // Cleared after the first frame, so that the list compared below holds just what the hit
    // itself played.
    sounds.clear();
    row.hit(alien);
    EXPECT_EQ(alien.alienHealthValue, 15 - row.loss);
    EXPECT_EQ(sounds, row.sound ? std::vector<std::string>{row.sound} : std::vector<std::string>{});
    // Each row spawns its alien at the same point, so the old one is switched off before the next
    // arrives.
    alien.game_object().set_active(false);
  }
}

TEST_F(AlienTest, DeadAndBrokenAliensIgnoreHits) {
  JLAlien& dead = SpawnRestored(AlienType::Blue, {0, 0}, 5);
  JLAlien& broken = SpawnRestored(AlienType::Blue, {2, 0}, 15);
  frames(1);
  // The energy ball takes 10 from a health of 5, which kills at once. The later hits must neither
  // change the health that remains nor report a second death.
  dead.HitByEnergyBall();
  ASSERT_TRUE(dead.isDead);
  int left = dead.alienHealthValue;
  dead.HitByQiu();
  dead.HitByAnimal(AnimailType::RedShark);
  dead.HitByEnergyBall();
  EXPECT_EQ(dead.alienHealthValue, left);
  EXPECT_EQ(host->deaths.size(), 1u);

  broken.isBroken = true;
  broken.HitByQiu();
  broken.HitByAnimal(AnimailType::RedShark);
  EXPECT_EQ(broken.alienHealthValue, 15);
}

TEST_F(AlienTest, SmallBlueDiesFromAnyFirstHit) {
  JLAlien& alien = Spawn(AlienType::SmallBlue, {0, 0});
  frames(1);
  alien.HitByAnimal(AnimailType::JianFish);
  EXPECT_TRUE(alien.isDead);
}

TEST_F(AlienTest, HitFlashesTheSpriteForATenthOfASecond) {
  JLAlien& alien = SpawnRestored(AlienType::Blue, {0, 0}, 15);
  seconds(0.2);
  alien.HitByQiu();
  // No frame runs between the hit and this check, so the tint has to be set inside the hit call.
  // The 0.15 s that follow are enough for it to wear off.
  EXPECT_EQ(alien.spriteRenderer()->color(), (platform::Color{0.6f, 0.6f, 0.6f, 0.9f}));
  seconds(0.15);
  EXPECT_EQ(alien.spriteRenderer()->color(), platform::Color::white());
}

}  // namespace
}  // namespace alien_test
