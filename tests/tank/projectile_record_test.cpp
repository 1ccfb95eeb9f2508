// Saved records of the projectiles and of the walking, fat and eight-claw aliens.
#include "aliens/alien_kinds_fixture.hpp"
#include "content/projectile_templates.hpp"
#include "platform/storage/record.hpp"
#include "tank/aliens/alien_egiht_claw_fish.hpp"
#include "tank/projectiles/energy_ball.hpp"
#include "tank/projectiles/guided_bomb.hpp"
#include "tank/projectiles/qiu.hpp"

namespace alien_test {
namespace {

using RecordTest = KindsTest;

// Saves projectiles and aliens to text, builds new objects from that text and compares what comes
// back. A record holds identifiers and types instead of object references, so a restored
// projectile needs its target found again before its first frame, or it hides itself. The missile
// and the energy ball get their target from outside, while the ball looks its own up through the
// controller. Aliens are spawned from a filled record and must write the same values out again.
TEST_F(RecordTest, MissileAndEnergyBallRecordsRoundTripAndBadTextLeavesThemFresh) {
  TargetFish& fish = MakeTargetFish({3, 3});
  auto& m = Make<GuidedBomb>(content::GuidedBombTemplate(), {1.25f, -0.5f});
  m.SetTargetObject(&fish.game_object());
  std::string saved = m.GetSaveData();
  // The whole text is compared, so renaming or reordering a field fails here even when reading the
  // record back would still work.
  EXPECT_EQ(saved, R"({"pos":{"x":1.25,"y":-0.5},"targetFishUniqueID":"fish1","targetAnimalType":0})");
  auto& back = Make<GuidedBomb>(content::GuidedBombTemplate(), {0, 0});
  back.InitFromSavedData(saved);
  EXPECT_TRUE(back.isInitFromSavedData);
  EXPECT_EQ(back.targetFishUniqueID, "fish1");
  EXPECT_EQ(Pos(back), (platform::Vec2{1.25f, -0.5f}));
  // Three kinds of bad input: no text, text that is not JSON, and valid JSON whose position has
  // the wrong type. Each must leave isInitFromSavedData false.
  for (const char* bad : {"", "{not json", R"({"pos":"here"})"}) {
    auto& fresh = Make<GuidedBomb>(content::GuidedBombTemplate(), {0, 0});
    fresh.InitFromSavedData(bad);
    EXPECT_FALSE(fresh.isInitFromSavedData) << bad;
  }
  frames(1);
  EXPECT_FALSE(back.game_object().active_self()) << "restored without its target resolved";

  auto& ball = Make<EnergyBall>(content::EnergyBallTemplate(), {0.5f, 0.5f});
  ball.SetTargetObject(&fish.game_object());
  // The tap is one unit below the ball, so it flies the opposite way and the record holds the
  // direction (0, 1).
  ball.SetTouched({0.5f, -0.5f});
  std::string e = ball.GetSaveData();
  EXPECT_EQ(e, R"({"pos":{"x":0.5,"y":0.5},"isTouched":true,"targetObjectUniqueString":"fish1",)"
               R"("targetAnimalType":0,"theMoveDirectionAfterTouched":{"x":0.0,"y":1.0}})");
  auto& ballBack = Make<EnergyBall>(content::EnergyBallTemplate(), {0, 0});
  ballBack.InitFromSavedData(e);
  // The target has to be set before the frame runs. The missile above, restored without one, was
  // hidden after a single frame.
  ballBack.targetObject = &fish.game_object();  // as the controller resolves it
  frames(1);
  EXPECT_TRUE(ballBack.isTouched);
  // The far point is 15 units along the saved direction from the saved place: 0.5 + 15 = 15.5.
  EXPECT_NEAR(ballBack.targetPos.y, 0.5f + 15, 1e-3f) << "a restored tapped ball flies on away";
  EXPECT_TRUE(fish.isLockedByGuideBomb);
}

TEST_F(RecordTest, BallRecordFindsItsTargetThroughTheControllerByType) {
  platform::GameObject& longBone = engine.create_object("AlienLongBone");
  // Only the round head is registered, yet all three long bone types must find this object, so the
  // lookup treats them as one alien. The blue alien's identifier matches nothing.
  kinds->lookups.push_back({AlienType::LongBoneRoundHead, &longBone});
  struct Case {
    AlienType type;
    bool found;
  };
  for (Case c : {Case{AlienType::LongBoneRoundHead, true}, Case{AlienType::LongBoneBoneSegment, true},
                 Case{AlienType::LongBoneSharpHead, true}, Case{AlienType::Blue, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto& ball = Make<Qiu>(content::BallTemplate(QiuType::Lan), {0, 0});
    ball.SetTargetGJAlien(c.type, &longBone, c.type == AlienType::Blue ? "gone" : "");
    ball.isInvalid = true;
    ball.lastFrameDirection = {0.5f, -1};
    std::string text = ball.GetSaveData();
    auto record = platform::parse_record<QiuDataObject>(text);
    ASSERT_TRUE(record);
    ball.game_object().set_active(false);
    EXPECT_EQ(ball.GetSaveData(), "") << "an inactive ball saves nothing";

    // Built as another type than the saved one, so the type can be right only if the record
    // replaced it.
    auto& back = Make<Qiu>(content::BallTemplate(QiuType::Zhu), {0, 0});
    back.InitFromSavedData(&*record);
    EXPECT_EQ(back.type, QiuType::Lan);
    EXPECT_TRUE(back.isInvalid);
    EXPECT_EQ(back.lastFrameDirection, (platform::Vec2{0.5f, -1}));
    frames(1);
    // A ball whose alien cannot be found hides itself on its first frame instead of flying without
    // a goal.
    EXPECT_EQ(back.game_object().active_self(), c.found);
    back.game_object().set_active(false);
  }
}

TEST_F(RecordTest, AlienKindsKeepTheirRhythmCountAndRestInTheRecord) {
  struct Case {
    AlienType type;
    int health, timer;
    bool resting;
  };
  for (Case c : {Case{AlienType::MissleCar, 30, 13, false}, Case{AlienType::StoneMan, 44, 21, false},
                 Case{AlienType::Pangzi, 33, 0, false}, Case{AlienType::EgihtClawFish, 41, 0, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    AlienDataObject record;
    record.type = c.type;
    record.pos = {1, 0};
    record.healthValue = c.health;
    record.isXiuXiState = c.resting;
    record.timerCounter = c.timer;
    JLAlien& alien = Spawn(c.type, {1, 0}, &record);
    // One frame is enough to start the alien but too short for its rhythm to move on, so the timer
    // must come back unchanged.
    frames(1);
    auto saved = platform::parse_record<AlienDataObject>(alien.GetSaveData());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->type, c.type);
    EXPECT_EQ(saved->healthValue, c.health);
    EXPECT_EQ(saved->isXiuXiState, c.resting);
    EXPECT_EQ(saved->timerCounter, c.timer);
    alien.game_object().set_active(false);
  }
}

}  // namespace
}  // namespace alien_test
