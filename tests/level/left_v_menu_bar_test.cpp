// The shop bar in a real level scene: prices, purchases, unlocks, the maxed upgrades, money too
// short, the saved record and the challenge mode's price rise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "level_scene_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"

namespace leveltest {
namespace {

// Reads the bar through the same labels, children and sounds a player would notice. The
// using-declarations are public because the table's lambdas take the fixture as a plain ShopBar
// reference.
class ShopBar : public LevelScene {
 protected:
  void SetUp() override {
    // The base set-up has to come before load. Tests start on the default level, and one that
    // needs another level calls load again.
    LevelScene::SetUp();
    load();
  }

 public:
  // The purchase table's checks reach these from outside the fixture.
  using LevelScene::money;
  using LevelScene::seconds;
  using LevelScene::frames;
  // The label is looked up and judged apart from its button, which is how "MAX" can be read while
  // the button itself is hidden. A missing label and an inactive one both give "<hidden>".
  std::string price(const platform::Ref<platform::Button>& b) {
    platform::Text* t = LeftVMenuBar::PriceLabelOf(b.get());
    return t && t->game_object().active_self() ? t->text() : "<hidden>";
  }
  bool shown(const platform::Ref<platform::Button>& b) { return LeftVMenuBar::IsShown(b.get()); }
  bool child_shown(const platform::Ref<platform::Button>& b, const char* name) {
    // Looks at the child's own active flag, so a child can read as shown while its parent is
    // hidden.
    platform::Transform* t = b->transform().find(name);
    return t && t->game_object().active_self();
  }
  // Counts the sound objects that exist at this moment. One that is being destroyed is left out,
  // so a check has to follow its purchase closely.
  int sounds_of(SoundType type) {
    int n = 0;
    for (auto* go : engine.all_objects())
      if (go->name() == "Sound" && !go->destroying())
        if (auto* s = go->get_component<platform::AudioSource>(); s && s->clip() == AudioManager::GetSoundClip(type)) ++n;
    return n;
  }
  int fish_count() { return static_cast<int>(gm().zjFishList.size()); }
};

TEST_F(ShopBar, TheLevelsFishButtonIsOfferedFromTheStartAndAClickOnItBuysAFish) {
  LeftVMenuBar& b = bar();
  EXPECT_TRUE(shown(b.btnGMZJFish));
  EXPECT_EQ(price(b.btnGMZJFish), "$100");
  EXPECT_FALSE(shown(b.btnGMShiWuType));
  EXPECT_EQ(price(b.btnGMShiWuType), "<hidden>");
  int fish = fish_count();
  // Through the real input: a press and release on the button.
  platform::Vec2 at = screen_of({b.btnGMZJFish->transform().position().x, b.btnGMZJFish->transform().position().y});
  tap(at);
  // The fish costs $100 and 100 is left, so the level began with 200.
  EXPECT_EQ(money().GetMoney(), 100);
  EXPECT_EQ(fish_count(), fish + 1);
  EXPECT_EQ(gm().GetActiveFoodCount(), 0) << "a press on the bar drops no food";
}

// One purchase from a prepared state: the money before and after and what the bar shows then.
struct Purchase {
  const char* name;
  std::function<void(LeftVMenuBar&, GameManager&)> prepare;
  int moneyBefore;
  // Holds a pointer to a member function of the bar; std::function calls it on the bar that is
  // passed in.
  std::function<void(LeftVMenuBar&)> click;
  int moneyAfter;
  std::function<void(ShopBar&, LeftVMenuBar&, GameManager&)> check;
};

TEST_F(ShopBar, PurchasesChangeMoneyAndStateByTheTable) {
  using B = LeftVMenuBar;
  // Handlers are called directly, which also lets a row press a button that is hidden. Amounts sit
  // on or near the price, such as 99 and 100 for the $100 fish, to show that having exactly the
  // price is enough.
  const Purchase table[] = {
      {"small fish with 99 of 100: nothing but the warning", nullptr, 99, &B::OnBtnGMZJFishClick, 99,
       [](ShopBar& t, B&, GameManager&) {
         // A refused purchase must leave a visible sign, the blinking money, and no buying sound.
         EXPECT_TRUE(t.money().isBlinkNoMoney);
         EXPECT_EQ(t.sounds_of(SoundType::Buy), 0);
       }},
      {"small fish with exactly its price", nullptr, 100, &B::OnBtnGMZJFishClick, 0,
       [](ShopBar& t, B&, GameManager&) {
         EXPECT_FALSE(t.money().isBlinkNoMoney);
         EXPECT_EQ(t.sounds_of(SoundType::Buy), 1);
         EXPECT_EQ(t.sounds_of(SoundType::SmallFishDropIntoWater), 0) << "the splash comes 0.25 s later";
         t.seconds(0.3);
         EXPECT_EQ(t.sounds_of(SoundType::SmallFishDropIntoWater), 1);
       }},
      {"food type: Little to Medium, the big food on offer next",
       [](B& b, GameManager&) { b.ShowGMShiWuTypeButton(ShiWuType::Little); }, 500, &B::OnBtnGMShiWuTypeClick, 300,
       [](ShopBar& t, B& b, GameManager&) {
         EXPECT_EQ(b.currentShiWuType, ShiWuType::Medium);
         // The picture is of the food on offer and not of the one owned: with Medium bought, the
         // Medium picture goes and the big one comes.
         EXPECT_FALSE(t.child_shown(b.btnGMShiWuType, "MediumShiWuForMenu"));
         EXPECT_TRUE(t.child_shown(b.btnGMShiWuType, "BigShiWuForMenu"));
       }},
      {"food type: Medium to the best, the button gives way to MAX",
       [](B& b, GameManager&) { b.ShowGMShiWuTypeButton(ShiWuType::Medium); }, 500, &B::OnBtnGMShiWuTypeClick, 300,
       [](ShopBar& t, B& b, GameManager&) {
         EXPECT_EQ(b.currentShiWuType, ShiWuType::biggest);
         EXPECT_FALSE(t.shown(b.btnGMShiWuType));
         EXPECT_EQ(t.price(b.btnGMShiWuType), "MAX");
         // The button is hidden by now, so this call reaches the handler as a tap could not. The
         // handler itself has to refuse, or 300 would fall to 100.
         b.OnBtnGMShiWuTypeClick();
         EXPECT_EQ(t.money().GetMoney(), 300);
       }},
      {"food cap 3 to 4: the button offers 5",
       [](B& b, GameManager&) { b.ShowGMShiWuMaxCountButton(3); }, 300, &B::OnBtnGMShiWuCountClick, 0,
       [](ShopBar&, B& b, GameManager&) {
         EXPECT_EQ(b.currentMaxShiWuCount, 4);
         // The label carries the next cap, one above the current one: 4 is owned and 5 is on
         // offer.
         EXPECT_EQ(b.btnGMShiWuCount->transform().find("NumText")->game_object().get_component<platform::RichText>()->text(),
                   "5");
       }},
      {"food cap 8 to 9: hidden, MAX, no further purchase",
       [](B& b, GameManager&) { b.ShowGMShiWuMaxCountButton(8); }, 700, &B::OnBtnGMShiWuCountClick, 400,
       [](ShopBar& t, B& b, GameManager&) {
         EXPECT_EQ(b.currentMaxShiWuCount, 9);
         EXPECT_FALSE(t.shown(b.btnGMShiWuCount));
         EXPECT_EQ(t.price(b.btnGMShiWuCount), "MAX");
         // Nine is the highest cap. 700 less 300 leaves 400, enough for another purchase, so it is
         // the cap and not the money that stops this one.
         b.OnBtnGMShiWuCountClick();
         EXPECT_EQ(b.currentMaxShiWuCount, 9);
         EXPECT_EQ(t.money().GetMoney(), 400);
       }},
      {"weapon l2 to l3: same price, the next picture",
       [](B& b, GameManager&) { b.ShowGMWQTypeButton(1000, WQLevel::l2); }, 1500, &B::OnBtnGMWQTypeClick, 500,
       [](ShopBar& t, B& b, GameManager&) {
         EXPECT_EQ(b.currentWQLevel, WQLevel::l3);
         // The price does not rise with the weapon's level: 1500 less 1000 leaves 500, and the
         // next level costs $1000 again.
         EXPECT_EQ(t.price(b.btnGMWQType), "$1000");
         auto* img = b.btnGMWQType->transform().find("WQImage")->game_object().get_component<platform::Image>();
         EXPECT_EQ(img->sprite, AssetManager::GetAssetManager().wqTypeSpriteList[3]);
       }},
      {"weapon l9 to l10: hidden, MAX, no picture",
       [](B& b, GameManager&) { b.ShowGMWQTypeButton(1000, WQLevel::l9); }, 1000, &B::OnBtnGMWQTypeClick, 0,
       [](ShopBar& t, B& b, GameManager&) {
         EXPECT_EQ(b.currentWQLevel, WQLevel::l10);
         EXPECT_FALSE(t.shown(b.btnGMWQType));
         EXPECT_EQ(t.price(b.btnGMWQType), "MAX");
         // The picture is switched off by itself, apart from the button, so that it does not stay
         // beside the MAX label.
         EXPECT_FALSE(t.child_shown(b.btnGMWQType, "WQImage"));
       }},
      {"first egg piece: the picture shows one piece",
       [](B& b, GameManager&) { b.ShowUpdateJiDanButton(150, EggLevel::Level0); }, 150, &B::OnBtnUpdateJiDanClick, 0,
       [](ShopBar&, B& b, GameManager& gm) {
         EXPECT_EQ(b.theEggLevel, EggLevel::Level1);
         auto* img = b.btnUpdateJiDan->transform().find("eggImage")->game_object().get_component<platform::Image>();
         // The sprite's index follows the number of pieces owned: after one piece it is 1.
         EXPECT_EQ(img->sprite, AssetManager::GetAssetManager().eggSprites[1]);
         EXPECT_FALSE(gm.isLevelPassThrough);
       }},
      {"third egg piece completes the level, once",
       [](B& b, GameManager&) { b.ShowUpdateJiDanButton(150, EggLevel::Level2); }, 400, &B::OnBtnUpdateJiDanClick, 250,
       [](ShopBar& t, B& b, GameManager& gm) {
         EXPECT_TRUE(gm.isLevelPassThrough);
         // The third piece does not raise the egg level. Completion is held in isLevelPassThrough,
         // and the second click must pay nothing: 400 less 150 is 250, and it stays 250.
         EXPECT_EQ(b.theEggLevel, EggLevel::Level2);
         b.OnBtnUpdateJiDanClick();
         EXPECT_EQ(t.money().GetMoney(), 250);
         t.frames(1);  // the hatch scene opens
       }},
      {"potion arms the next tap and pays nothing yet", nullptr, 300, &B::OnBtnGMYaoShuiClick, 300,
       [](ShopBar&, B&, GameManager& gm) { EXPECT_TRUE(gm.isBuyYaoShuiMenuDidClick); }},
      {"a big-head fish leaves the potion armed",
       [](B&, GameManager& gm) { gm.isBuyYaoShuiMenuDidClick = true; }, 1000, &B::OnBtnGMBigHeadFishClick, 250,
       [](ShopBar&, B&, GameManager& gm) { EXPECT_TRUE(gm.isBuyYaoShuiMenuDidClick); }},
      {"a small fish disarms it",
       [](B&, GameManager& gm) { gm.isBuyYaoShuiMenuDidClick = true; }, 1000, &B::OnBtnGMZJFishClick, 900,
       [](ShopBar&, B&, GameManager& gm) { EXPECT_FALSE(gm.isBuyYaoShuiMenuDidClick); }},
      {"the big piranha raises the big-head event",
       [](B& b, GameManager&) { b.onGMBigHeadFishSucceedEvent.add_listener([&b] { b.gmBigHeadFishMoney = -1; }); },
       10000, &B::OnBtnGMBigSRYClick, 0,
       [](ShopBar& t, B& b, GameManager&) {
         // The listener added in prepare writes -1 into this price as a marker, so the value shows
         // that buying the piranha raised the event.
         EXPECT_EQ(b.gmBigHeadFishMoney, -1);
         // The splash follows the purchase with a delay, so game time has to pass before it can be
         // counted.
         t.seconds(0.3);
         EXPECT_EQ(t.sounds_of(SoundType::BigFishDropIntoWater), 1);
       }},
      {"the food type event comes before the payment",
       [](B& b, GameManager&) {
         b.ShowGMShiWuTypeButton(ShiWuType::Little);
         // Copies the money at the moment of the event into an unrelated price field. 250 there
         // means that the event ran before the 200 was taken; the other order would leave 50.
         b.onGMShiwuTypeSucceedEvent.add_listener([&b] { b.gmZJFishMoney = b.GetMoney(); });
       },
       250, &B::OnBtnGMShiWuTypeClick, 50,
       [](ShopBar&, B& b, GameManager&) { EXPECT_EQ(b.gmZJFishMoney, 250); }},
  };
  for (const Purchase& p : table) {
    SCOPED_TRACE(p.name);
    load();
    // Fetched after load, because loading replaces the scene and with it the bar that an earlier
    // reference pointed to.
    LeftVMenuBar& b = bar();
    if (p.prepare) p.prepare(b, gm());
    money().SetMoney(p.moneyBefore);
    p.click(b);
    EXPECT_EQ(money().GetMoney(), p.moneyAfter);
    if (p.check) p.check(*this, b, gm());
  }
}

TEST_F(ShopBar, TheRandomPetDoublesItsPriceUntilNoPetIsLeft) {
  LeftVMenuBar& b = bar();
  int raised = 0;
  b.onGMSJianModeAnimalSucceedEvent.add_listener([&] { ++raised; });
  DataManager::KeepHasFuHuaAnimalsList("0*6*10*15");  // pets enough for every purchase
  b.ShowGMSJianModeRandomAnimalButton(200);
  // Exactly 200 + 400 + 800, the three purchases below. The label is compared after each click, so
  // it shows the price of the next pet.
  money().SetMoney(1400);
  for (const char* next : {"$400", "$800", "$1600"}) {
    b.OnBtnSJianModeJiDanClick();
    EXPECT_EQ(price(b.btnSJianModeJiDan), next);
  }
  EXPECT_EQ(money().GetMoney(), 0);
  // One event per purchase; listeners rely on it to put a pet in the tank.
  EXPECT_EQ(raised, 3);
  b.HideGMSJianModeRandomAnimalButton();
  EXPECT_FALSE(shown(b.btnSJianModeJiDan));
  EXPECT_EQ(price(b.btnSJianModeJiDan), "MAX");
  // Hiding is final: a later request to show the button, even at a lower price, is turned down.
  b.ShowGMSJianModeRandomAnimalButton(100);
  EXPECT_FALSE(shown(b.btnSJianModeJiDan)) << "no pet is left to offer";
}

// With every hatched pet already in the tank the random pet would buy nothing: no money goes.
TEST_F(ShopBar, TheRandomPetTakesNoMoneyWhenNoHatchedPetIsLeft) {
  LeftVMenuBar& b = bar();
  int raised = 0;
  b.onGMSJianModeAnimalSucceedEvent.add_listener([&] { ++raised; });
  DataManager::KeepHasFuHuaAnimalsList("3");
  // The only hatched pet on the list goes into the tank before the button is asked for, which
  // leaves none to sell.
  ASSERT_NE(gm().DisplayAnimal(AnimailType::FishMother, false), nullptr);
  b.ShowGMSJianModeRandomAnimalButton(200);
  money().SetMoney(1000);
  // 1000 covers the price of 200, so a refusal here cannot come from a lack of money.
  b.OnBtnSJianModeJiDanClick();
  EXPECT_EQ(money().GetMoney(), 1000);
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(shown(b.btnSJianModeJiDan));
}

TEST_F(ShopBar, ShowingIsDoneOnceAndFadesIn) {
  LeftVMenuBar& b = bar();
  b.ShowGMXiaoSRYButton();
  EXPECT_EQ(price(b.btnGMXiaoSRY), "$1000");
  auto* img = b.btnGMXiaoSRY->game_object().get_component<platform::Image>();
  // Showing makes the button active at once but fully transparent; the fade needs game time and
  // has ended by 0.7 s.
  EXPECT_EQ(img->alpha(), 0);
  seconds(0.7);
  EXPECT_FLOAT_EQ(img->alpha(), 1);
  // A price of 5 is a probe: if the second call did its work again, the label would turn to "$5"
  // and the fade would start over from 0.
  b.gmXiaoSRYMoney = 5;
  b.ShowGMXiaoSRYButton();
  EXPECT_EQ(price(b.btnGMXiaoSRY), "$1000") << "already shown: nothing";
  EXPECT_FLOAT_EQ(img->alpha(), 1);

  // The whole egg adds its one extra handler only once, whoever asks for it.
  int before = b.btnUpdateJiDan->on_click.listener_count();
  b.ShowWholeEggButtonForBossLevel();
  b.ShowWholeEggButtonForBossLevel();
  EXPECT_EQ(b.btnUpdateJiDan->on_click.listener_count(), before + 1);
  EXPECT_TRUE(child_shown(b.btnUpdateJiDan, "WholeEgg"));
}

TEST_F(ShopBar, TheRecordRestoresPricesStateAndShownButtons) {
  LeftVMenuBar& b = bar();
  // The state mixes buttons on offer, upgrades at MAX and a price whose button was not shown,
  // since the record has to bring back each of these kinds.
  b.ShowGMShiWuTypeButton(ShiWuType::Medium);
  b.ShowGMShiWuMaxCountButton(8);
  b.ShowGMWQTypeButton(2000, WQLevel::l9);
  b.ShowUpdateJiDanButton(500, EggLevel::Level1);
  b.ShowGMYaoShuiButton();
  b.ShowGMSJianModeRandomAnimalButton(200);
  // Far more than the purchases below cost, so none of them can fail for lack of money.
  money().SetMoney(100000);
  b.OnBtnGMShiWuCountClick();  // cap 9: MAX
  b.OnBtnGMWQTypeClick();      // l10: MAX
  // Buying lifts the price from 200 to 400 before the button is hidden. Both the raised price and
  // the MAX state then go into the record.
  b.OnBtnSJianModeJiDanClick();
  b.HideGMSJianModeRandomAnimalButton();
  b.gmBigSRYMoney = 12345;
  std::string saved = b.GetSaveData();

  load();
  // A new reference for the new level; b belonged to the scene that load has just replaced.
  LeftVMenuBar& r = bar();
  r.InitFromSavedData(saved);
  // Saving again must give the very same text. This covers the whole record in one comparison,
  // while the checks below show that buttons and labels follow the fields.
  EXPECT_EQ(r.GetSaveData(), saved);
  EXPECT_EQ(r.currentShiWuType, ShiWuType::Medium);
  EXPECT_TRUE(shown(r.btnGMShiWuType));
  EXPECT_TRUE(child_shown(r.btnGMShiWuType, "BigShiWuForMenu"));
  EXPECT_EQ(r.currentMaxShiWuCount, 9);
  EXPECT_FALSE(shown(r.btnGMShiWuCount));
  EXPECT_EQ(price(r.btnGMShiWuCount), "MAX");
  EXPECT_EQ(r.currentWQLevel, WQLevel::l10);
  EXPECT_EQ(price(r.btnGMWQType), "MAX");
  EXPECT_EQ(r.theEggLevel, EggLevel::Level1);
  EXPECT_EQ(price(r.btnUpdateJiDan), "$500");
  EXPECT_TRUE(shown(r.btnGMYaoShui));
  EXPECT_EQ(price(r.btnSJianModeJiDan), "MAX");
  EXPECT_EQ(r.gmBigSRYMoney, 12345);

  // Text that gives no record leaves the bar as it is; numbers out of range are brought in.
  std::string before = r.GetSaveData();
  // No text, an object cut short, an array in place of an object, and a field of the wrong type. A
  // record is taken whole or not at all, so none of them may change the bar even in part.
  for (const char* bad : {"", "{", "[1,2]", "{\"theSWType\":\"big\"}"}) {
    r.InitFromSavedData(bad);
    EXPECT_EQ(r.GetSaveData(), before) << bad;
  }
  load();
  // Each number is moved to the nearest permitted value: 99 to l10, -4 to Level0, 70 to the cap of
  // 9 and -50 to 0. The two raw strings join into one JSON text.
  bar().InitFromSavedData(R"({"wqLevel":99,"theEggLevel":-4,"currentMaxFoodCtn":70,"zjfishMoney":-50,)"
                          R"("isGMWQTypeMenuActive":true,"isEggMenuActive":true})");
  EXPECT_EQ(bar().currentWQLevel, WQLevel::l10);
  EXPECT_EQ(bar().theEggLevel, EggLevel::Level0);
  EXPECT_EQ(bar().currentMaxShiWuCount, 9);
  EXPECT_EQ(bar().gmZJFishMoney, 0);
}

TEST_F(ShopBar, OnTheBossLevelTheWeaponIsAlwaysAtItsBest) {
  // The first level's saved tank, shop bar included, would be restored into the boss level.
  DataManager::ClearGameManagerData(GameMode::Risk);
  load("BossLevel");
  EXPECT_EQ(bar().currentWQLevel, WQLevel::l10);
  // Asking for the l2 button must neither lower the weapon nor bring the button up.
  bar().ShowGMWQTypeButton(1000, WQLevel::l2);
  EXPECT_FALSE(shown(bar().btnGMWQType));
  // A record is the second way in: level 3 with its button marked as shown is overruled on this
  // level.
  bar().InitFromSavedData(R"({"wqLevel":3,"wqTypeMoney":1000,"isGMWQTypeMenuActive":true})");
  EXPECT_EQ(bar().currentWQLevel, WQLevel::l10);
  EXPECT_FALSE(shown(bar().btnGMWQType));
  EXPECT_FALSE(shown(bar().btnGMZJFish)) << "the boss level sells no fish";
}

// Needs no scene, because the rise is worked out from the level type alone.
TEST(ShopBarChallenge, PriceRiseByLevel) {
  struct Row {
    LevelType level;
    int fish, mom, xiaoSRY, potion, fourLegged, twoTongs, bigHead, bigSRY, weapon, egg;
  };
  // Each amount is what one rise adds to that price. A zero leaves the price alone, as with LV3,
  // which is not a challenge level and gets zeros throughout.
  const Row rows[] = {
      {LevelType::BigLV1, 1, 0, 10, 0, 0, 0, 0, 0, 10, 50},  {LevelType::BigLV2, 1, 0, 0, 2, 7, 0, 0, 0, 10, 50},
      {LevelType::BigLV3, 1, 0, 0, 0, 0, 7, 20, 0, 20, 50},  {LevelType::BigLV4, 0, 2, 10, 0, 0, 0, 0, 100, 50, 250},
      {LevelType::LV3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    LeftVMenuBar::PriceRise p = LeftVMenuBar::TZhanMDPriceRise(r.level);
    // Both lists name the fields in the same order, which must be kept when a price is added.
    // Comparing them as vectors prints the full row on a mismatch.
    EXPECT_EQ((std::vector<int>{p.fish, p.mom, p.xiaoSRY, p.potion, p.fourLegged, p.twoTongs, p.bigHead, p.bigSRY,
                                p.weapon, p.egg}),
              (std::vector<int>{r.fish, r.mom, r.xiaoSRY, r.potion, r.fourLegged, r.twoTongs, r.bigHead, r.bigSRY,
                                r.weapon, r.egg}))
        << static_cast<int>(r.level);
  }
}

TEST_F(ShopBar, ChallengePricesRiseEveryFourSecondsOfGameTime) {
  load("TZhanMDLevel4");
  LeftVMenuBar& b = bar();
  b.SetTextColorForTZhanMD();
  b.ShowGMShiWuMaxCountButton(2);
  b.ShowGMShiWuTypeButton(ShiWuType::Medium);
  money().SetMoney(1000);
  // Medium is the last step before the best food, so one purchase takes the type to MAX while the
  // food cap stays on sale. The two can then be compared under the same rises.
  b.OnBtnGMShiWuTypeClick();  // the best food: MAX
  // The challenge controller started the rises with the level.
  seconds(3.9);
  EXPECT_EQ(b.gmShiwuCountMoneyNeeded, 300);
  // 3.9 + 0.15 is 4.05 s, just past the first rise: 300 becomes 303. Four seconds more reach 8.05
  // s and 306.
  seconds(0.15);
  EXPECT_EQ(b.gmShiwuCountMoneyNeeded, 303);
  seconds(4);
  EXPECT_EQ(b.gmShiwuCountMoneyNeeded, 306);
  EXPECT_EQ(price(b.btnGMShiWuCount), "$306");
  EXPECT_EQ(price(b.btnGMShiWuType), "MAX");
  EXPECT_EQ(b.gmShiwuTypeMoneyNeeded, 200) << "a maxed food type keeps its price";
  platform::Text* maxLabel = LeftVMenuBar::PriceLabelOf(b.btnGMShiWuType.get());
  // The check falls about 0.05 s after the second rise. The MAX label flashes with the others
  // although its price stands still, and 0.6 s later its colour is back.
  EXPECT_NE(maxLabel->color().r, b.tzhanTextColor.r) << "flashing";
  seconds(0.6);
  EXPECT_NEAR(maxLabel->color().g, b.tzhanTextColor.g, 1e-3f);

  // With the game clock stopped the eight seconds would hold two more rises if the bar counted
  // real time; the price has to stay at 306.
  platform::Time::set_time_scale(0);
  seconds(8);
  // The time scale is global, so it is set back to 1 before the test ends.
  platform::Time::set_time_scale(1);
  EXPECT_EQ(b.gmShiwuCountMoneyNeeded, 306);
}

}  // namespace
}  // namespace leveltest
