// The tank's pools: the oldest inactive object of the same kind is taken again, never one of
// another kind; aliens, pets and the special aquarium fish are always made new.
#include <gtest/gtest.h>

#include <functional>

#include "content/fish_catalogue.hpp"
#include "content/xni_fish_art.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "pets/jl_animal.hpp"
#include "tank_scene_fixture.hpp"

namespace leveltest {
namespace {

using platform::GameObject;

// Checks which objects the GameManager's create methods take again and which they make new, then
// what the finished objects carry and how the tank counts them. Reuse is recognised by identity: a
// taken object has the same address and leaves its list's size alone, while a new one is appended
// at the back. Objects are retired by set_active(false) and killed by setting their flags, so no
// test has to play out a death. One table-driven test runs the same steps over the pooled lists,
// and the others cover the exceptions.
class TankPools : public TankScene {};

// One pooled list and the calls that fill it. make must ask for the same kind every time, or the
// reuse steps would find nothing to take.
struct PoolRow {
  const char* name;
  // Hands back a reference, so the test sees the size change after each make without fetching the
  // list again.
  std::function<GameManager::ObjectList&(GameManager&)> list;
  std::function<void(GameManager&)> make;
  // Makes one of another kind of the same list; empty where the list has one kind.
  std::function<void(GameManager&)> makeOtherKind;
};

// The lambdas spell out their return type because a plain return of the member would yield a copy,
// and the test would then not be watching the tank's own list.
const PoolRow kPooled[] = {
    {"little fish", [](GameManager& g) -> GameManager::ObjectList& { return g.zjFishList; },
     [](GameManager& g) { g.CreateZJFish(ZJFishType::Little, {0, 0}, Direction::Left, false, false, 0, 0, {}, 0, 0, false, nullptr); },
     [](GameManager& g) { g.CreateZJFish(ZJFishType::Medium, {0, 0}, Direction::Left, false, false, 0, 0, {}, 0, 0, false, nullptr); }},
    {"pellet", [](GameManager& g) -> GameManager::ObjectList& { return g.shiwuList; },
     [](GameManager& g) { g.CreateShiWu(ShiWuType::Little, {0, 0}, false); },
     [](GameManager& g) { g.CreateShiWu(ShiWuType::Medium, {0, 0}, false); }},
    {"silver coin", [](GameManager& g) -> GameManager::ObjectList& { return g.jingbiList; },
     [](GameManager& g) { g.CreateJingBi(JingBiType::YinSe, {0, 0}, 3, true); },
     [](GameManager& g) { g.CreateJingBi(JingBiType::ZhenZhu, {0, 0}, 3, true); }},
    {"weapon hit", [](GameManager& g) -> GameManager::ObjectList& { return g.weaponHitList; },
     [](GameManager& g) { g.ShowWeaponHitBy(WQLevel::l6, {0, 0}); },
     [](GameManager& g) { g.ShowWeaponHitBy(WQLevel::l2, {0, 0}); }},
    {"blood", [](GameManager& g) -> GameManager::ObjectList& { return g.fishBloodList; },
     [](GameManager& g) { g.ShowFishBlood({0, 0}); }, nullptr},
    {"four-legged fish", [](GameManager& g) -> GameManager::ObjectList& { return g.fourLeggedFishList; },
     [](GameManager& g) { g.CreateFourLeggedFish(true); }, nullptr},
    {"two-tongs fish", [](GameManager& g) -> GameManager::ObjectList& { return g.twoTongsFishList; },
     [](GameManager& g) { g.MakeTwoTongsFish(true); }, nullptr},
};

TEST_F(TankPools, OldestInactiveOfTheKindIsTakenAgain) {
  for (const PoolRow& r : kPooled) {
    SCOPED_TRACE(r.name);
    // Keeps the pellet row from being refused for the cap or for money. Both are set inside the
    // loop because each row ends with a new SetUp.
    bar().currentMaxShiWuCount = 99;
    money().SetMoney(1000);
    // Fetched for each row, since the list of the previous row belonged to the tank before SetUp
    // ran again.
    GameManager::ObjectList& list = r.list(gm());
    // The size is measured rather than taken as zero, so the row's three objects sit at base, base
    // + 1 and base + 2 whatever the tank starts with.
    const std::size_t base = list.size();
    for (int i = 0; i < 3; ++i) r.make(gm());
    ASSERT_EQ(list.size(), base + 3);
    frames(1);
    GameObject* first = list[base].get();
    GameObject* third = list[base + 2].get();
    // The second object stays active between the two idle ones, so the search has to pass over it
    // to reach the third.
    first->set_active(false);
    third->set_active(false);
    // An empty function tests false, which skips this step for the lists with a single kind.
    if (r.makeOtherKind) {
      r.makeOtherKind(gm());
      EXPECT_EQ(list.size(), base + 4) << "another kind is never taken";
      EXPECT_FALSE(first->active_self());
    }
    // Read after the other kind was added. With base 0 that is 4: two makes take the first and
    // third and stay at 4, and the next one brings 5.
    const std::size_t before = list.size();
    r.make(gm());
    EXPECT_EQ(list.size(), before) << "nothing new while one waits";
    EXPECT_TRUE(first->active_self()) << "the oldest is taken";
    EXPECT_FALSE(third->active_self());
    r.make(gm());
    EXPECT_TRUE(third->active_self());
    EXPECT_EQ(list.size(), before);
    r.make(gm());
    EXPECT_EQ(list.size(), before + 1) << "none left to take: a new one";
    SetUp();  // a fresh tank for the next row
  }
}

TEST_F(TankPools, WhaleHeldAndAquariumFishAreNeverTaken) {
  GameObject* held = littleFish({0, 0});
  GameObject* aquarium = gm().CreateZJFish(ZJFishType::Little, {0, 0}, Direction::Left, false, false, 0, 0, {}, 0, 0,
                                           true, nullptr);
  GameObject* plain = littleFish({0, 0});
  frames(1);
  for (GameObject* g : {held, aquarium, plain}) g->set_active(false);
  // From here the held fish is inactive like the other two, and this flag alone keeps it from
  // being taken.
  fish(held).isSafeKeepByAnimalJingYu = true;
  // The held and aquarium fish both come earlier in the list, so getting the plain one shows they
  // were skipped rather than merely not reached.
  EXPECT_EQ(littleFish({1, 1}), plain);
  const std::size_t n = gm().zjFishList.size();
  // The plain fish is active again, so only the two fish that may not be taken are idle and a new
  // one has to be appended.
  GameObject* made = littleFish({1, 1});
  EXPECT_EQ(made, gm().zjFishList.back().get()) << "the held fish stays in the whale";
  EXPECT_EQ(gm().zjFishList.size(), n + 1);
  // Gives the aquarium request an idle fish of the same type, which an ordinary request would
  // take, as it did above.
  plain->set_active(false);
  GameObject* newAquarium = gm().CreateZJFish(ZJFishType::Little, {0, 0}, Direction::Left, false, false, 0, 0, {}, 0,
                                              0, true, nullptr);
  EXPECT_NE(newAquarium, plain) << "an aquarium fish is always new";
  EXPECT_FALSE(held->active_self());
  EXPECT_FALSE(aquarium->active_self());
}

TEST_F(TankPools, AliensPetsAndSpecialFishAreAlwaysNew) {
  struct Row {
    const char* name;
    std::function<GameObject*()> make;
  };
  const Row rows[] = {
      {"blue alien", [&] { gm().ShowBlueAlien({0, 0}); return gm().alienList.back().get(); }},
      {"pet", [&] { return gm().DisplayAnimal(AnimailType::Whale, false); }},
      {"special aquarium fish", [&] { return gm().CreateXNiTYouFish(XNiFishType::SoccerBallYu); }},
      {"long-bone alien",
       [&] {
         // One at a time: the next comes once the last has died.
         if (GameObject* last = gm().alienLongBone.get()) last->get_component<AlienLongBone>()->isAlienLongBonesAllDead = true;
         // The flag set above matters on the second call: while a chain lives, this call keeps the
         // existing one and the test would get the same object back.
         gm().ShowLongBoneAlien({0, 0});
         return gm().alienLongBone.get();
       }},
  };
  for (const Row& r : rows) {
    GameObject* a = r.make();
    ASSERT_NE(a, nullptr) << r.name;
    // Leaves an idle object of exactly the kind asked for next, which a pooled list would hand out
    // again.
    a->set_active(false);
    GameObject* b = r.make();
    EXPECT_NE(a, b) << r.name;
  }
  // Each list holds both objects of its row, so the idle first one was kept and not replaced.
  EXPECT_EQ(gm().alienList.size(), 2u) << "the long-bone alien is kept apart";
  EXPECT_EQ(gm().pickedAnimalList.size(), 2u);
  EXPECT_EQ(gm().xniTYouFishList.size(), 2u);
}

// The catalogue lists its templates in its own order: each kind must come out as itself.
TEST_F(TankPools, EachKindComesFromItsOwnTemplate) {
  bar().currentMaxShiWuCount = 99;
  money().SetMoney(1000);
  const std::pair<ShiWuType, const char*> foods[] = {
      {ShiWuType::Little, "ShiWuLittle"}, {ShiWuType::JTui, "ShiWuJTui"},
      {ShiWuType::BQL, "ShiWuBQL"},       {ShiWuType::Pisa, "ShiWuPisa"},
      {ShiWuType::yaoshui, "ShiWuYaoShui"}};
  for (auto [type, name] : foods) {
    // Made as saved pellets, which are never reused, so each one is appended and back() is the
    // pellet just made.
    gm().CreateShiWu(type, {0, 0}, true);
    EXPECT_EQ(gm().shiwuList.back()->name(), name);
  }
  for (ZJFishType t : {ZJFishType::XXFish, ZJFishType::XiaoSRY, ZJFishType::BigSRY, ZJFishType::MediumFishMom}) {
    GameObject* f = gm().CreateZJFish(t, {0, 0}, Direction::Left, false, false, 0, 0, {}, 0, 0, false, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name(), content::FishTemplate(t).name);
  }
  // A kind that has no fish to make gives null, so callers that pass on a stored type must be
  // ready for it.
  EXPECT_EQ(gm().CreateZJFish(ZJFishType::None, {0, 0}, Direction::Left, false, false, 0, 0, {}, 0, 0, false, nullptr),
            nullptr);
  for (XNiFishType type : {XNiFishType::GuTouYuanFish, XNiFishType::GuTouJianFish, XNiFishType::DaBlueAlienFish}) {
    GameObject* f = gm().CreateXNiTYouFish(type);
    ASSERT_NE(f, nullptr);
    // The special fish are told apart by their sprite, where the ordinary ones above are told
    // apart by name.
    EXPECT_EQ(f->get_component<platform::SpriteRenderer>()->sprite, content::XNiFishArt::TYouSprite(type));
  }
  EXPECT_EQ(gm().CreateXNiTYouFish(XNiFishType::LitterZJFish), nullptr);
  EXPECT_EQ(JLAnimal::Of(gm().DisplayAnimal(AnimailType::QEi, false))->GetAnimalType(), AnimailType::QEi);
  EXPECT_EQ(JLAnimal::Of(gm().DisplayAnimal(AnimailType::KDou, false))->GetAnimalType(), AnimailType::KDou);
  // Not every animal kind can be shown as a pet; these two give null.
  EXPECT_EQ(gm().DisplayAnimal(AnimailType::BOSS, false), nullptr);
  EXPECT_EQ(gm().DisplayAnimal(AnimailType::BonusAnimal, false), nullptr);
  gm().ShowWeaponHitBy(WQLevel::l7, {0, 0});
  // The number in the template's name is not the level's number: l7 gives WeaponHit6 and l0 gives
  // WeaponHit1.
  EXPECT_EQ(gm().weaponHitList.back()->name(), "WeaponHit6");
  gm().ShowWeaponHitBy(WQLevel::l0, {0, 0});
  EXPECT_EQ(gm().weaponHitList.back()->name(), "WeaponHit1");
  EXPECT_EQ(gm().CreateJingBi(static_cast<JingBiType>(42), {0, 0}, 0, true)->name(), "JingBiYinSe")
      << "a value outside the kinds is a silver coin";
}

TEST_F(TankPools, NewAndTakenDropsCarryTheirSettings) {
  GameObject* coin = gm().CreateJingBi(JingBiType::XingXing, {1, 2}, 7, false);
  JingBi& j = *coin->get_component<JingBi>();
  EXPECT_EQ(j.theType, JingBiType::XingXing);
  EXPECT_EQ(j.sortingLayer, 7);
  EXPECT_FALSE(j.isCanCollected);
  EXPECT_FALSE(j.isInXNiLevel);
  // Leaves the coin as a collected one would be. Taking it again has to clear this, or the coin
  // would come back already collected.
  j.isCollected = true;
  coin->set_active(false);
  // Every setting differs from the first call, so a value left over from the coin's earlier use
  // would show in the checks below.
  EXPECT_EQ(gm().CreateJingBi(JingBiType::XingXing, {3, 4}, 9, true), coin);
  EXPECT_TRUE(coin->active_self());
  EXPECT_FALSE(j.isCollected);
  EXPECT_TRUE(j.isCanCollected);
  EXPECT_EQ(j.sortingLayer, 9);
  EXPECT_FLOAT_EQ(coin->transform().position().x, 3);
}

TEST_F(TankPools, TadpoleMadePetIsNotListed) {
  GameObject* pet = gm().DisplayAnimal(AnimailType::FlashFish, true);
  ASSERT_NE(pet, nullptr);
  EXPECT_TRUE(JLAnimal::Of(pet)->isComeKDouBSheng);
  // The pet is returned but not entered in pickedAnimalList, so the lookups and counts that go by
  // that list do not see it.
  EXPECT_TRUE(gm().pickedAnimalList.empty());
}

TEST_F(TankPools, DeathBubbleGoesAfterFiveSeconds) {
  GameObject* bubble = gm().ShowAlienDieQiPao({0, 0}, 200);
  ASSERT_NE(bubble, nullptr);
  // The bubble is destroyed, not switched off for reuse, so a raw pointer would dangle. The Ref
  // turns false once the object is gone.
  platform::Ref<GameObject> ref(bubble);
  auto* sr = bubble->get_component<platform::SpriteRenderer>();
  EXPECT_EQ(sr->sorting_order, 200);
  EXPECT_GE(sr->alpha(), 0.2f);
  EXPECT_LE(sr->alpha(), 1.f);
  // Checks just before and just after the limit: 4.9 seconds, then 5.1 in total.
  seconds(4.9);
  EXPECT_TRUE(ref);
  seconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(TankPools, CountsAndPresence) {
  GameObject* a = littleFish({0, 0});
  GameObject* b = littleFish({0, 0});
  GameObject* held = littleFish({0, 0});
  GameObject* floor = gm().CreateFourLeggedFish(false);
  GameObject* special = gm().CreateXNiTYouFish(XNiFishType::BeachBallYu);
  (void)special;
  // Five were made but four count, because the special fish is left out; the fish on the floor is
  // included.
  EXPECT_EQ(gm().ObtainAliveFishCount(), 4);
  fish(a).isDead = true;
  held->set_active(false);
  // One dead and one inactive fish drop out, leaving b and the floor fish.
  EXPECT_EQ(gm().ObtainAliveFishCount(), 2);
  fish(held).isSafeKeepByAnimalJingYu = true;
  EXPECT_EQ(gm().ObtainAliveFishCount(), 3) << "a fish in the whale's mouth still counts";
  floor->get_component<JLFish>()->isDead = true;
  b->set_active(false);
  // Only the held fish is left. It is inactive, and its flag is what keeps it in the count.
  EXPECT_EQ(gm().ObtainAliveFishCount(), 1);

  EXPECT_FALSE(gm().IsAlienExist());
  gm().ShowBossAlien({0, 0});
  JLAlien* boss = gm().alienList.back()->get_component<JLAlien>();
  EXPECT_TRUE(gm().IsHasBossAlien());
  EXPECT_TRUE(gm().IsAlienExist());
  EXPECT_TRUE(gm().IsAlienExistExceptPangzi());
  EXPECT_FALSE(gm().IsAlienExistExceptBoss());
  boss->isDead = true;
  EXPECT_TRUE(gm().IsHasBossAlien()) << "dead or alive";
  // The dead boss stays in alienList, so the presence check still finds it while the count of
  // living aliens does not.
  EXPECT_EQ(gm().GetCurrentAlienCount(), 0);
  gm().ShowLongBoneAlien({0, 0});
  // The long-bone alien is not in alienList, so the count has to add it separately.
  EXPECT_EQ(gm().GetCurrentAlienCount(), 1);
  EXPECT_TRUE(gm().IsAlienExistExceptBoss());
  GameObject* longBone = gm().alienLongBone.get();
  gm().ShowLongBoneAlien({1, 1});
  EXPECT_EQ(gm().alienLongBone.get(), longBone) << "no second chain while one lives";
  longBone->get_component<AlienLongBone>()->isAlienLongBonesAllDead = true;
  // Needs both deaths: the boss was killed above, and the chain counts as dead through its own
  // flag rather than isDead.
  EXPECT_FALSE(gm().IsAlienExist());

  GameObject* kdou = gm().DisplayAnimal(AnimailType::KDou, false);
  GameObject* whale = gm().DisplayAnimal(AnimailType::Whale, false);
  EXPECT_EQ(gm().ObtainKDouFromPickedAnimalList(), kdou);
  EXPECT_TRUE(gm().IsAnimalPicked(AnimailType::Whale));
  EXPECT_FALSE(gm().IsAnimalPicked(AnimailType::WoLiu));
  JLAnimal::Of(kdou)->isDead = true;
  // Dead pets stay in the picked list, so survivors are counted by isDead: first only the whale is
  // left, then none.
  EXPECT_EQ(gm().GetSurvivingAnimalCount(), 1);
  JLAnimal::Of(whale)->isDead = true;
  EXPECT_FALSE(gm().IsHasSurviveAnimal());
}

}  // namespace
}  // namespace leveltest
