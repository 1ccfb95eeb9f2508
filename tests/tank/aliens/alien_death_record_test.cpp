// Death with its drop, eating pets on the boss level, and the saved record.
#include <sstream>

#include "alien_fixture.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/storage/record.hpp"

namespace alien_test {
namespace {

// `fewBubbles` and `manyBubbles` are the two totals accepted for one death, not the ends of a
// range: with 6 and 8, a count of 7 fails.
struct DeathRow {
  AlienType kind;
  LevelType level;
  bool drops;
  int fewBubbles, manyBubbles;
};

TEST_F(AlienTest, DeathDropsADiamondOffTheBossLevelSinksAndFades) {
  const DeathRow rows[] = {
      {AlienType::Blue, LevelType::LV2, true, 6, 8},
      {AlienType::Yellow, LevelType::XNi, true, 6, 8},
      {AlienType::Blue, LevelType::LVBoss, false, 6, 8},
      {AlienType::SmallBlue, LevelType::LV1, true, 3, 5},
  };
  for (const DeathRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    host->levelType = row.level;
    // The host and the sound list are shared by all rows, so they are emptied first. Otherwise the
    // checks for exactly one death and one drop would fail from the second row on.
    host->drops.clear();
    host->qipaos.clear();
    host->deaths.clear();
    sounds.clear();
    JLAlien& alien = SpawnRestored(row.kind, {1, 0.5f}, 1);
    frames(1);
    // Taken before the killing hit, because the body sinks afterwards while the drop has to appear
    // where the alien was when it died.
    platform::Vec2 at = alien.transform().position();
    alien.HitByEnergyBall();
    ASSERT_TRUE(alien.isDead);
    ASSERT_EQ(host->deaths.size(), 1u);
    EXPECT_EQ(host->deaths[0], &alien);
    EXPECT_EQ(SoundCount("AlienDead"), 1);
    EXPECT_FALSE(alien.circleCollider2D->enabled());
    EXPECT_FALSE(alien.boxCollider2D->enabled());
    if (row.drops) {
      ASSERT_EQ(host->drops.size(), 1u);
      EXPECT_EQ(host->drops[0].type, JingBiType::ZhuangShi);
      EXPECT_EQ(host->drops[0].pos, at);
      EXPECT_EQ(host->drops[0].order, alien.SortingOrder() + 5);
      EXPECT_TRUE(host->drops[0].collectable);
    } else {
      EXPECT_TRUE(host->drops.empty());
    }
    // The two waits bracket the length of the death: after 1.4 s the object is still active and
    // more than 0.4 lower, and by 1.55 s it has switched itself off.
    seconds(1.4);
    EXPECT_TRUE(alien.game_object().active_self());
    EXPECT_LT(alien.transform().position().y, at.y - 0.4f) << "sinking";
    seconds(0.15);
    EXPECT_FALSE(alien.game_object().active_self());
    EXPECT_EQ(alien.GetSaveData(), "");
    // Counted once the alien is inactive, then compared again a second later to show that the
    // bubbles stopped with it.
    int n = static_cast<int>(host->qipaos.size());
    EXPECT_TRUE(n == row.fewBubbles || n == row.manyBubbles) << n << " bubbles";
    seconds(1);
    EXPECT_EQ(static_cast<int>(host->qipaos.size()), n) << "no bubble after the alien has gone";
  }
}

TEST_F(AlienTest, DeathByTapsReportsOnceAndTheMouthStaysShut) {
  JLAlien& alien = SpawnRestored(AlienType::Blue, {0, 0}, 2);
  frames(1);
  // Shuts the mouth and leaves its re-open pending, so the alien dies with that timer still
  // running. The tap takes 1 of its 2 health and the energy ball the rest.
  alien.DisableEatFishColliderForAWhile();
  TapAt(alien.boxCollider2D->bounds().center());
  alien.HitByEnergyBall();
  ASSERT_TRUE(alien.isDead);
  TapAt(alien.transform().position());
  // Longer than the mouth stays shut after a bite, which is at most 0.3 s, so a re-open that
  // ignored the death would show up here.
  seconds(0.5);
  EXPECT_EQ(host->deaths.size(), 1u);
  EXPECT_EQ(host->drops.size(), 1u);
  EXPECT_FALSE(alien.circleCollider2D->enabled()) << "a pending re-open does not wake a dead mouth";
}

struct PetRow {
  const char* name;
  LevelType level;
  AlienType kind;
  const char* petTag;
  bool reviveing;
  bool eats;
};

// Puts a trigger circle under the given tag, which is what tells an alien whether the thing in its
// mouth is a pet.
platform::GameObject& MakePet(platform::Engine& engine, const char* tag, platform::Vec2 at) {
  platform::GameObject& pet = engine.create_object("Pet");
  pet.set_tag(tag);
  pet.transform().set_position({at.x, at.y, 0});
  pet.add_component<platform::CircleCollider2D>(0.2f).is_trigger = true;
  return pet;
}

TEST_F(AlienTest, AliensEatPetsOnlyOnTheBossLevel) {
  const PetRow rows[] = {
      {"boss level", LevelType::LVBoss, AlienType::Blue, "Animal", false, true},
      {"boxing pet", LevelType::LVBoss, AlienType::SmallBlue, "AnimalQEi", false, true},
      {"other level", LevelType::LV4, AlienType::Blue, "Animal", false, false},
      {"the boss itself", LevelType::LVBoss, AlienType::Boss, "Animal", false, false},
      {"during a revive", LevelType::LVBoss, AlienType::Blue, "Animal", true, false},
      {"not a pet", LevelType::LVBoss, AlienType::Blue, "ZJFish", false, false},
  };
  std::vector<platform::GameObject*> markedDead;
  // Set after the fixture's SetUp, whose catalogue load installs hooks of its own that would
  // replace this one. The lambda refers to a local vector, and TearDown drops the hook.
  alien_seam::SetAnimalDeadHook([&](platform::GameObject& pet) { markedDead.push_back(&pet); });
  float x = -3;
  for (const PetRow& row : rows) {
    SCOPED_TRACE(row.name);
    host->levelType = row.level;
    host->reviveing = row.reviveing;
    host->eatenPets.clear();
    markedDead.clear();
    sounds.clear();
    JLAlien& alien = SpawnRestored(row.kind, {x, -1}, 10);
    // Prey at the alien's own position keeps it from swimming off before the pet is placed in its
    // mouth.
    host->prey = {x, -1};
    frames(1);
    platform::GameObject& pet = MakePet(engine, row.petTag, MouthOf(alien));
    seconds(0.1);
    EXPECT_EQ(!pet.active_self(), row.eats);
    EXPECT_EQ(host->eatenPets.size(), row.eats ? 1u : 0u);
    EXPECT_EQ(markedDead.size(), row.eats ? 1u : 0u);
    EXPECT_EQ(SoundCount("BigEat"), row.eats ? 1 : 0);
    alien.game_object().set_active(false);
    pet.set_active(false);
    // Rows are spaced 2 apart, from -3 to 7, so that no alien reaches another row's pet.
    x += 2;
  }
}

TEST_F(AlienTest, RecordIsEmptyUntilTheStartUpAndListsItsFieldsInOrder) {
  // With the prey where the alien already is, the first frame does not move it and the saved
  // position stays exactly 1.5, -0.5.
  host->prey = {1.5f, -0.5f};
  JLAlien& alien = SpawnRestored(AlienType::Yellow, {1.5f, -0.5f}, 17, Direction::Left);
  EXPECT_EQ(alien.GetSaveData(), "");
  frames(1);
  // The text is compared whole, so the order of the keys counts as well as their values. Enums are
  // written as numbers: here 1 stands for Yellow in `type` and for Left in `theDirection`.
  EXPECT_EQ(alien.GetSaveData(),
            R"({"type":1,"theDirection":1,"pos":{"x":1.5,"y":-0.5},"healthValue":17,"isXiuXiState":false,)"
            R"("timerCounter":0})");
}

TEST_F(AlienTest, SavedAliensComeBackAsTheyWereWithoutPortalOrSound) {
  // A fresh blue alien sinks 0.7 while it enters, so one spawned at 1.7 comes out level with this
  // prey, 0.7 to one side. At 1.6 units a second it covers that in about 0.44 s and is at the prey
  // when it is saved, so the restored one has nowhere to swim and keeps the saved position.
  host->prey = {2, 1};
  JLAlien& blue = Spawn(AlienType::Blue, {2, 1.7f});
  JLAlien& boss = Spawn(AlienType::Boss, {-1, 0});
  seconds(3);
  TapAt(MouthOf(blue));
  TapAt(MouthOf(blue));
  boss.HitByEnergyBall();
  ASSERT_EQ(blue.alienHealthValue, 13);
  ASSERT_EQ(boss.alienHealthValue, 1795);

  // As the level record keeps them: joined with "@".
  std::string joined = blue.GetSaveData() + "@" + boss.GetSaveData();
  std::vector<AlienDataObject> records;
  std::stringstream in(joined);
  // Splitting works because a record's own text holds no "@".
  for (std::string part; std::getline(in, part, '@');) {
    auto record = platform::parse_record<AlienDataObject>(part);
    ASSERT_TRUE(record) << part;
    records.push_back(*record);
  }
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].type, AlienType::Blue);
  EXPECT_EQ(records[1].type, AlienType::Boss);

  int doorsBefore = CountObjectsNamed("ChuanYueDoor");
  sounds.clear();
  // `Spawn` takes a pointer into `records`, so the vector must be complete by now: another
  // push_back could move its elements.
  JLAlien& blue2 = Spawn(records[0].type, records[0].pos, &records[0]);
  JLAlien& boss2 = Spawn(records[1].type, records[1].pos, &records[1]);
  frames(1);
  EXPECT_EQ(CountObjectsNamed("ChuanYueDoor"), doorsBefore);
  EXPECT_TRUE(sounds.empty());
  EXPECT_FALSE(blue2.isDelayToHunt) << "hunts at once";
  EXPECT_EQ(blue2.alienHealthValue, 13);
  EXPECT_EQ(blue2.theDirection, blue.theDirection);
  EXPECT_EQ(boss2.alienHealthValue, 1795);
  EXPECT_NE(blue2.uniqueID, blue.uniqueID) << "identifiers are drawn anew";
  // Facing right is a negative x scale. The size must be 1 straight away, whereas an alien
  // entering through a portal starts at 0.001.
  float sign = blue2.theDirection == Direction::Right ? -1.f : 1.f;
  EXPECT_FLOAT_EQ(blue2.transform().local_scale().x, sign);
  EXPECT_EQ(platform::Vec2(blue2.transform().position()), records[0].pos);
}

// A null record is the ordinary case of a new alien: it keeps its entry delay and opens one
// portal.
TEST_F(AlienTest, AMissingRecordLeavesAFreshAlienThatEntersThroughAPortal) {
  JLAlien& alien = Spawn(AlienType::Blue, {0, 0}, nullptr);
  frames(1);
  EXPECT_FALSE(alien.isInitFromSavedData);
  EXPECT_TRUE(alien.isDelayToHunt);
  EXPECT_EQ(CountObjectsNamed("ChuanYueDoor"), 1);
  EXPECT_FALSE(platform::parse_record<AlienDataObject>("{\"type\":\"blue\"}")) << "a wrong type is a failure";
}

}  // namespace
}  // namespace alien_test
