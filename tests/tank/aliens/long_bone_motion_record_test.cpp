// The long-bone alien's chain: the leading head goes for the prey and every segment trails its
// predecessor, before and after the head switch; the entry; the saved record and its restore.
#include <cmath>

#include "long_bone_fixture.hpp"
#include "platform/storage/record.hpp"

namespace alien_test {
namespace {

using platform::Vec2;

// Checks how the long-bone chain moves, and how it is written to text and brought back.
// ChainPositions reads the segments in allList order, leader first, so that positions taken around
// a single frame can be compared link by link with the expected step. Tests that check restored
// places pause the game for the start-up frame, because a moving chain would have left those
// places before they could be read. The pause flag is global, so it has to be cleared again before
// a chain is expected to move.
std::vector<Vec2> ChainPositions(const AlienLongBone& chain) {
  std::vector<Vec2> out;
  for (auto& ref : chain.allList) out.push_back(ref->transform().position());
  return out;
}

void ExpectNear(Vec2 a, Vec2 b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

TEST_F(LongBoneTest, TheEntryGrowsFromThePortalThenTheChainMoves) {
  AlienLongBone& chain = SpawnChain({1, 0});
  frames(1);
  EXPECT_EQ(CountObjectsNamed("ChuanYueDoor"), 1);
  EXPECT_EQ(SoundCount("AlienLongBonesOut"), 1);
  EXPECT_EQ(chain.alienALBHealthValue, Global::ALIEN_LONGBONE_TOTAL_HEALTH);
  EXPECT_LT(chain.transform().local_scale().x, 0.01f);
  // With the frame above this is about 1.12 s, short of the 1.2 s entry; the next 0.15 s pass it.
  seconds(1.1);
  EXPECT_FALSE(chain.isReady) << "0.45 s wait and 0.75 s growth";
  seconds(0.15);
  EXPECT_TRUE(chain.isReady);
  EXPECT_FLOAT_EQ(chain.transform().local_scale().x, 1);
  Vec2 head = Pos(Round(chain));
  frames(2);
  EXPECT_NE(Pos(Round(chain)), head) << "wandering";
}

TEST_F(LongBoneTest, OneFrameStepsTheHeadAndTrailsEverySegmentAfterItsPredecessor) {
  AlienLongBone& chain = ReadyChain({0, 0});
  host->prey = {4, 2.5f};
  frames(20);
  for (bool switched : {false, true}) {
    if (switched) {
      // 80 - 40 is exactly the half, so the second pass runs with the sharp head leading.
      chain.ReduceALBAlienHealthValue(40);
      host->prey = {-4.5f, -2};
      frames(20);
    }
    std::vector<Vec2> before = ChainPositions(chain);
    frames(1);
    std::vector<Vec2> after = ChainPositions(chain);
    const float dt = 1.f / 60;
    // The first position is the leader's in both passes, because the switch puts the sharp head at
    // the front of allList.
    Vec2 to = host->prey - before[0];
    ExpectNear(after[0], before[0] + to * (1.5f * dt / to.length()), 1e-4f, "the head steps 1.5 u/s toward the prey");
    for (std::size_t i = 1; i < before.size(); ++i) {
      float d = Vec2::distance(before[i], before[i - 1]);
      // The share of the gap closed in a frame grows with the gap. At d = 0.36 it is 0.36 / 60 /
      // 0.13 * 1.5, about 0.069, a step of about 0.025, the same as the head's 1.5 / 60; so links
      // settle near that length. The cap of 0.5 matters only for gaps above 2.6.
      float f = std::min(d * dt / 0.13f * 1.5f, 0.5f);
      // A segment heads for the place its predecessor had before the frame. Using the place after
      // it would shift the result by more than the tolerance at ordinary gaps, so the order of the
      // updates is tested too.
      ExpectNear(after[i], Vec2::lerp(before[i], before[i - 1], f), 1e-4f,
                 "segment " + std::to_string(i) + (switched ? " behind the sharp head" : ""));
    }
  }
}

TEST_F(LongBoneTest, TheChainFollowsItsLeaderToThePreyAndFacesTheWayItWent) {
  struct Row {
    bool sharpLeads;
    Vec2 prey;
    ALBDirection facing;
  };
  for (const Row& row : {Row{false, {4, 2}, ALBDirection::Right}, Row{true, {-4, -2}, ALBDirection::Left}}) {
    AlienLongBone& chain = ReadyChain({0, 0});
    if (row.sharpLeads) chain.ReduceALBAlienHealthValue(40);
    host->prey = row.prey;
    // At 1.5 units a second this allows 10.5 units, while the prey is about 4.5 from the spawn
    // point, so the leader has time to arrive.
    seconds(7);
    ALBSegment& lead = *chain.ObtainPowerHead();
    EXPECT_EQ(&lead, row.sharpLeads ? &Sharp(chain) : &Round(chain));
    EXPECT_LE(Vec2::distance(Pos(lead), row.prey), 0.06f);
    EXPECT_EQ(lead.direction, row.facing);
    EXPECT_EQ(chain.ObtainPowerHeadPositon(), Pos(lead));
    EXPECT_EQ(alien_seam::ObtainPowerHeadPositon(chain.game_object()), Pos(lead)) << "what a pet ball aims at";
    std::vector<Vec2> p = ChainPositions(chain);
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LT(Vec2::distance(p[i], p[i - 1]), 0.5f) << "link " << i;
    engine.destroy(&chain.game_object());
    frames(1);
  }
}

TEST_F(LongBoneTest, TheRecordKeepsItsKeysInOrderAndRestoresTheSharpHeadLeading) {
  AlienLongBone& chain = ReadyChain({0.5f, 0.5f});
  // 80 - 45 = 35 is below the half, so the record must hold health 35 and the sharp head as
  // leader.
  chain.ReduceALBAlienHealthValue(45);
  seconds(1);
  const std::string text = chain.GetSaveData();
  std::size_t at = 0;
  for (const char* key : {"\"pos\"", "\"healthValue\":35", "\"powerType\":1", "\"roundHeadPos\"", "\"sharpHeadPos\"",
                          "\"boneSegmentPosList\""}) {
    // Each search begins where the last key was found, so a key written too early is not found and
    // the order is tested along with the presence.
    std::size_t found = text.find(key, at);
    ASSERT_NE(found, std::string::npos) << key << " in " << text;
    at = found;
  }
  auto record = platform::parse_record<AlienLongBoneDataObject>(text);
  ASSERT_TRUE(record);
  ASSERT_EQ(record->boneSegmentPosList.size(), chain.boneList.size());
  for (std::size_t i = 0; i < chain.boneList.size(); ++i)
    ExpectNear(record->boneSegmentPosList[i], Pos(Bone(chain, i)), 1e-5f, "saved bone");
  // Copied before the chain is destroyed, since the restored chain is compared with it afterwards.
  const Vec2 sharpAt = Pos(Sharp(chain));
  engine.destroy(&chain.game_object());
  frames(1);
  sounds.clear();

  // The first frame with the game paused: the start-up runs, the chain does not move yet.
  AlienLongBone& back = SpawnChain({3, -1}, text);
  Global::isGamePaused = true;
  frames(1);
  EXPECT_TRUE(back.isReady);
  EXPECT_EQ(back.alienALBHealthValue, 35);
  EXPECT_EQ(back.powerType, PowerSourceType::SharpHead);
  EXPECT_FALSE(back.roundHead->active_self()) << "no round head";
  ExpectNear(Pos(Sharp(back)), sharpAt, 1e-5f, "sharp head at its saved place");
  ExpectNear(Pos(back), record->pos, 1e-5f, "controller");
  // The record has a point for every bone, yet with the sharp head leading they are not used: the
  // bones start in the template's row around the controller, bone 0 at x - 0.72, bone 1 at x -
  // 0.36, bone 2 at x.
  for (std::size_t i = 0; i < back.boneList.size(); ++i)
    ExpectNear(Pos(Bone(back, i)), record->pos + Vec2{-0.72f + 0.36f * float(i), 0}, 1e-5f, "bones at their template places");
  EXPECT_EQ(SoundCount("AlienLongBonesOut"), 1) << "the switch is heard again";
  EXPECT_EQ(CountObjectsNamed("ChuanYueDoor"), 0);
  Global::isGamePaused = false;
  frames(1);
  EXPECT_NE(Pos(Sharp(back)), sharpAt) << "moves on its first frame";
}

TEST_F(LongBoneTest, ARoundHeadRecordPlacesTheBonesOnlyWhenItHasOnePointForEach) {
  for (std::size_t points : {std::size_t(6), std::size_t(2)}) {
    AlienLongBoneDataObject data;
    data.pos = {1, 1};
    data.healthValue = 70;
    data.roundHeadPos = {-2, 1.5f};
    data.sharpHeadPos = {2.5f, -1};
    for (std::size_t i = 0; i < points; ++i) data.boneSegmentPosList.push_back({-1.5f + 0.3f * float(i), 1.2f});
    AlienLongBone& chain = SpawnChain({0, 0}, platform::write_record(data));
    // Start-up places the segments even while paused; without the pause the same frame could
    // already move them off their places.
    Global::isGamePaused = true;
    frames(1);
    Global::isGamePaused = false;
    EXPECT_EQ(chain.alienALBHealthValue, 70);
    EXPECT_TRUE(chain.roundHead->active_self());
    ExpectNear(Pos(Round(chain)), data.roundHeadPos, 1e-5f, "round head");
    ExpectNear(Pos(Sharp(chain)), data.sharpHeadPos, 1e-5f, "sharp head");
    for (std::size_t i = 0; i < chain.boneList.size(); ++i) {
      // The saved points are taken all together or not at all. With only 2, even the first two
      // bones go to the template row around the saved controller position: bone 1 stands at 1 -
      // 0.72 + 0.36 = 0.64.
      Vec2 expected = points == chain.boneList.size() ? data.boneSegmentPosList[i]
                                                      : data.pos + Vec2{-0.72f + 0.36f * float(i), 0};
      ExpectNear(Pos(Bone(chain, i)), expected, 1e-5f, std::to_string(points) + " points, bone " + std::to_string(i));
    }
    engine.destroy(&chain.game_object());
    frames(1);
  }
}

TEST_F(LongBoneTest, NothingIsSavedBeforeTheStartUpOrAfterDeath) {
  // SpawnChain runs no frame, so the first save below comes before the start-up.
  AlienLongBone& chain = SpawnChain({0, 0});
  EXPECT_EQ(chain.GetSaveData(), "") << "the health is not set yet";
  frames(1);
  EXPECT_NE(chain.GetSaveData(), "") << "saved during the entry too";
  chain.ReduceALBAlienHealthValue(80);
  EXPECT_EQ(chain.GetSaveData(), "");
}

TEST_F(LongBoneTest, DamagedRecordsGiveALivingChain) {
  struct Row {
    const char* text;
    bool restored;
    int health;
    PowerSourceType lead;
  };
  // Text that does not parse, or a value of the wrong type, drops the whole record and gives a
  // fresh chain. A readable record has its values brought into range: health 0 becomes 1, which is
  // below the half and so puts the sharp head in the lead despite powerType 0; 500 becomes 80, and
  // the unknown powerType 7 gives the round head.
  const Row rows[] = {
      {"", false, 80, PowerSourceType::RoundHead},
      {"{not json", false, 80, PowerSourceType::RoundHead},
      {"{\"healthValue\":\"many\"}", false, 80, PowerSourceType::RoundHead},
      {"{\"healthValue\":0,\"powerType\":0}", true, 1, PowerSourceType::SharpHead},
      {"{\"healthValue\":500,\"powerType\":7}", true, 80, PowerSourceType::RoundHead},
  };
  for (const Row& row : rows) {
    AlienLongBone& chain = SpawnChain({0, 0}, row.text);
    frames(1);
    EXPECT_EQ(chain.isInitFromSavedData, row.restored) << row.text;
    EXPECT_EQ(chain.alienALBHealthValue, row.health) << row.text;
    EXPECT_EQ(chain.powerType, row.lead) << row.text;
    EXPECT_FALSE(chain.isAlienLongBonesAllDead) << row.text;
    engine.destroy(&chain.game_object());
    frames(1);
  }
}

}  // namespace
}  // namespace alien_test
