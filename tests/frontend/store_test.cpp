// The shell store and the purchase wrapper, through the real store of the menu and the level
// screen, with the scripted purchase service choosing each outcome.
#include <string>

#include "level/revive_panel.hpp"
#include "platform/ui/rect_transform.hpp"
#include "services_fixture.hpp"

namespace {

using menutest::WithServices;
using Outcome = platform::ScriptedPurchaseService::Outcome;
using platform::PurchaseFailureReason;

class StoreTest : public WithServices {};

TEST_F(StoreTest, EachOutcomeCreditsTheDeliveredPackOnceAndSaysSo) {
  struct Row {
    int row;  // 0: the removal of ads
    Outcome outcome;
    int shells;
    bool adsRemoved;
    const char* title;
    const char* detail;
  };
  const Row rows[] = {
      {1, Outcome::succeed(), 20000, false, "Succeed", "Buy shells Succeed!!"},
      {2, Outcome::succeed(), 50000, true, "Succeed", "Buy shells Succeed!!"},
      {5, Outcome::succeed(), 880000, false, "Succeed", "Buy shells Succeed!!"},
      {3, Outcome::fail(PurchaseFailureReason::UserCancelled), 0, false, "FAIL", "Purchase Fail!!"},
      {4, Outcome::fail(PurchaseFailureReason::PaymentDeclined), 0, false, "FAIL", "Purchase Fail!!"},
      {0, Outcome::succeed(), 0, true, "Succeed", "Remove Ads Succeed!"},
      {0, Outcome::fail(PurchaseFailureReason::UserCancelled), 0, false, "FAIL", "Purchase Fail!! Try Later!"},
      // A store that hands the same purchase over twice is paid once.
      {3, Outcome::succeed_twice(), 150000, false, "Succeed", "Buy shells Succeed!!"},
  };
  int n = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(r.row) + " case " + std::to_string(n));
    engine.prefs().delete_key("RemovedAD");
    openMenuAs("P" + std::to_string(n++));
    purchases->set_outcome(r.outcome);
    const int before = DataManager::GetBKeValue();
    openStoreFromMenu();
    ASSERT_TRUE(store().IsOpen());
    buy(r.row);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(DataManager::GetBKeValue(), before + r.shells);
    EXPECT_EQ(DataManager::IsRemovedAD(), r.adsRemoved);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogTitle(), r.title);
    EXPECT_EQ(dialogDetail(), r.detail);
    // The store's own total and the menu's counter both show the stored total.
    EXPECT_EQ(text(storePath + "Content/BeKeTotalValue/Text"), std::to_string(before + r.shells));
    EXPECT_EQ(text("Canvas/BeKeValueBg/Text"), std::to_string(before + r.shells));
    // The removal of ads leaves the store for good, with the second pack's mark.
    EXPECT_EQ(shown(item("RemoveAds")), !r.adsRemoved);
    EXPECT_EQ(shown(item("Item2/removeAds")), !r.adsRemoved);
    EXPECT_EQ(shown(item("Item2/andText")), !r.adsRemoved);
    if (r.adsRemoved) {
      EXPECT_EQ(ads->visible_banners(), 0);
    }
    // Every delivered purchase is confirmed done to the service.
    for (const auto& p : purchases->processed()) {
      EXPECT_EQ(p.result, platform::PurchaseProcessingResult::Complete);
    }
    click(storePath + "SubCanvas/DialogPanel/bg/BtnOK");
    EXPECT_EQ(platform::Time::time_scale(), 1);  // the menu's clock runs on after the dialog
  }
}

TEST_F(StoreTest, APurchaseThatArrivesAfterTheStoreClosedIsStillCreditedOnce) {
  openMenuAs("Ann");
  purchases->set_frames(120);
  const int before = DataManager::GetBKeValue();
  openStoreFromMenu();
  buy(4);
  ASSERT_TRUE(waiting());
  store().OnBtnCloseClick();  // as a store torn down while waiting would
  EXPECT_FALSE(IAPManager::Get()->purchaseBKeDidSucceed);
  frames(120);
  EXPECT_EQ(DataManager::GetBKeValue(), before + 350000);
  EXPECT_FALSE(store().IsOpen());
  EXPECT_FALSE(dialogShown());
}

TEST_F(StoreTest, APurchaseLeftOverFromAnEarlierRunIsCreditedAtStartUp) {
  purchases->queue_unfinished_purchase("shells_20000");
  makeProfile("Ann", "aaaaa");
  const int before = DataManager::GetBKeValue();
  openMenu();
  frames(3);
  EXPECT_EQ(DataManager::GetBKeValue(), before + 20000);
}

TEST_F(StoreTest, APurchaseRefusedBeforeTheServiceEndsTheWaitWithAFailure) {
  purchases->fail_initialization(platform::InitializationFailure::PurchasingUnavailable);
  openMenuAs("Ann");
  const int before = DataManager::GetBKeValue();
  openStoreFromMenu();
  buy(1);
  EXPECT_FALSE(waiting());
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(dialogTitle(), "FAIL");
  EXPECT_EQ(dialogDetail(), "Purchase Fail!!");
  EXPECT_EQ(DataManager::GetBKeValue(), before);
}

TEST_F(StoreTest, StorePricesReplaceTheDefaultsUnlessEmptyOrACent) {
  purchases->set_price("shells_20000", "$0.01");
  purchases->set_price("shells_50000", "");
  purchases->set_price("shells_150000", "1,09 €");
  openMenuAs("Ann");
  openStoreFromMenu();
  EXPECT_EQ(text(item("Item1/BtnPrice/txtPrice")), "$0.99");
  EXPECT_EQ(text(item("Item2/BtnPrice/txtPrice")), "$1.99");
  EXPECT_EQ(text(item("Item3/BtnPrice/txtPrice")), "1,09 €");
  EXPECT_EQ(text(item("Item5/BtnPrice/txtPrice")), "$10.99");
  EXPECT_EQ(text(item("RemoveAds/BtnPrice/txtPrice")), "$0.99");
  EXPECT_TRUE(shown(storePath + "Content/SandboxNote"));  // the scripted store charges nothing
}

TEST_F(StoreTest, RestoreBringsBackTheRemovalOfAds) {
  purchases->add_owned_purchase("remove_ads");
  openMenuAs("Ann");
  // The removal of ads is a lasting right, the packs are spent.
  for (const auto& d : purchases->definitions())
    EXPECT_EQ(d.type, d.id == "remove_ads" ? platform::ProductType::NonConsumable : platform::ProductType::Consumable);
  openStoreFromMenu();
  click(storePath + "Content/BtnRestore");
  frames(3);
  EXPECT_TRUE(DataManager::IsRemovedAD());
  EXPECT_FALSE(shown(item("RemoveAds")));
  EXPECT_EQ(dialogDetail(), "Remove Ads Restored!");
}

TEST_F(StoreTest, TheLevelStoreHoldsTheClockUntilClosedAndTheReviveStoreLeavesIt) {
  openLevel();
  click("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Button");
  popIn();
  ASSERT_TRUE(store().IsOpen());
  EXPECT_EQ(platform::Time::time_scale(), 0);
  buy(1);
  click(storePath + "SubCanvas/DialogPanel/bg/BtnOK");
  EXPECT_EQ(platform::Time::time_scale(), 0);  // the result's OK leaves the level stopped under the store
  EXPECT_EQ(text("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Text"), std::to_string(DataManager::GetBKeValue()));
  click(storePath + "Content/BtnClose");
  EXPECT_EQ(platform::Time::time_scale(), 1);
  auto* content = engine.find(storePath + "Content")->get_component<platform::RectTransform>();
  EXPECT_FLOAT_EQ(content->anchored_position().y, 0);

  // From the revive panel: lowered, the clock stays as the panel left it, and a purchase shows
  // on the panel's label as well as on the level's.
  auto* revive = engine.find("Canvas/GUI/SubCanvas/RevivePanel")->get_component<RevivePanel>();
  revive->Display();
  popIn();
  click("Canvas/GUI/SubCanvas/RevivePanel/Content/BeKeTotalValue/Button");
  popIn();
  EXPECT_FLOAT_EQ(content->anchored_position().y, Store::kLoweredY);
  buy(2);
  const std::string total = std::to_string(DataManager::GetBKeValue());
  EXPECT_EQ(text("Canvas/GUI/SubCanvas/RevivePanel/Content/BeKeTotalValue/Text"), total);
  EXPECT_EQ(text("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Text"), total);
  click(storePath + "SubCanvas/DialogPanel/bg/BtnOK");
  click(storePath + "Content/BtnClose");
  EXPECT_EQ(platform::Time::time_scale(), 0);
  EXPECT_TRUE(shown("Canvas/GUI/SubCanvas/RevivePanel"));
  // Ads are gone with the second pack: no video to offer on the panel any more.
  EXPECT_FALSE(RevivePanel::IsRewarderADLoaded());
}

}  // namespace
