// The nearest-object queries: candidates, the tie-break, the sideways offsets, nothing found,
// and the rule that fish find no food or prey while an alien lives.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/graphics/sprite_renderer.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "pets/jl_animal.hpp"
#include "tank_scene_fixture.hpp"

namespace leveltest {
namespace {

using platform::GameObject;
using platform::Vec2;

// Stages candidates for the queries. The helpers are public because the lambdas in kQueries, which
// are not members, call them through a reference to the fixture.
class NearestQueries : public TankScene {
 public:
  // The new pellet is read back from the end of shiwuList, so this relies on CreateShiWu appending
  // there. isReady is set by hand because no frame is stepped between placing a pellet and asking
  // for it.
  ShiWu& pellet(ShiWuType type, Vec2 at) {
    gm().CreateShiWu(type, at, true);
    ShiWu& s = *gm().shiwuList.back()->get_component<ShiWu>();
    s.isReady = true;
    return s;
  }
  // Returns a reference so that a caller can spoil one condition afterwards, as the prey row does
  // by switching isInAvailableSwimArea off again.
  ZJFish& swimmer(ZJFishType type, Vec2 at) {
    ZJFish& f =
        fish(gm().CreateZJFish(type, at, Direction::Left, false, false, 0, 0, {}, 0, 0, false, nullptr));
    f.isInAvailableSwimArea = true;
    return f;
  }
  JingBi& coin(JingBiType type, Vec2 at) { return *gm().CreateJingBi(type, at, 0, true)->get_component<JingBi>(); }
  // The manager is made for the first shell and reused by the next ones, so a row with several
  // shells has them all under one BKeManager.
  BKe& shell(Vec2 at) {
    if (!gm().bkeManager) gm().bkeManager = &engine.create_object("BKeManager").add_component<BKeManager>();
    return *gm().bkeManager->CreateBKeByType(BKeType::Gray, at, "Game", 0);
  }
};

// Brings queries that answer with a pointer into line with those that answer with a position: null
// becomes Global::NO_POSITION, and z is dropped. One set of checks can then serve each row.
Vec2 PositionOrNone(const GameObject* go) {
  if (!go) return Global::NO_POSITION;
  platform::Vec3 p = go->transform().position();
  return {p.x, p.y};
}

// One query under test: how to place a candidate for it, how to ask it, and how far sideways its
// answer may stray.
struct QueryRow {
  const char* name;
  // Puts a candidate at p; with qualifies false it fails the row's condition.
  std::function<void(NearestQueries&, Vec2 p, bool qualifies)> add;
  std::function<Vec2(GameManager&)> ask;  // asked from the origin
  // Largest distance in x between the answer and the candidate. With 0.3, a star at x = 0 may be
  // reported anywhere from -0.3 to 0.3; with 0 only rounding error is allowed. y must match in
  // either case.
  float sideways;
};

// A candidate that must fail differs from a good one in a single respect, its type or one piece of
// state, so a row pins down exactly that condition. A new row should keep to this.
const QueryRow kQueries[] = {
    {"food for a fish",
     [](NearestQueries& t, Vec2 p, bool ok) { t.pellet(ok ? ShiWuType::Medium : ShiWuType::Pisa, p); },
     [](GameManager& g) {
       // The type passed is Little while the good candidate is Medium, so the argument does not
       // demand an exact match; Pisa is turned down.
       ShiWu* s = g.ObtainClosestShiwu({0, 0}, false, false, ShiWuType::Little);
       return PositionOrNone(s ? &s->game_object() : nullptr);
     },
     0},
    {"prey fish",
     [](NearestQueries& t, Vec2 p, bool ok) { t.swimmer(ZJFishType::Little, p).isInAvailableSwimArea = ok; },
     [](GameManager& g) {
       ZJFish* f = g.ObtainClosestFishForEated({0, 0}, ZJFishType::Little);
       return PositionOrNone(f ? &f->game_object() : nullptr);
     },
     0},
    {"golden bug",
     [](NearestQueries& t, Vec2 p, bool ok) { t.coin(ok ? JingBiType::GoldenBug : JingBiType::JingSe, p); },
     [](GameManager& g) { return PositionOrNone(g.ObtainShortestGolderBug({0, 0})); }, 0},
    {"little fish for the two-tongs fish",
     [](NearestQueries& t, Vec2 p, bool ok) { t.swimmer(ZJFishType::Little, p).isXNiLevelFish = !ok; },
     [](GameManager& g) { return g.ObtainShortestDistanceOfLitterZJFishPositon({0, 0}); }, 0.2f},
    {"star", [](NearestQueries& t, Vec2 p, bool ok) { t.coin(JingBiType::XingXing, p).isCollected = !ok; },
     [](GameManager& g) { return g.GetShortestDistanceOfXingXingPosition({0, 0}); }, 0.3f},
    {"exotic food",
     [](NearestQueries& t, Vec2 p, bool ok) {
       ShiWu& s = t.pellet(ShiWuType::JTui, p);
       if (!ok) s.SetEated();
     },
     [](GameManager& g) { return g.ObtainShortestDistanceOfExoticShiWu({0, 0}, ShiWuType::JTui); }, 0.3f},
    {"little fish for the red shark",
     [](NearestQueries& t, Vec2 p, bool ok) { t.swimmer(ZJFishType::Little, p).isDead = !ok; },
     [](GameManager& g) { return g.ObtainShortestDistanceLitterZJFish({0, 0}); }, 0},
    {"dead fish, not fading",
     [](NearestQueries& t, Vec2 p, bool ok) {
       ZJFish& f = t.swimmer(ZJFishType::Medium, p);
       f.isDead = true;
       // The fish is dead in both cases. Only the alpha differs, so a drop from opaque to 0.9 is
       // already enough to rule it out.
       if (!ok) f.game_object().get_component<platform::SpriteRenderer>()->set_alpha(0.9f);
     },
     [](GameManager& g) { return g.ObtainShortestDistanceDeadFish({0, 0}); }, 0},
    {"any drop", [](NearestQueries& t, Vec2 p, bool ok) { t.coin(JingBiType::BaoXiang, p).isCollected = !ok; },
     [](GameManager& g) { return g.ObtainShortestDistanceOfJingBiPosition({0, 0}); }, 0},
    {"shell", [](NearestQueries& t, Vec2 p, bool ok) { t.shell(p).isCollected = !ok; },
     [](GameManager& g) { return g.ObtainZuiJingDistanceOfBKePosition({0, 0}); }, 0},
    {"prey for an alien",
     [](NearestQueries& t, Vec2 p, bool ok) { t.swimmer(ZJFishType::biggest, p).isSafeKeepByAnimalJingYu = !ok; },
     [](GameManager& g) { return g.GetClosestPositonOfSomethingToEatForAlien({0, 0}); }, 0},
};

// Each row: nothing, then one that fails its condition, then candidates at distances 5, 3, 4 and
// again 3 (in list order): the first at 3 wins, moved sideways only. Then one at 2 that fails the
// condition and one at 2.5 that meets it: the one at 2.5 wins.
TEST_F(NearestQueries, EachQueryFindsTheFirstNearestOrNothing) {
  for (const QueryRow& r : kQueries) {
    SCOPED_TRACE(r.name);
    // Runs again for each row, since the first ask below must find nothing and candidates of the
    // row before would spoil it.
    SetUp();
    Vec2 none = r.ask(gm());
    EXPECT_EQ(none.x, -1000.f);
    EXPECT_EQ(none.y, -1000.f);
    // This one stays at distance 1, nearer than any candidate added later, so the later asks must
    // keep passing it over too.
    r.add(*this, {0, 1}, false);
    EXPECT_TRUE(GameManager::IsNoPosition(r.ask(gm()))) << "the only candidate does not qualify";
    r.add(*this, {0, 5}, true);
    // The two candidates at distance 3 lie on opposite sides, so the sign of y tells which won: -3
    // is the earlier in the list, 3 the later.
    r.add(*this, {0, -3}, true);
    r.add(*this, {0, 4}, true);
    r.add(*this, {0, 3}, true);
    // Repeated so that an offset that differs from ask to ask is held to its bound each time, and
    // to show that asking does not use the candidate up.
    for (int i = 0; i < 10; ++i) {
      Vec2 p = r.ask(gm());
      EXPECT_FLOAT_EQ(p.y, -3);
      EXPECT_NEAR(p.x, 0, r.sideways + 1e-5f);
    }
    r.add(*this, {0, 2}, false);
    r.add(*this, {0, -2.5f}, true);
    Vec2 p = r.ask(gm());
    EXPECT_FLOAT_EQ(p.y, -2.5f);
    EXPECT_NEAR(p.x, 0, r.sideways + 1e-5f);
  }
}

// The food, prey and little-fish searches of the fish answer nothing while any alien lives;
// the aliens' own searches and the pets' do not.
TEST_F(NearestQueries, WhileAnAlienLivesFishFindNothing) {
  enum Alien { None, PangZi, LongBone };
  // None comes first as the control: the same three objects must be found when no alien is there,
  // or the empty answers later would prove nothing.
  for (Alien a : {None, PangZi, LongBone}) {
    SetUp();
    pellet(ShiWuType::Little, {0, 1});
    swimmer(ZJFishType::Little, {0, 2});
    coin(JingBiType::YinSe, {0, 3});
    if (a == PangZi) gm().ShowPangZiAlien({5, 5});
    if (a == LongBone) gm().ShowLongBoneAlien({5, 5});
    const bool fishSearch = a == None;
    EXPECT_EQ(gm().ObtainClosestShiwu({0, 0}, false, false, ShiWuType::Little) != nullptr, fishSearch) << a;
    EXPECT_EQ(gm().ObtainClosestFishForEated({0, 0}, ZJFishType::Little) != nullptr, fishSearch) << a;
    EXPECT_EQ(!GameManager::IsNoPosition(gm().ObtainShortestDistanceOfLitterZJFishPositon({0, 0})), fishSearch) << a;
    // The same ask as the first one but with the second argument true, which lifts the rule: the
    // pellet is found in all three cases.
    EXPECT_NE(gm().ObtainClosestShiwu({0, 0}, true, false, ShiWuType::Little), nullptr) << a;
    EXPECT_FLOAT_EQ(gm().ObtainNearestEatablesForPangZiAlien({0, 0}).y, 1) << a << ": the pellet is nearer";
    EXPECT_FLOAT_EQ(gm().ObtainShortestDistanceOfJingBiPosition({0, 0}).y, 3) << a;
  }
}

TEST_F(NearestQueries, FatAlienTakesWhicheverIsStrictlyNearer) {
  swimmer(ZJFishType::Little, {0, 2});
  EXPECT_FLOAT_EQ(gm().ObtainNearestEatablesForPangZiAlien({0, 0}).y, 2) << "no pellet: the prey";
  // Pisa, refused in the fish's food row, counts as food here. Prey at y = 2 and pellet at y = -2
  // are equally far, so the sign shows which was taken.
  ShiWu& s = pellet(ShiWuType::Pisa, {0, -2});
  EXPECT_FLOAT_EQ(gm().ObtainNearestEatablesForPangZiAlien({0, 0}).y, 2) << "equal: the prey";
  s.transform().set_position({0, -1.5f, 0});
  EXPECT_FLOAT_EQ(gm().ObtainNearestEatablesForPangZiAlien({0, 0}).y, -1.5f);
  // Reviving shuts off the prey search alone, so the combined query still answers with the pellet
  // at -1.5.
  gm().isReviveing = true;
  EXPECT_TRUE(GameManager::IsNoPosition(gm().GetClosestPositonOfSomethingToEatForAlien({0, 0})));
  EXPECT_FLOAT_EQ(gm().ObtainNearestEatablesForPangZiAlien({0, 0}).y, -1.5f) << "reviving: pellets still found";
}

TEST_F(NearestQueries, OnTheBossLevelAliensHuntPetsOnlyHiddenOnesToo) {
  load("BossLevel");
  // The level's own eighteen pets leave: this test places its own.
  for (auto& ref : gm().pickedAnimalList) engine.destroy(ref.get());
  // Cleared only after the loop, which is still walking this list while it destroys the pets.
  gm().pickedAnimalList.clear();
  // At distance 1 this fish is nearer than either pet placed below, yet it is never the answer on
  // this level.
  swimmer(ZJFishType::Little, {0, 1});
  EXPECT_TRUE(GameManager::IsNoPosition(gm().GetClosestPositonOfSomethingToEatForAlien({0, 0})));
  GameObject* far = gm().DisplayAnimal(AnimailType::Whale, false);
  far->transform().set_position({0, 4, 0});
  GameObject* hidden = gm().DisplayAnimal(AnimailType::Tortoise, false);
  hidden->transform().set_position({0, 2, 0});
  hidden->set_active(false);
  EXPECT_FLOAT_EQ(gm().GetClosestPositonOfSomethingToEatForAlien({0, 0}).y, 2);
  // Being hidden did not rule the nearer pet out, but being dead does, so the answer moves from 2
  // to 4.
  JLAnimal::Of(hidden)->isDead = true;
  EXPECT_FLOAT_EQ(gm().GetClosestPositonOfSomethingToEatForAlien({0, 0}).y, 4);
}

TEST_F(NearestQueries, GuidedBombTargets) {
  std::vector<GameObject*> pets;
  for (AnimailType t : {AnimailType::WoLiu, AnimailType::Whale, AnimailType::Conch})
    pets.push_back(gm().DisplayAnimal(t, false));
  GameObject* locked = gm().DisplayAnimal(AnimailType::SeaHorse, false);
  // Leaves three pets that can be targeted out of four, so the whole list comes back without this
  // one.
  JLAnimal::Of(locked)->isLockedByGuideBomb = true;
  EXPECT_EQ(gm().ObtainAnimalsForGuideBomb(), pets) << "fewer than 4: all, in list order";
  // The fourth free pet tips the query from returning all of them to picking three. Which three
  // may vary, so the loop checks only the count, that none repeats and that the locked one stays
  // out.
  pets.push_back(gm().DisplayAnimal(AnimailType::LampFish, false));
  for (int i = 0; i < 20; ++i) {
    std::vector<GameObject*> got = gm().ObtainAnimalsForGuideBomb();
    ASSERT_EQ(got.size(), 3u);
    std::set<GameObject*> distinct(got.begin(), got.end());
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(distinct.count(locked), 0u);
  }
  EXPECT_EQ(gm().GetTargetAnimalObjectForGuideBombByType(AnimailType::Whale), pets[1]);
  // It is the only Whale in the tank, so its death leaves nothing of that type to return.
  JLAnimal::Of(pets[1])->isDead = true;
  EXPECT_EQ(gm().GetTargetAnimalObjectForGuideBombByType(AnimailType::Whale), nullptr);

  ZJFish& a = swimmer(ZJFishType::Little, {0, 0});
  ZJFish& held = swimmer(ZJFishType::Little, {0, 0});
  // A fish kept safe is left out, while the four-legged one counts as a target and follows the
  // swimmer.
  held.isSafeKeepByAnimalJingYu = true;
  GameObject* floor = gm().CreateFourLeggedFish(false);
  EXPECT_EQ(gm().ObtainFishesForGuideBomb(), (std::vector<GameObject*>{&a.game_object(), floor}));
}

TEST_F(NearestQueries, LookupsByIdentifier) {
  ZJFish& f = swimmer(ZJFishType::Little, {0, 0});
  f.uniqueIDString = "fish-1";
  f.isDead = true;
  f.game_object().set_active(false);
  EXPECT_EQ(gm().GetFishObjectByUniqueID("fish-1"), &f.game_object()) << "dead or not, active or not";
  EXPECT_EQ(gm().GetFishObjectByUniqueID("nobody"), nullptr);
  gm().ShowPangZiAlien({0, 0});
  gm().alienList.back()->get_component<JLAlien>()->uniqueID = "alien-1";
  EXPECT_EQ(gm().GetAlienObjectByUniqueIDAndType(AlienType::Pangzi, "alien-1"), gm().alienList.back().get());
  // No long bone alien has been shown yet, and a matching identifier on an alien of another type
  // is not enough.
  EXPECT_EQ(gm().GetAlienObjectByUniqueIDAndType(AlienType::LongBoneSharpHead, "alien-1"), nullptr);
  gm().ShowLongBoneAlien({0, 0});
  // The identifier "x" was given to no alien: a long bone type is answered with alienLongBone
  // whatever identifier is asked for.
  EXPECT_EQ(gm().GetAlienObjectByUniqueIDAndType(AlienType::LongBoneRoundHead, "x"), gm().alienLongBone.get());
  // The list is an argument, so the empty case can be tried without touching the game's own list.
  EXPECT_EQ(GameManager::GetOneRandomAlienExceptLongBones({}), nullptr);
  EXPECT_EQ(GameManager::GetOneRandomAlienExceptLongBones(gm().alienList), gm().alienList.back().get());
}

}  // namespace
}  // namespace leveltest
