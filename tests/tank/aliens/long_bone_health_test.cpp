// The long-bone alien's shared health: taps on any part by weapon level, the head switch at half
// health, death and the hits that come after it, the pet and ball lockout, the bars, landing.
#include "long_bone_fixture.hpp"
#include "platform/ui/image.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace alien_test {
namespace {

// Hits the long-bone alien on its heads and bones and checks that all damage lands in one health
// value on the chain, which decides which head leads, when segments break off and when the chain
// dies. Some tests tap the screen; others call ReduceALBAlienHealthValue to reach a health in one
// step, or set the value just above the half so that a single hit crosses it. A chain must have
// come out of its portal before it is tapped, since taps during the entry take nothing.
struct TapRow {
  const char* part;
  LevelType level;
  WQLevel shopLevel;
  int loss;
  bool pushesLeadingHead;
};

TEST_F(LongBoneTest, EveryPartTakesTheWeaponPowerFromTheSharedHealth) {
  const TapRow rows[] = {
      {"round head body", LevelType::LV1, WQLevel::l0, 1, true},
      {"round head mouth", LevelType::LV2, WQLevel::l3, 4, false},
      {"bone", LevelType::LV1, WQLevel::l6, 7, false},
      {"sharp head body", LevelType::LVBoss, WQLevel::l10, 11, false},
      {"sharp head mouth", LevelType::XNi, WQLevel::l0, static_cast<int>(Global::XniModeWQLevel) + 1, false},
  };
  for (const TapRow& row : rows) {
    // The weapon is set before the tap because the loss follows from it: the shop level plus 1, so
    // l3 takes 4 and l10 takes 11. The XNi row has shop level l0 yet loses XniModeWQLevel plus 1,
    // as that mode brings its own level.
    host->levelType = row.level;
    host->wq = row.shopLevel;
    AlienLongBone& chain = ReadyChain({0, 0});
    ASSERT_EQ(chain.alienALBHealthValue, 80) << row.part;
    const std::string part = row.part;
    platform::Vec2 at = part == "round head body"    ? BodyOf(Round(chain))
                        : part == "round head mouth" ? MouthOf(Round(chain))
                        : part == "bone"             ? MouthOf(Bone(chain, 2))
                        : part == "sharp head body"  ? BodyOf(Sharp(chain))
                                                     : MouthOf(Sharp(chain));
    TapAt(at);
    EXPECT_EQ(chain.alienALBHealthValue, 80 - row.loss) << row.part;
    // Only a body tap on the leading head pushes. The mouth of the same head, a bone and the head
    // at the other end lose health without moving away.
    EXPECT_EQ(Round(chain).isDrivingAway, row.pushesLeadingHead) << row.part;
    EXPECT_FALSE(Sharp(chain).isDrivingAway || Bone(chain, 2).isDrivingAway) << row.part << ": only the leader is pushed";
    if (row.pushesLeadingHead) {
      platform::Vec2 before = Pos(Round(chain));
      seconds(0.5);
      EXPECT_GT(platform::Vec2::distance(Pos(Round(chain)), at), platform::Vec2::distance(before, at) + 0.3f)
          << "pushed away from the tap";
    }
    // The next row spawns its chain at the same spot, where segments left from this one would lie
    // under the next tap.
    engine.destroy(&chain.game_object());
    frames(1);
  }
}

TEST_F(LongBoneTest, ATapThatBreaksOffTheRoundHeadDoesNotPushIt) {
  AlienLongBone& chain = ReadyChain({0, 0});
  // One point above the half, so this tap must bring the switch. A body tap on the leader would
  // otherwise push it, which is why that part is chosen.
  chain.alienALBHealthValue = 41;
  TapAt(BodyOf(Round(chain)));
  EXPECT_EQ(chain.powerType, PowerSourceType::SharpHead);
  EXPECT_TRUE(Round(chain).isBroken);
  EXPECT_FALSE(Round(chain).isDrivingAway);
  seconds(0.1);
  EXPECT_EQ(Round(chain).spriteRenderer()->color(), platform::Color::white()) << "its flash ends as it falls";
}

TEST_F(LongBoneTest, TapsDuringTheEntryDoNothing) {
  AlienLongBone& chain = SpawnChain({0, 0});
  // The entry lasts 0.45 s plus 0.75 s, so at 1.1 s the tap comes shortly before the chain is
  // ready.
  seconds(1.1);
  ASSERT_FALSE(chain.isReady);
  TapAt(MouthOf(Bone(chain, 0)));
  EXPECT_EQ(chain.alienALBHealthValue, 80);
}

// One row sets the health to before and takes hit in a single call. The half counts as reached at
// exactly 40: 41 - 1 switches, while 42 - 1 = 41 does not. With sharpAlreadyLeads the switch is
// made beforehand, so that 11 - 11 tests death alone.
struct SwitchRow {
  int before;
  int hit;
  bool sharpAlreadyLeads;
  PowerSourceType after;
  bool dead;
};

TEST_F(LongBoneTest, HalfHealthBreaksOffTheRoundHeadAndZeroKillsTheChain) {
  const SwitchRow rows[] = {
      {41, 1, false, PowerSourceType::SharpHead, false},  // 40: the switch
      {41, 11, false, PowerSourceType::SharpHead, false},
      {42, 1, false, PowerSourceType::RoundHead, false},
      {41, 41, false, PowerSourceType::SharpHead, true},  // switch and death in one hit
      {11, 11, true, PowerSourceType::SharpHead, true},
  };
  for (const SwitchRow& row : rows) {
    AlienLongBone& chain = ReadyChain({0, 0});
    if (row.sharpAlreadyLeads) chain.ChangePowerSourceToSharpHead();
    chain.alienALBHealthValue = row.before;
    // The entry plays AlienLongBonesOut too, so without this the count after the hit would not
    // stand for the switch alone.
    sounds.clear();
    lb->qipaos.clear();
    lb->longBoneDeaths = 0;
    const std::string label = std::to_string(row.before) + " - " + std::to_string(row.hit);

    chain.ReduceALBAlienHealthValue(row.hit);
    EXPECT_EQ(chain.powerType, row.after) << label;
    EXPECT_EQ(chain.isAlienLongBonesAllDead, row.dead) << label;
    const bool switched = !row.sharpAlreadyLeads && row.after == PowerSourceType::SharpHead;
    EXPECT_EQ(SoundCount("AlienLongBonesOut"), switched ? 1 : 0) << label;
    EXPECT_EQ(Round(chain).isBroken, row.after == PowerSourceType::SharpHead) << label;
    if (switched) {
      // The round head has left the list: the sharp head is now first and the bones follow it.
      ASSERT_EQ(chain.allList.size(), 1 + chain.boneList.size()) << label;
      EXPECT_EQ(chain.allList[0].get(), chain.sharpHead.get());
      for (std::size_t i = 0; i < chain.boneList.size(); ++i) {
        EXPECT_EQ(chain.allList[i + 1].get(), chain.boneList[i].get()) << "bones in their own order";
        // The order falls by one along the chain: 50 for the leader, 49 for bone 0, 48 for bone 1.
        EXPECT_EQ(Bone(chain, i).spriteRenderer()->sorting_order, 49 - int(i));
      }
      EXPECT_EQ(Sharp(chain).spriteRenderer()->sorting_order, 50);
      EXPECT_FALSE(Sharp(chain).isBackward);
      auto* body = chain.roundHead->get_component<platform::Rigidbody2D>();
      EXPECT_EQ(body->body_type(), platform::RigidbodyType2D::Dynamic) << "thrown";
      EXPECT_GT(body->velocity.length(), 0.f);
    }
    EXPECT_EQ(lb->longBoneDeaths, row.dead ? 1 : 0) << label;
    EXPECT_EQ(SoundCount("AlienDead"), row.dead ? 1 : 0) << label;
    if (row.dead) {
      // In both dead rows the round head is no longer in allList; its break is covered by the
      // isBroken check above.
      for (auto& ref : chain.allList) EXPECT_TRUE(Seg(ref).isBroken) << label;
      // The chain reference must not be used once the controller is destroyed, so the end of its
      // life is read through this Ref, which then turns empty.
      platform::Ref<platform::GameObject> go(&chain.game_object());
      // Hits after death change nothing: a ball still homing on a falling head, a pet, a tap.
      Sharp(chain).HitByQiu();
      Bone(chain, 0).HitByAnimal(AnimailType::RedShark);
      chain.ReduceALBAlienHealthValue(5);
      EXPECT_EQ(chain.alienALBHealthValue, row.before - row.hit) << label;
      EXPECT_EQ(lb->longBoneDeaths, 1) << label << ": reported once";
      EXPECT_EQ(SoundCount("AlienDead"), 1) << label;
      seconds(1.7);
      EXPECT_EQ(lb->qipaos.size(), 4u) << label;
      EXPECT_TRUE(lb->drops.empty()) << "no diamond";
      // 1.7 s and 8.2 s make 9.9 s after death; the 0.2 s below take it past 10 s.
      seconds(8.2);
      EXPECT_TRUE(go) << "the controller stays for 10 s";
      seconds(0.2);
      EXPECT_FALSE(go);
    } else {
      engine.destroy(&chain.game_object());
      frames(1);
    }
  }
}

TEST_F(LongBoneTest, PetAndBallHitsAreLockedOutForHalfASecondAcrossAllParts) {
  AlienLongBone& chain = ReadyChain({0, 0});
  sounds.clear();
  // A swordfish stabbing at 0, 0.2, 0.48, 0.52 and 1.2 s on whatever segment, a ball at 0.3 s.
  struct Hit {
    int frame;
    ALBSegment* seg;
    bool ball;
  };
  // At 60 frames a second the lock covers 30 frames. Frame 0 counts; 12, 18 and 29 fall inside the
  // lock; 31 and 72 count, so 80 drops to 77. A refused hit does not start the lock again, or
  // frame 31 would be refused after the one at 29.
  const Hit hits[] = {{0, &Round(chain), false},  {12, &Bone(chain, 1), false}, {18, &Sharp(chain), true},
                      {29, &Bone(chain, 4), false}, {31, &Sharp(chain), false},  {72, &Round(chain), false}};
  int frame = 0;
  for (const Hit& h : hits) {
    frames(h.frame - frame);
    frame = h.frame;
    if (h.ball)
      h.seg->HitByQiu();
    else
      h.seg->HitByAnimal(AnimailType::JianFish);
  }
  EXPECT_EQ(chain.alienALBHealthValue, 77);
  EXPECT_EQ(SoundCount("Hit"), 3);
  // The ball at frame 18 was locked out, so its own sound must be missing as well as its damage.
  EXPECT_EQ(SoundCount("AnimalFishMotherBirth"), 0);
  // 40 frames are about 0.67 s, enough to outlast the lock begun by the last stab.
  frames(40);
  Bone(chain, 0).HitByQiu();
  EXPECT_EQ(chain.alienALBHealthValue, 74) << "a ball takes 3";
  EXPECT_EQ(SoundCount("AnimalFishMotherBirth"), 1);
}

TEST_F(LongBoneTest, HeadBarsShowTheirHalfOfTheSharedHealth) {
  host->dolphin = true;
  AlienLongBone& chain = ReadyChain({0, 0});
  ALBSegment& round = Round(chain);
  ALBSegment& sharp = Sharp(chain);
  EXPECT_TRUE(round.canvasOb->active_self());
  EXPECT_FALSE(sharp.canvasOb->active_self());
  // Each bar covers 40 points. 80 - 20 = 60 leaves the round head 20 of its 40, which is 0.5;
  // below the half the sharp bar shows health / 40, so 30 gives 0.75 and 20 gives 0.5.
  chain.ReduceALBAlienHealthValue(20);
  EXPECT_FLOAT_EQ(round.healthBarFillImg->fill_amount(), 0.5f);
  chain.alienALBHealthValue = 41;
  chain.ReduceALBAlienHealthValue(11);  // 30: past the half in one hit
  EXPECT_FALSE(round.canvasOb->active_self()) << "the round head's bar empties and hides";
  EXPECT_TRUE(sharp.canvasOb->active_self());
  EXPECT_FLOAT_EQ(sharp.healthBarFillImg->fill_amount(), 0.75f) << "the sharp bar starts from the health";
  chain.ReduceALBAlienHealthValue(10);
  EXPECT_FLOAT_EQ(sharp.healthBarFillImg->fill_amount(), 0.5f);
}

TEST_F(LongBoneTest, BarsStayHiddenWithoutTheWhiteDolphin) {
  AlienLongBone& chain = ReadyChain({0, 0});
  // Taking 40 also makes the switch, so the check covers a head that has led and the one that
  // leads now.
  chain.ReduceALBAlienHealthValue(40);
  EXPECT_FALSE(Round(chain).canvasOb->active_self());
  EXPECT_FALSE(Sharp(chain).canvasOb->active_self());
}

TEST_F(LongBoneTest, BrokenSegmentsFallAndBurstOnTheFloor) {
  platform::GameObject& ground = engine.create_object("Ground");
  ground.set_tag("Ground");
  ground.transform().set_position({0, -3.4f, 0});
  // The top of the floor is at -3.4 + 0.2 = -3.2, and its 40 units of width catch segments thrown
  // sideways.
  ground.add_component<platform::BoxCollider2D>(platform::Vec2{40, 0.4f});
  AlienLongBone& chain = ReadyChain({0, 1});
  chain.ReduceALBAlienHealthValue(80);
  lb->qipaos.clear();
  lb->bubbles.clear();
  int segments = 2 + int(chain.boneList.size());
  // Stops at the last landing, or after 5 s so that a segment that never lands fails the check
  // instead of hanging the test.
  for (int i = 0; i < 300 && SoundCount("Explode3") < segments; ++i) frames(1);
  EXPECT_EQ(SoundCount("Explode3"), segments) << "every segment lands";
  seconds(0.25);
  for (auto* ref : {&chain.roundHead, &chain.sharpHead}) EXPECT_FLOAT_EQ(Seg(*ref).spriteRenderer()->color().a, 0);
  for (std::size_t i = 0; i < chain.boneList.size(); ++i) EXPECT_FLOAT_EQ(Bone(chain, i).spriteRenderer()->color().a, 0);
  // Two bubbles each where it burst (plus the chain's own 4 at its spawn point).
  int near = 0;
  for (auto& b : lb->bubbles) {
    // Alpha tells the bubbles apart: those of a burst are made translucent, while one still at 1
    // belongs to the chain's own death. A bubble that is already gone is passed over.
    if (!b || b->get_component<platform::SpriteRenderer>()->color().a == 1) continue;
    float a = b->get_component<platform::SpriteRenderer>()->color().a;
    EXPECT_GE(a, 0.2f);
    EXPECT_LE(a, 0.7f);
    ++near;
  }
  EXPECT_EQ(near, 2 * segments);
  EXPECT_EQ(SoundCount("Explode3"), segments) << "each bursts once";
}

}  // namespace
}  // namespace alien_test
