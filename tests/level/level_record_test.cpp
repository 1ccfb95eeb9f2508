// The level record: a full tank saved and started again, the records of kinds still to come kept
// as they were, damaged records giving a fresh or partial tank, and the aquarium's sold and
// hidden fish.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tank/aliens/alien_long_bone.hpp"
#include "tank/aliens/alien_long_bone_data_object.hpp"
#include "tank/fish/two_tongs_fish_data_object.hpp"
#include "tank/fish/four_legged_fish_data_object.hpp"
#include "foundation/data_manager.hpp"
#include "tank/projectiles/dao_dan_save_object.hpp"
#include "tank/projectiles/jl_bomb.hpp"
#include "tank/projectiles/qiu_data_object.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "foundation/records/xni_fish_config_item_info.hpp"
#include "level_scene_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/storage/record.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/jing_bi.hpp"

namespace leveltest {
namespace {

using platform::GameObject;
using platform::Vec2;

// Fixture for the save and restore tests. They put a record into the preference store, or let play
// write one, start the scene again and compare the tank, the record stored afterwards and the
// lines logged on the way.
class LevelRecord : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    // The sink gets views of text it does not own, so each line is copied into logged.
    platform::Log::set_sink([this](std::string_view, std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    // The sink writes into this fixture, so it is removed before the scene is torn down and the
    // fixture goes.
    platform::Log::set_sink({});
    LevelScene::TearDown();
  }
  // The scene started anew on the same preference store, as after the process was stopped.
  void restart() { load("RiskLV1"); }
  static std::string stored() { return DataManager::ObtainGameManagerData(GameMode::Risk); }
  // Text that cannot be parsed gives a default record, so a check on a field then fails with a
  // readable value instead of reading an empty optional.
  static GameManagerDataObject stored_record() {
    auto r = platform::parse_record<GameManagerDataObject>(stored());
    return r ? *r : GameManagerDataObject{};
  }
  static void store(const GameManagerDataObject& r) {
    DataManager::KeepGameManagerData(GameMode::Risk, platform::write_record(r));
  }
  // Unlike the flow tests' list, this one does not look at isDead. The order is that of the
  // level's list, which the tests rely on when they compare identifiers.
  std::vector<ZJFish*> fish() {
    std::vector<ZJFish*> out;
    for (auto& ref : gm().zjFishList)
      if (ref && ref->active_in_hierarchy())
        if (auto* f = ref->get_component<ZJFish>()) out.push_back(f);
    return out;
  }
  // Counts by component, so an object in the list that lacks a T is left out.
  template <class T>
  int active_in(const GameManager::ObjectList& list) {
    int n = 0;
    for (auto& ref : list)
      if (ref && ref->active_in_hierarchy() && ref->get_component<T>()) ++n;
    return n;
  }
  // Counts lines, not words: a line that contains both words still adds one.
  int skipped_lines() const {
    int n = 0;
    for (const std::string& l : logged)
      if (l.find("skipped") != std::string::npos || l.find("unreadable") != std::string::npos) ++n;
    return n;
  }
  // Takes the kind as a plain number so that tests can also write kinds the game does not have,
  // such as 99.
  static std::string fish_record(int type, Vec2 pos, const std::string& id) {
    ZJFishDataObject d;
    d.type = static_cast<ZJFishType>(type);
    d.pos = pos;
    d.uniqueIDString = id;
    return platform::write_record(d);
  }

  std::vector<std::string> logged;
};

TEST_F(LevelRecord, AFullTankComesBackAsItWasSaved) {
  load("RiskLV1");
  GameManager& g = gm();
  const ZJFishType kinds[] = {ZJFishType::Medium, ZJFishType::biggest, ZJFishType::Crown, ZJFishType::XiaoSRY,
                              ZJFishType::LittleFishMom};
  // Places the fish at x -1, -0.4, 0.2, 0.8 and 1.4, facing left and right in turn, so that both
  // position and direction vary between the entries.
  for (int i = 0; i < 5; ++i) {
    GameObject* go = g.CreateZJFish(kinds[i], {-1.f + i * 0.6f, 0.5f}, i % 2 ? Direction::Right : Direction::Left,
                                    false, false, 0, 0, {}, 50, 0, false, nullptr);
    ASSERT_NE(go, nullptr);
  }
  // An aquarium purchase record whose name holds every list separator of the game.
  ZJFish& named = *g.zjFishList.back()->get_component<ZJFish>();
  named.isXNiLevelFish = true;
  named.xniFishData.name = "Bob|the@fish*";
  g.CreateShiWu(ShiWuType::Medium, {0.2f, 1.5f}, true);
  g.CreateShiWu(ShiWuType::biggest, {0.8f, 1.2f}, true);
  g.CreateJingBi(JingBiType::JingSe, {-0.5f, 1}, 61, true);
  g.CreateJingBi(JingBiType::ZhuangShi, {0.5f, 0.2f}, 62, true);
  g.CreateJingBi(JingBiType::BaoXiang, {1.5f, -0.3f}, 63, true);
  g.ShowBlueAlien({1.f, 1.f});
  // This and the two menu values below are picked to be recognizable, so that a fresh level's own
  // values cannot pass for restored ones.
  money().SetMoney(777);
  bar().gmZJFishMoney = 123;
  bar().currentMaxShiWuCount = 3;
  // Objects created by the calls above run their start-up in the next frame; saving earlier would
  // record them half set up.
  frames(2);  // everything starts, the alien enters
  g.KeepGameManagerData();
  const std::string saved = stored();
  const GameManagerDataObject before = stored_record();
  const int fishBefore = static_cast<int>(fish().size());
  // Kind and identifier are kept in list order, so the comparison after the restart also catches
  // fish that come back swapped.
  std::vector<std::pair<int, std::string>> idsBefore;
  for (ZJFish* f : fish()) idsBefore.emplace_back(static_cast<int>(f->type), f->uniqueIDString);

  // The texts are compared whole, so reading and writing must keep the order of the entries and
  // the form of every number. This has to be checked before more frames run, since living fish
  // change their entries.
  restart();
  // The start-up save of the restored tank writes back what was read.
  EXPECT_EQ(stored(), saved);
  GameManager& h = gm();
  ASSERT_EQ(static_cast<int>(fish().size()), fishBefore);
  std::vector<std::pair<int, std::string>> idsAfter;
  for (ZJFish* f : fish()) idsAfter.emplace_back(static_cast<int>(f->type), f->uniqueIDString);
  EXPECT_EQ(idsAfter, idsBefore);
  EXPECT_EQ(fish().back()->xniFishData.name, "Bob|the@fish*");
  EXPECT_EQ(active_in<ShiWu>(h.shiwuList), 2);
  EXPECT_EQ(active_in<JingBi>(h.jingbiList), 3);
  EXPECT_EQ(active_in<JLAlien>(h.alienList), 1);
  EXPECT_EQ(money().GetMoney(), 777);
  EXPECT_EQ(bar().gmZJFishMoney, 123);
  EXPECT_EQ(bar().currentMaxShiWuCount, 3);
  EXPECT_FALSE(before.isThisLevelLoadFromLocalData) << "the first visit had no record";
  // Once the restored objects have run, the next save still holds the same tank.
  frames(3);
  h.KeepGameManagerData();
  const GameManagerDataObject after = stored_record();
  EXPECT_EQ(after.aliensExceptLongBoneAlienDataStr.empty(), false);
  // Swimming fish no longer give the same text, so only the separators are counted. Five entries
  // hold four of them, and an equal count means an equal number of fish.
  EXPECT_EQ(std::count(after.zjFishesDataStr.begin(), after.zjFishesDataStr.end(), '@'),
            std::count(before.zjFishesDataStr.begin(), before.zjFishesDataStr.end(), '@'));
  EXPECT_EQ(after.leftVMenuBarDataStr, before.leftVMenuBarDataStr);
}

TEST_F(LevelRecord, EntriesOfEveryKindSurviveARoundTrip) {
  GameManagerDataObject r;
  r.zjFishesDataStr = fish_record(0, {0, 0}, "target-fish");
  // The lists use different separators: '*' between floor fish, '|' between balls and '@' in the
  // other lists.
  r.twoTongsFishesDataStr = R"({"pos":{"x":1,"y":-2},"uniqueIDString":"tt1"}*{"pos":{"x":2,"y":-2}})";
  r.fourLeggedFishesDataStr = R"({"timerCounter":4,"uniqueIDString":"fl1"})";
  r.longBoneAlienDataStr = R"({"pos":{"x":0,"y":1},"healthValue":40,"powerType":1,"boneSegmentPosList":[]})";
  // Two missiles that differ only in their target: the first names a fish in this record, the
  // second one that does not exist.
  DaoDanSaveObject bomb{{0.5f, 0.5f}, "target-fish", AnimailType::WoLiu};
  DaoDanSaveObject lost{{0.5f, 0.5f}, "no-such-fish", AnimailType::WoLiu};
  r.guideBombsDataStr = platform::write_record(bomb) + "@" + platform::write_record(lost);
  // One ball aims at the long-bone alien, found again by its kind; one at an alien whose
  // identifier is drawn anew at its start, so it finds nothing and goes.
  r.qiuSavedDataStr = R"({"type":2,"isInvalid":true,"targetAlienType":7}|{"type":1,"targetObjectUniqueID":"old"})";
  r.animaBZiThatFromZJFishChangeDataStr = R"({"timeCount":3})";
  r.theAnimalFromKDouBShengDataStr = R"({"type":2,"dataString":"{}","progress":0.5})";
  store(r);
  restart();
  // Read straight after the restart, so this is what the level wrote back while starting, before
  // any frame of this test.
  const GameManagerDataObject s = stored_record();
  // The floor fish and the long-bone alien are placed by their own classes, which write their
  // whole record back: what the entries said survives.
  const std::string tongs = s.twoTongsFishesDataStr;
  // One '*' means two entries; the text up to it is the first.
  ASSERT_EQ(std::count(tongs.begin(), tongs.end(), '*'), 1);
  TwoTongsFishDataObject firstTongs;
  ASSERT_TRUE(platform::read_record(tongs.substr(0, tongs.find('*')), firstTongs));
  EXPECT_EQ(firstTongs.uniqueIDString, "tt1");
  EXPECT_FLOAT_EQ(firstTongs.pos.x, 1);
  FourLeggedFishDataObject legged;
  ASSERT_TRUE(platform::read_record(s.fourLeggedFishesDataStr, legged));
  EXPECT_EQ(legged.timerCounter, 4);
  EXPECT_EQ(legged.uniqueIDString, "fl1");
  AlienLongBoneDataObject chain;
  ASSERT_TRUE(platform::read_record(s.longBoneAlienDataStr, chain));
  EXPECT_EQ(chain.healthValue, 40);
  // The entry was written with the number 1, which must read back as this kind.
  EXPECT_EQ(chain.powerType, PowerSourceType::SharpHead);
  EXPECT_FLOAT_EQ(chain.pos.y, 1);
  EXPECT_EQ(s.animaBZiThatFromZJFishChangeDataStr, r.animaBZiThatFromZJFishChangeDataStr);
  // The tadpole-made swordfish is placed and writes its entry back whole.
  AnimalDataDict made;
  ASSERT_TRUE(platform::read_record(s.theAnimalFromKDouBShengDataStr, made)) << s.theAnimalFromKDouBShengDataStr;
  EXPECT_EQ(made.type, AnimailType::JianFish);
  // Not compared for equality, since the progress may already have moved on from the saved 0.5.
  EXPECT_GE(made.progress, 0.5f);
  // A missile whose target fish is gone is forgotten.
  EXPECT_EQ(s.guideBombsDataStr, platform::write_record(bomb));
  ASSERT_EQ(gm().guidedBombList.size(), 1u);
  // Both balls exist at first. A ball looks for its target only when it starts, so the one without
  // a target goes within the frames below.
  EXPECT_EQ(gm().qiuList.size(), 2u);
  frames(2);
  gm().KeepGameManagerData();
  QiuDataObject ball;
  // The list is read as if it were one record, which only works when a single entry without a
  // separator is left.
  ASSERT_TRUE(platform::read_record(stored_record().qiuSavedDataStr, ball)) << "one ball is left";
  EXPECT_EQ(ball.type, QiuType::ShaTan);
  EXPECT_TRUE(ball.isInvalid);
  // The saved target kind 7 comes back as this kind. It is what lets the ball find the alien again
  // without an identifier.
  EXPECT_EQ(ball.targetAlienType, AlienType::LongBoneBoneSegment);
}

struct DamagedCase {
  const char* name;
  std::string text;
  int money;
  int fishCount;  // fish in the tank after the start
  // Tells a record that was read, even if entries in it were dropped, from one that could not be
  // read at all and gave way to a fresh tank.
  bool fromLocalData;
};

// Damage is handled at two levels. A text that is unreadable as a whole gives a fresh tank with
// 200 money and two fish; a readable record keeps its good entries and loses only the bad ones.
TEST_F(LevelRecord, ADamagedRecordGivesAFreshOrPartialTankAndNoCrash) {
  GameManagerDataObject partial;
  partial.money = 350;
  // Seven pieces between the separators: a good fish, an unknown kind, a kind given as text, an
  // entry cut short, an empty piece, kind 11, which is not restored, and a second good fish. Two
  // fish remain.
  partial.zjFishesDataStr = fish_record(1, {0.5f, 0.5f}, "good") + "@" + fish_record(99, {0, 0}, "bad-kind") +
                            "@{\"type\":\"Medium\"}@{\"type\":2,\"pos\":{\"x\":1@@" + fish_record(11, {0, 0}, "none") +
                            "@" + fish_record(2, {-0.5f, 0.5f}, "good2");
  // Only the middle pellet is good: kind 42 does not exist and a list is no record. The coins
  // below follow the same pattern, with one good entry between two bad ones.
  partial.shiwuDataStr = R"({"type":42,"pos":{"x":0,"y":1}}@{"type":1,"pos":{"x":0,"y":1}}@[])";
  partial.jingbiDataStr = R"({"type":12}@{"type":1,"pos":{"x":0,"y":0.5},"layerOrder":3}@{"pos":7})";
  // None of the three aliens may appear, the last one because of its direction, although its kind
  // is valid.
  partial.aliensExceptLongBoneAlienDataStr = R"({"type":77}@{"type":6}@{"type":0,"theDirection":9})";
  partial.longBoneAlienDataStr = R"({"powerType":5})";
  partial.qiuSavedDataStr = R"({"type":3}|nonsense)";
  GameManagerDataObject negative;
  // The record as a whole is readable, so it counts as loaded, but the amount is not taken over
  // and the level starts with 200.
  negative.money = -5000;
  const DamagedCase cases[] = {
      {"truncated", R"({"money":900,"zjFishesDataStr":"{\"type\":1)", 200, 2, false},
      {"wrong types", R"({"money":"lots","isBossLevelSucceed":3})", 200, 2, false},
      {"not an object", "[1,2,3]", 200, 2, false},
      {"binary", std::string("\x01\xff\xfe{", 4), 200, 2, false},
      {"negative money", platform::write_record(negative), 200, 2, true},
      {"partial", platform::write_record(partial), 350, 2, true},
  };
  // The partial record must stay the last case, because the checks after the loop look at the tank
  // it leaves behind.
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that lines from an earlier one cannot satisfy the check on the
    // log.
    logged.clear();
    DataManager::KeepGameManagerData(GameMode::Risk, c.text);
    // The list of picks is damaged as well, with a letter, a number out of range and a trailing
    // separator, so each start has to cope with both at once.
    DataManager::KeepPickedAnimalsData(GameMode::Risk, "3*x*99*");
    restart();
    frames(2);
    EXPECT_EQ(money().GetMoney(), c.money);
    EXPECT_EQ(static_cast<int>(fish().size()), c.fishCount);
    // Fatal, because the next line reads through the pointer.
    ASSERT_TRUE(gm().gameManagerDataObject);
    EXPECT_EQ(gm().gameManagerDataObject->isThisLevelLoadFromLocalData, c.fromLocalData);
    EXPECT_GT(skipped_lines(), 0);
  }
  // The partial record's good entries are the ones in the tank.
  std::vector<std::string> ids;
  for (ZJFish* f : fish()) ids.push_back(f->uniqueIDString);
  EXPECT_EQ(ids, (std::vector<std::string>{"good", "good2"}));
  EXPECT_EQ(active_in<ShiWu>(gm().shiwuList), 1);
  EXPECT_EQ(active_in<JingBi>(gm().jingbiList), 1);
  EXPECT_EQ(active_in<JLAlien>(gm().alienList), 0);
}

TEST_F(LevelRecord, ARecordOfAHundredThousandCoinsRestoresOnlyUpToTheCap) {
  JingBiDataObject coin;
  coin.type = JingBiType::YinSe;
  coin.pos = {0.2f, 0.4f};
  coin.layerOrder = 60;
  const std::string entry = platform::write_record(coin);
  GameManagerDataObject r;
  // Room for 100000 entries with one separator each, so the text is not moved again and again
  // while it grows.
  r.jingbiDataStr.reserve((entry.size() + 1) * 100000);
  for (int i = 0; i < 100000; ++i) {
    if (i) r.jingbiDataStr += '@';
    r.jingbiDataStr += entry;
  }
  r.zjFishesDataStr = fish_record(1, {0.5f, 0.5f}, "kept");
  store(r);
  restart();
  frames(1);
  // 200 coins are restored and the other 100000 - 200 = 99800 are reported in a single line, which
  // is looked for below.
  EXPECT_EQ(active_in<JingBi>(gm().jingbiList), 200);
  EXPECT_EQ(fish().size(), 1u);  // the lists after it still load
  const auto line = std::find_if(logged.begin(), logged.end(), [](const std::string& l) {
    return l.find("drops: 99800 entries past") != std::string::npos;
  });
  EXPECT_NE(line, logged.end());
}

// The record text with its marker position turned into (±1e39, ∓1e39).
std::string beyond_float(std::string text, int sign) {
  // Replaces the first occurrence only and leaves the text alone when the marker is missing, so a
  // record should hold each marker once.
  auto put = [&](const std::string& marker, const std::string& value) {
    const auto at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
  };
  // A float ends near 3.4e38, so 1e39 cannot be put into the field and has to be written into the
  // text. The markers are numbers a float holds exactly and so appear unchanged in the written
  // record. x and y get opposite signs.
  put("12345.5", sign > 0 ? "1e39" : "-1e39");
  put("6789.5", sign > 0 ? "-1e39" : "1e39");
  return text;
}

TEST_F(LevelRecord, NumbersAtTheirLimitsNeitherOverflowNorLeaveTheTank) {
  // Every counter and order of a fish, a coin and an alien at the ends of int, positions far
  // beyond float range; the sanitizer build stops on any overflow while they play.
  auto at_limits = [](ZJFishType type, int sign, const std::string& id) {
    ZJFishDataObject d;
    d.type = type;
    d.pos = {12345.5f, 6789.5f};  // written as numbers no float holds, below
    d.didEatedShiWuCnt = sign > 0 ? INT_MAX : INT_MIN;
    d.countTimer = sign > 0 ? INT_MAX : INT_MIN;
    d.generateJingBiCounter = sign > 0 ? INT_MAX : INT_MIN;
    d.layerOrder = sign > 0 ? INT_MAX : INT_MIN;
    d.timerCountForChildBrith = sign > 0 ? INT_MAX : INT_MIN;
    d.uniqueIDString = id;
    return beyond_float(platform::write_record(d), sign);
  };
  GameManagerDataObject r;
  // Three below the top, so that the payment of 2000 further down would pass the limit if it were
  // simply added.
  r.money = INT_MAX - 3;
  r.showAlienTimerCount = INT_MAX;
  r.zjFishesDataStr = at_limits(ZJFishType::Medium, 1, "coin-dropper") + "@" +
                      at_limits(ZJFishType::MediumFishMom, 1, "mother") + "@" +
                      at_limits(ZJFishType::biggest, -1, "low");
  JingBiDataObject coin;
  coin.type = JingBiType::BaoXiang;
  coin.pos = {12345.5f, 6789.5f};
  coin.layerOrder = INT_MAX;
  r.jingbiDataStr = beyond_float(platform::write_record(coin), -1);
  store(r);
  restart();
  seconds(3);  // the fish tick: coins, births and hunger all count

  // The part of the world the camera shows: the corners (0, 0) and (1280, 720) of the screen
  // turned into world points, with width and height as their differences.
  const platform::Rect view = [&] {
    auto* cam = platform::Camera::main();
    const platform::Vec3 a = cam->screen_to_world_point({0, 0});
    const platform::Vec3 b = cam->screen_to_world_point({1280, 720});
    return platform::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
  }();
  auto inside = [&](platform::Vec3 p) {
    return p.x >= view.x_min() && p.x <= view.x_max() && p.y >= view.y_min() && p.y <= view.y_max();
  };
  // Counts the fish that were checked. Without it the loop would pass on an empty list. Births may
  // add to the three saved, hence the lower bound below.
  int seen = 0;
  for (auto& ref : gm().zjFishList) {
    ZJFish* f = ref ? ref->get_component<ZJFish>() : nullptr;
    if (!f) continue;
    ++seen;
    SCOPED_TRACE(f->uniqueIDString);
    EXPECT_TRUE(inside(f->transform().position()));
    EXPECT_LE(std::abs(f->layerOrder), 32000);
    // The bound lies far below INT_MAX, 2147483647, so a counter restored at its limit can go on
    // counting without overflowing.
    EXPECT_LE(std::abs(f->generateJingBiCounter), 1'000'000'100);
    EXPECT_LE(std::abs(f->countTimer), 1'000'000'100);
  }
  EXPECT_GE(seen, 3);
  for (auto& ref : gm().jingbiList) {
    if (JingBi* j = ref ? ref->get_component<JingBi>() : nullptr) {
      EXPECT_TRUE(inside(j->transform().position()));
    }
  }
  EXPECT_GT(std::count_if(logged.begin(), logged.end(),
                          [](const std::string& l) { return l.find("out of range clamped") != std::string::npos; }),
            0);
  // The money at the top stays there when a chest is paid in.
  EXPECT_EQ(money().GetMoney(), INT_MAX - 3);
  money().AddMoney(2000);
  EXPECT_EQ(money().GetMoney(), INT_MAX);
  // The first withdrawal goes from INT_MAX to 0 and the second to -INT_MAX. That is one above
  // INT_MIN, so the lowest value is reached without an overflow.
  money().DecreaseMoney(INT_MAX);
  money().DecreaseMoney(INT_MAX);
  EXPECT_EQ(money().GetMoney(), -INT_MAX);
}

struct ProjectileCase {
  const char* name;
  std::string bombs, energyBalls, balls;  // the three lists as a damaged save holds them
  // Counted one frame after the restart, when a projectile without a target has already gone.
  int restored;                           // projectiles in the tank once started
  // Also checked when false: a record that is merely odd, such as a direction too small to point,
  // must be restored without a line in the log.
  bool logged;                            // a line says what was left out or clamped
};

TEST_F(LevelRecord, DamagedProjectileRecordsRestoreInRangeOrNotAtAll) {
  // Missiles and energy balls home on the fish "target", balls on the long-bone alien (their
  // one target found again by kind). Numbers beyond float range, tiny and huge directions, kinds
  // and flags of the wrong type: each projectile comes back inside the tank and goes on with its
  // flight, or is left out, and the rest of the tank is there as saved.
  const ProjectileCase cases[] = {
      {"far-off missile", R"({"pos":{"x":1e39,"y":1e39},"targetFishUniqueID":"target"})", "", "", 1, true},
      {"missile beyond double range", R"({"pos":{"x":-1e400,"y":0},"targetFishUniqueID":"target"})", "", "", 0,
       true},
      {"missile of an unknown pet", R"({"pos":{"x":0,"y":1},"targetFishUniqueID":"target","targetAnimalType":-7})",
       "", "", 0, true},
      {"missile kind past int", R"({"targetFishUniqueID":"target","targetAnimalType":1e12})", "", "", 0, true},
      {"missile position of text", R"({"pos":{"x":"far","y":0},"targetFishUniqueID":"target"})", "", "", 0, true},
      {"missile position not a number", R"({"pos":{"x":NaN,"y":0},"targetFishUniqueID":"target"})", "", "", 0,
       true},
      {"deflected ball far off, huge direction", "",
       R"({"pos":{"x":-1e39,"y":1e39},"isTouched":true,"targetObjectUniqueString":"target",)"
       R"("theMoveDirectionAfterTouched":{"x":1e39,"y":-1e39}})",
       "", 1, true},
      {"deflected ball, direction too small to point", "",
       R"({"pos":{"x":0,"y":1},"isTouched":true,"targetObjectUniqueString":"target",)"
       R"("theMoveDirectionAfterTouched":{"x":1e-44,"y":-1e-44}})",
       "", 1, false},
      {"energy ball touched flag of a number", "",
       R"({"pos":{"x":0,"y":1},"isTouched":5,"targetObjectUniqueString":"target"})", "", 0, true},
      {"bounced ball with a huge direction", "", "",
       R"({"type":1,"isInvalid":true,"targetAlienType":7,"pos":{"x":1e39,"y":1e39},)"
       R"("lastFrameDirection":{"x":1e39,"y":1e39}})",
       1, true},
      {"bounced ball with a direction too small to point", "", "",
       R"({"type":0,"isInvalid":true,"targetAlienType":7,"pos":{"x":0,"y":1},)"
       R"("lastFrameDirection":{"x":1e-30,"y":1e-30}})",
       1, false},
      {"ball of an unknown kind", "", "", R"({"type":7,"targetAlienType":7})", 0, true},
      {"ball of an unknown target kind", "", "", R"({"type":2,"targetAlienType":-3})", 0, true},
      {"ball kind of text", "", "", R"({"type":"Zhu","targetAlienType":7})", 0, true},
      {"every list at once, one good entry each",
       R"({"pos":{"x":1e39,"y":0},"targetFishUniqueID":"target"}@{"pos":7})",
       R"({"pos":{"x":0,"y":1e39},"targetObjectUniqueString":"target"}@[])",
       R"({"type":1,"targetAlienType":7,"pos":{"x":-1e39,"y":0}}|{"type":-1})", 3, true},
  };
  // The level is loaded first because the camera belongs to the scene. The rectangle is a plain
  // copy and stays valid through the restarts below, which load the same scene.
  const platform::Rect view = [&] {
    load("RiskLV1");
    auto* cam = platform::Camera::main();
    const platform::Vec3 a = cam->screen_to_world_point({0, 0});
    const platform::Vec3 b = cam->screen_to_world_point({1280, 720});
    return platform::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
  }();
  // Still in flight: active, and for a missile or an energy ball not yet burst.
  auto flying = [](GameObject& go) {
    // A bounced ball has no JLBomb component, so for it being active is enough, whatever its own
    // isInvalid says.
    if (!go.active_in_hierarchy()) return false;
    const JLBomb* bomb = go.get_component<JLBomb>();
    return !bomb || !bomb->isInvalid;
  };
  for (const ProjectileCase& c : cases) {
    SCOPED_TRACE(c.name);
    logged.clear();
    GameManagerDataObject r;
    r.money = 321;
    // The missiles and energy balls may kill "target" during the test, so a second fish that
    // nothing aims at stands for the rest of the save.
    r.zjFishesDataStr = fish_record(1, {0, -1}, "target") + "@" + fish_record(1, {1, 0.5f}, "bystander");
    // The balls find their target by kind 7, so this alien must be in each case's record or no
    // ball would stay.
    r.longBoneAlienDataStr = R"({"pos":{"x":0,"y":1},"healthValue":40,"powerType":1,"boneSegmentPosList":[]})";
    r.guideBombsDataStr = c.bombs;
    r.energyBallsDataStr = c.energyBalls;
    r.qiuSavedDataStr = c.balls;
    store(r);
    restart();
    std::vector<std::pair<GameObject*, platform::Vec3>> restored;
    for (const GameManager::ObjectList* list : {&gm().guidedBombList, &gm().energyBalList, &gm().qiuList})
      for (auto& ref : *list) {
        if (!ref) continue;
        // Measured before the test runs a frame, so restoring itself has to bring the position
        // into view and later movement cannot hide a bad start.
        const platform::Vec3 at = ref->transform().position();
        EXPECT_TRUE(at.x >= view.x_min() && at.x <= view.x_max() && at.y >= view.y_min() && at.y <= view.y_max())
            << ref->name() << " at " << at.x << ", " << at.y;
        restored.emplace_back(ref.get(), at);
      }
    frames(1);  // the projectiles start: one without its target goes
    // Those gone after their first frame are dropped from the list, so the count below and the
    // movement check cover the same projectiles. In the last case three lists with one good entry
    // each leave three.
    std::erase_if(restored, [&](const auto& entry) { return !flying(*entry.first); });
    EXPECT_EQ(static_cast<int>(restored.size()), c.restored);
    EXPECT_EQ(skipped_lines() > 0, c.logged);
    frames(10);
    for (auto& [go, start] : restored) {
      const platform::Vec3 p = go->transform().position();
      // Checked before the distance, because a position that is not a number would only show up
      // there as a projectile that is stuck.
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << go->name();
      // A projectile may hit its target within the ten frames; only those still on their way must
      // have moved from where they were restored.
      if (flying(*go)) {
        EXPECT_GT(platform::Vec3::distance(p, start), 0.01f) << go->name() << " is stuck";
      }
    }
    // Nothing else of the save is lost.
    EXPECT_EQ(money().GetMoney(), 321);
    std::vector<std::string> ids;
    for (ZJFish* f : fish()) ids.push_back(f->uniqueIDString);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "bystander"), ids.end());
    EXPECT_NE(gm().alienLongBone.get(), nullptr);
  }
}

TEST_F(LevelRecord, ALongBoneChainSavedFarOffComesBackInsideTheTank) {
  // The chain as play saves it, then every point of it moved beyond float range.
  load("RiskLV1");
  // The chain is made by play and not by hand, so its saved form holds real bone positions, which
  // the assertion below insists on.
  gm().ShowLongBoneAlien({0, 1});
  seconds(4);  // through the portal
  gm().KeepGameManagerData();
  AlienLongBoneDataObject chain;
  ASSERT_TRUE(platform::read_record(stored_record().longBoneAlienDataStr, chain));
  ASSERT_FALSE(chain.boneSegmentPosList.empty());
  chain.pos = chain.roundHeadPos = chain.sharpHeadPos = {12345.5f, 6789.5f};
  for (Vec2& bone : chain.boneSegmentPosList) bone = {12345.5f, 6789.5f};
  std::string text = platform::write_record(chain);
  // Each bone carries both markers, so every occurrence is replaced and not just the first. The
  // loop ends because neither replacement contains its marker.
  for (auto [marker, value] : {std::pair{"12345.5", "1e39"}, std::pair{"6789.5", "-1e39"}})
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker))
      text.replace(at, std::string(marker).size(), value);
  // The rest of the record stays as it was played; only the chain's text is exchanged.
  GameManagerDataObject r = stored_record();
  r.longBoneAlienDataStr = text;
  store(r);
  // From here on only lines of the coming restart count.
  logged.clear();
  restart();
  seconds(1);
  GameObject* go = gm().alienLongBone.get();
  AlienLongBone* lb = go ? go->get_component<AlienLongBone>() : nullptr;
  ASSERT_NE(lb, nullptr);
  auto* cam = platform::Camera::main();
  const platform::Vec3 a = cam->screen_to_world_point({0, 0}), b = cam->screen_to_world_point({1280, 720});
  const platform::Rect view{a.x, a.y, b.x - a.x, b.y - a.y};
  // The alien itself, its two heads and every bone are checked alike. Entries may be null or
  // inactive, and the loop passes over those.
  std::vector<GameObject*> all{go, lb->roundHead.get(), lb->sharpHead.get()};
  for (auto& bone : lb->boneList) all.push_back(bone.get());
  int parts = 0;
  for (GameObject* part : all) {
    if (!part || !part->active_in_hierarchy()) continue;
    ++parts;
    const platform::Vec3 p = part->transform().position();
    EXPECT_TRUE(p.x >= view.x_min() && p.x <= view.x_max() && p.y >= view.y_min() && p.y <= view.y_max())
        << part->name() << " at " << p.x << ", " << p.y;
  }
  // More than two parts must have been active, or the position check would prove little about the
  // chain.
  EXPECT_GT(parts, 2);
  EXPECT_GT(skipped_lines(), 0);
}

// The save falls between 5.5 and 6.5 s of game time. Each amount of money is a mark whose
// appearance in the store tells whether a save has happened.
TEST_F(LevelRecord, TheSixSecondRepetitionSavesOnGameTimeOnly) {
  load("RiskLV1");
  money().SetMoney(444);
  seconds(5.5);
  EXPECT_NE(stored_record().money, 444);
  seconds(1);
  EXPECT_EQ(stored_record().money, 444);
  // Game time stopped: no repetition.
  money().SetMoney(555);
  platform::Time::set_time_scale(0);
  // Longer than one repetition in real time, so a timer that ignored the time scale would have
  // stored 555 by now.
  seconds(7);
  EXPECT_EQ(stored_record().money, 444);
  platform::Time::set_time_scale(1);
  // The clock runs again and the save is asked for directly, so only the failed level can keep 555
  // out of the store.
  gm().isLevelFail = true;
  gm().KeepAllData();
  EXPECT_EQ(stored_record().money, 444) << "nothing is kept once the level has failed";
}

// The aquarium's fish list: sold fish leave the record, hidden ones stay in it out of the tank.
class AquariumRecord : public LevelRecord {
 protected:
  // One entry of the aquarium's configuration: the fish data is written as text and then placed as
  // a string inside a second record. The name holds the separators, so a plain split of the list
  // would break it.
  static std::string item(const std::string& id, bool sold, bool hidden) {
    XNiPurchasedFishData fishData;
    fishData.name = "name of " + id + " |@*";
    fishData.isSellOut = sold;
    fishData.isHidden = hidden;
    return platform::write_record(XNiFishConfigItemInfo{platform::write_record(fishData), id});
  }
  // The purchase data in the tank's own record is left at its defaults. A fish found hidden or
  // sold after the start can only have got that from the configuration.
  static std::string aquarium_fish(const std::string& id) {
    ZJFishDataObject d;
    d.uniqueIDString = id;
    d.isXNiLevelFish = true;
    d.xnifishDataString = platform::write_record(XNiPurchasedFishData{});
    return platform::write_record(d);
  }
  // Builds a bare manager instead of loading a scene. The mode is set before the first frame, when
  // the manager starts and reads its record, so the record must be stored before this is called.
  GameManager& start_aquarium() {
    GameObject& go = engine.create_object("GameManager");
    GameManager& g = go.add_component<GameManager>();
    g.gameMode = GameMode::XNi;
    frames(1);
    return g;
  }
};

TEST_F(AquariumRecord, SoldFishAreDroppedAndHiddenOnesKeptOutOfTheTank) {
  // A is sold, B hidden and C neither, and the last entry cannot be read. D, in the tank's record
  // below, has no entry at all and must still be kept.
  DataManager::KeepXniFishesSettingInConfigSceneData(item("A", true, false) + "|" + item("B", false, true) + "|" +
                                                     item("C", false, false) + "|{broken");
  GameManagerDataObject r;
  r.money = 300;
  r.leftVMenuBarDataStr = "kept";
  r.zjFishesDataStr = aquarium_fish("A") + "@" + aquarium_fish("B") + "@" + aquarium_fish("C") + "@" +
                      aquarium_fish("D");
  DataManager::KeepGameManagerData(GameMode::XNi, platform::write_record(r));
  GameManager& g = start_aquarium();
  std::vector<std::string> inTank;
  for (auto& ref : g.zjFishList)
    if (auto* f = ref ? ref->get_component<ZJFish>() : nullptr; f && f->isXNiLevelFish) inTank.push_back(f->uniqueIDString);
  EXPECT_EQ(inTank, (std::vector<std::string>{"C", "D"}));
  // Hidden fish are held as record text rather than objects, ready to be added to the next save.
  // Only B belongs here.
  ASSERT_EQ(g.xniHiddenZJFishDataList.size(), 1u);
  auto hidden = platform::parse_record<ZJFishDataObject>(g.xniHiddenZJFishDataList[0]);
  ASSERT_TRUE(hidden);
  EXPECT_EQ(hidden->uniqueIDString, "B");
  auto hiddenData = platform::parse_record<XNiPurchasedFishData>(hidden->xnifishDataString);
  ASSERT_TRUE(hiddenData);
  // The flag was false in the tank's record, so it has been copied from the configuration.
  EXPECT_TRUE(hiddenData->isHidden);

  g.KeepGameManagerData();
  auto s = platform::parse_record<GameManagerDataObject>(DataManager::ObtainGameManagerData(GameMode::XNi));
  ASSERT_TRUE(s);
  std::vector<std::string> saved;
  std::string_view text = s->zjFishesDataStr;
  // Splits on '@' without copying. When no separator is left, end becomes the length of the text,
  // the last piece is read, and at then lies past the end and stops the loop.
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = std::min(text.find('@', at), text.size());
    if (auto f = platform::parse_record<ZJFishDataObject>(text.substr(at, end - at)); f && f->isXNiLevelFish)
      saved.push_back(f->uniqueIDString);
    at = end + 1;
  }
  // The fish in the tank are written first and the hidden one after them, so B moves to the end. A
  // is gone for good.
  EXPECT_EQ(saved, (std::vector<std::string>{"C", "D", "B"}));
  EXPECT_EQ(s->money, 300) << "the aquarium does not write the level's money";
  EXPECT_EQ(s->leftVMenuBarDataStr, "kept");
}

}  // namespace
}  // namespace leveltest
