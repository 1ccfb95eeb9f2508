// The fish shop: selling each slot's fish for shells with a name, the tank's room, the upgrade
// row, the naming dialog's refusals, the day's roll when the shop opens.
#include "aquarium_fixture.hpp"
#include "foundation/dialog_panel.hpp"
#include "frontend/store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "virtual_aquarium/name_fish_dialog_panel.hpp"
#include "virtual_aquarium/xni_fish_emporium_scene.hpp"

namespace xnitest {
namespace {

using K = XNiFishType;
using R = RequiredShiWuType;
using S = UpdatePositionWPType;

const char* const kName = "Canvas/DialogCanvas/NameFishDialogPanel";
const char* const kDialog = "Canvas/DialogCanvas/DialogPanel";

// The tests put a known stock and balance in storage, open the shop on them, and read the results
// back from storage as well as from the screen.
class Shop : public Aquarium {
 protected:
  // Today's stock as the test wants it.
  XNiFishEmporiumData stock() {
    // Starting from the stored record keeps its date, its upgrade step and the fixed slots A and
    // B; only the drawn slots C to F are overwritten, so their prices don't depend on chance.
    XNiFishEmporiumData d = DataManager::ObtainXNiFishEmporiumData();
    d.cPositionFishClrType = ZJFishColorType::ZJColorCaihong;
    d.cPositionPrice = 2500;
    d.dPositionFishClrType = ZJFishColorType::XiaoSRYColor04;
    d.dPositionPrice = 1000;
    d.ePositionFishType = K::TwoTongs;
    d.ePositionPrice = 2500;
    // This pair has a fixed diet: a meat-loving XiaoSRY gets DaSRY whatever is drawn, where other
    // kinds with the same property get a random one. That lets the sale test name the food
    // exactly.
    d.fPositionTShuProperty = FishTShuProperty::MeatLike;
    d.fPositionFishType = K::XiaoSRY;
    d.fPositionClrType = ZJFishColorType::None;
    d.fPositionPrice = 30000;
    return d;
  }
  void open(const XNiFishEmporiumData& d, int shells) {
    // Stock and shells are stored before the load, since the scene takes its stock from the record
    // when it opens. Calling open again therefore replaces both and starts a new visit.
    DataManager::KeepXNiFishEmporiumData(d);
    DataManager::SetBKeValue(shells);
    load("XNiFishEmporiumScene");
  }
  XNiFishEmporiumScene& shop() { return *engine.find("Canvas")->get_component<XNiFishEmporiumScene>(); }
  std::vector<XNiPurchasedFishData> bought() {
    std::vector<XNiPurchasedFishData> out;
    // The text needs a name of its own, because the parts below are views into it and would dangle
    // if it were a temporary. Parts that can't be read are left out, so the size counts readable
    // fish only.
    const std::string text = DataManager::ObtainPurchasedXNiFishData();
    for (std::string_view part : xni_tank_record_split(text)) {
      XNiPurchasedFishData d;
      if (XNiPurchasedFishData::Read(part, d)) out.push_back(d);
    }
    return out;
  }
  // Splits at the bars and drops empty parts: "a||b" gives "a" and "b", and an empty text gives
  // none. The views point into the caller's text and live no longer than it does.
  static std::vector<std::string_view> xni_tank_record_split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
      // When no bar is left, find returns the largest size value; the minimum turns that into the
      // end of the text. Without it, adding one would wrap start to zero and the loop would not
      // end.
      std::size_t end = std::min(text.find('|', start), text.size());
      if (end > start) parts.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return parts;
  }
  // Stops without an error when the naming dialog does not open, as with too few shells or a full
  // tank, so the caller has to check what happened. An empty name leaves the dialog's own text in
  // place, which suits fish that come with a name.
  void buy(const std::string& slot, const std::string& name) {
    click("Canvas/ScrollView/Content/" + slot + "/BtnBuy");
    if (!shown(kName)) return;
    if (!name.empty()) type(name);
    click(std::string(kName) + "/bg/BtnOK");
  }
  bool dialogShown() { return shown(kDialog); }
  // The message is a picture and not text, so tests tell the refusals apart by comparing the
  // sprite with the scene's own.
  platform::SpritePtr dialogDetail() { return engine.find(kDialog)->get_component<DialogPanel>()->detailImage->sprite; }
  void closeDialog() { click(std::string(kDialog) + "/bg/BtnOK"); }
};

TEST_F(Shop, EachSlotSellsItsFishForItsPriceWithTheGivenName) {
  struct Row { const char* slot; int price; K kind; R food; ZJFishColorType colour; FishTShuProperty property; };
  const Row rows[] = {
      {"A", 25, K::LitterZJFish, R::NormalFishShiWu, ZJFishColorType::None, FishTShuProperty::None},
      {"B", 100, K::XiaoSRY, R::LitterZJFish, ZJFishColorType::None, FishTShuProperty::None},
      {"C", 2500, K::LitterZJFish, R::NormalFishShiWu, ZJFishColorType::ZJColorCaihong, FishTShuProperty::None},
      {"D", 1000, K::XiaoSRY, R::LitterZJFish, ZJFishColorType::XiaoSRYColor04, FishTShuProperty::None},
      {"E", 2500, K::TwoTongs, R::LitterZJFish, ZJFishColorType::None, FishTShuProperty::None},
      {"F", 30000, K::XiaoSRY, R::DaSRY, ZJFishColorType::None, FishTShuProperty::MeatLike},
  };
  // The six fish cost 36125 together, so 40000 pays for them all and leaves 3875.
  open(stock(), 40000);
  int shells = 40000;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.slot);
    // The spaces around the name must be trimmed before it is stored: "  Fish A " becomes "Fish
    // A".
    buy(r.slot, "  Fish " + std::string(r.slot) + " ");
    shells -= r.price;
    EXPECT_EQ(DataManager::GetBKeValue(), shells);
    EXPECT_EQ(text("Canvas/BeKeValueBg/Text"), std::to_string(shells));
    const std::vector<XNiPurchasedFishData> list = bought();
    // One more fish after each sale shows that the purchase is appended to the record. The check
    // must stop the test on failure, since back() on an empty list is undefined.
    ASSERT_EQ(list.size(), i + 1);
    const XNiPurchasedFishData& d = list.back();
    EXPECT_EQ(d.name, "Fish " + std::string(r.slot));
    EXPECT_EQ(d.fishType, r.kind);
    EXPECT_EQ(d.swType, r.food);
    EXPECT_EQ(d.clrType, r.colour);
    EXPECT_EQ(d.tshuProperty, r.property);
    EXPECT_EQ(d.price, r.price);
    EXPECT_TRUE(shown("Canvas/ScrollView/Content/" + std::string(r.slot) + "/soldout"));
    EXPECT_FALSE(shown("Canvas/ScrollView/Content/" + std::string(r.slot) + "/BtnBuy"));
  }
  const XNiFishEmporiumData stored = DataManager::ObtainXNiFishEmporiumData();
  EXPECT_TRUE(stored.isAPositionSold && stored.isCPositionSold && stored.isFPositionSold);

  // Reopened the same day, the sold slots stay sold.
  load("XNiFishEmporiumScene");
  EXPECT_TRUE(shown("Canvas/ScrollView/Content/B/soldout"));
}

TEST_F(Shop, TooFewShellsShowTheDialogAndChangeNothingAndAnExactTotalBuys) {
  open(stock(), 2000);
  buy("C", "Too dear");  // 2500, though it could pay slot B
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(dialogDetail(), shop().notEnoughBKeToGMFishDetialImg);
  EXPECT_FALSE(shown(kName));
  closeDialog();
  EXPECT_EQ(DataManager::GetBKeValue(), 2000);
  EXPECT_TRUE(bought().empty());
  EXPECT_FALSE(DataManager::ObtainXNiFishEmporiumData().isCPositionSold);

  // The balance changes while the shop is open, so the sale has to use the current value. A
  // balance remembered from opening would leave 1900 instead of 0.
  DataManager::SetBKeValue(100);
  buy("B", "Exact");
  EXPECT_EQ(DataManager::GetBKeValue(), 0);
  EXPECT_EQ(bought().size(), 1u);
}

TEST_F(Shop, TheNameDialogRefusesBlankAndJoinerNamesAndLocksPreNames) {
  open(stock(), 100000);
  click("Canvas/ScrollView/Content/A/BtnBuy");
  ASSERT_TRUE(shown(kName));
  EXPECT_TRUE(shown(std::string(kName) + "/bg/SubTitle"));
  type("   ");
  // Three spaces trim to nothing, so the name is refused; the dialog stays open with its error
  // picture, and the player can try again.
  click(std::string(kName) + "/bg/BtnOK");
  EXPECT_TRUE(shown(kName));
  EXPECT_TRUE(shown(std::string(kName) + "/bg/ErrorImg"));
  auto* field = engine.find(std::string(kName) + "/bg/InputField")->get_component<platform::InputField>();
  // The bar separates fish in the saved record. A name that held one would be read back as two
  // broken entries.
  field->set_text("a|b");
  click(std::string(kName) + "/bg/BtnOK");
  EXPECT_TRUE(shown(kName));
  // The field is emptied so that the length limit is measured from the start: of the 21 letters
  // typed, the first 16 remain.
  field->set_text("");
  click(std::string(kName) + "/bg/InputField");
  type("ABCDEFGHIJKLMNOPQRSTU");  // more than a name holds
  EXPECT_EQ(field->text(), "ABCDEFGHIJKLMNOP");
  click(std::string(kName) + "/bg/BtnCancel");
  EXPECT_FALSE(shown(kName));
  EXPECT_EQ(DataManager::GetBKeValue(), 100000);
  EXPECT_TRUE(bought().empty());

  // A pre-named fish in slot F: its own name, locked; a plain slot afterwards is editable.
  XNiFishEmporiumData d = stock();
  d.fPositionTShuProperty = FishTShuProperty::PreNameGraaavo;
  d.fPositionFishType = K::PreNameGraaavo;
  d.fPositionClrType = ZJFishColorType::ZJColorGravvvvo;
  d.fPositionPrice = 50000;
  open(d, 100000);
  click("Canvas/ScrollView/Content/F/BtnBuy");
  // Opening the shop again built a new scene, so the field has to be found anew; the earlier
  // pointer belongs to the previous one.
  field = engine.find(std::string(kName) + "/bg/InputField")->get_component<platform::InputField>();
  EXPECT_EQ(field->text(), "Gravo");
  EXPECT_TRUE(field->read_only);
  EXPECT_FALSE(shown(std::string(kName) + "/bg/SubTitle"));
  click(std::string(kName) + "/bg/BtnCancel");
  click("Canvas/ScrollView/Content/B/BtnBuy");
  // The same dialog serves all the slots. The name and the lock left by the pre-named fish must be
  // cleared, or the next buyer could not type a name.
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(field->read_only);
  EXPECT_TRUE(shown(std::string(kName) + "/bg/SubTitle"));
  click(std::string(kName) + "/bg/BtnCancel");
  click("Canvas/ScrollView/Content/F/BtnBuy");
  click(std::string(kName) + "/bg/BtnOK");
  ASSERT_EQ(bought().size(), 1u);
  EXPECT_EQ(bought()[0].name, "Gravo");
  EXPECT_EQ(bought()[0].clrType, ZJFishColorType::ZJColorGravvvvo);
  // The food follows from the kind here, as the property of a pre-named fish does not change the
  // diet.
  EXPECT_EQ(bought()[0].swType, R::DaSRY);
}

TEST_F(Shop, AFullTankTakesNoFishButTheUpgradesAndTheBubbleMachineRaisesTheLimitNextVisit) {
  // Ten counted fish in the saved tank (a hidden one counts), and one sold back that does not.
  std::vector<XNiPurchasedFishData> fish;
  for (int i = 0; i < 11; ++i) fish.push_back(Bought(K::LitterZJFish, "F" + std::to_string(i)));
  fish[3].isHidden = true;
  fish[10].isSellOut = true;
  putBought(fish);
  // The visit to the tank takes the fish out of the purchase list and into the tank's own record.
  // That is why bought() is empty further down and then counts only the new purchase.
  load();
  open(stock(), 100000);
  // Eleven fish are saved, less the one sold back, which makes 10. The hidden fish still takes up
  // room.
  EXPECT_EQ(shop().hasPurchasedFishCnt, 10);
  for (const char* slot : {"A", "B", "C", "D", "E", "F"}) {
    SCOPED_TRACE(slot);
    click("Canvas/ScrollView/Content/" + std::string(slot) + "/BtnBuy");
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(dialogDetail(), shop().aquariumFullAndTipPPQ);
    EXPECT_FALSE(shown(kName));
    closeDialog();
  }
  click("Canvas/ScrollView/Content/Update/BtnBuy");  // the bubble machine needs no room
  EXPECT_EQ(dialogDetail(), shop().areSureToBuyPPQImg);
  click(std::string(kDialog) + "/bg/BtnYes");
  // The upgrade costs 20000 of the 100000 shells, and the row moves on to its next step at once.
  EXPECT_EQ(DataManager::GetBKeValue(), 80000);
  EXPECT_EQ(DataManager::ObtainXNiFishEmporiumData().updatePosWPType, S::AlienCSM);
  buy("A", "Later");
  EXPECT_TRUE(dialogShown());  // this visit's limit stays 10
  closeDialog();
  EXPECT_TRUE(bought().empty());

  click("Canvas/BtnReturn");
  EXPECT_EQ(routed(), "XNiScene");
  // The limit is worked out when the shop opens, so only this second visit has room for the
  // eleventh fish.
  load("XNiFishEmporiumScene");
  buy("A", "Eleventh");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(bought().size(), 1u);
}

TEST_F(Shop, TheUpgradeRowWalksToTheCookieAndThenARandomFishADay) {
  open(stock(), 200000);
  // Each value is the step expected after the purchase, starting from PPQ. Three upgrades at 20000
  // take the 200000 shells down to 140000.
  for (S next : {S::AlienCSM, S::LargeShiWu, S::CooooKie}) {
    click("Canvas/ScrollView/Content/Update/BtnBuy");
    ASSERT_TRUE(dialogShown());
    click(std::string(kDialog) + "/bg/BtnYes");
    EXPECT_EQ(DataManager::ObtainXNiFishEmporiumData().updatePosWPType, next);
  }
  EXPECT_EQ(DataManager::GetBKeValue(), 140000);
  EXPECT_TRUE(shown("Canvas/ScrollView/Content/Update/UpdateItems/BigHeadFishPreNameCoookie"));

  click("Canvas/ScrollView/Content/Update/BtnBuy");
  // The cookie step sells a fish, so it goes through the naming dialog and not the yes or no
  // question used for the ornaments. Its name is already filled in, and OK accepts it.
  auto* field = engine.find(std::string(kName) + "/bg/InputField")->get_component<platform::InputField>();
  EXPECT_EQ(field->text(), "Cookie");
  click(std::string(kName) + "/bg/BtnOK");
  EXPECT_EQ(DataManager::GetBKeValue(), 120000);
  ASSERT_EQ(bought().size(), 1u);
  EXPECT_EQ(bought()[0].fishType, K::PreNameCookie);
  EXPECT_EQ(bought()[0].price, 20000);
  XNiFishEmporiumData d = DataManager::ObtainXNiFishEmporiumData();
  EXPECT_EQ(d.updatePosWPType, S::RandomFish);
  // The fish is random, so the test reads its kind and price from the record before buying it. The
  // dearest fish in the price tables costs 50000, which the remaining 120000 covers whatever is
  // drawn.
  const RandomFishInfo info = d.ObtainUpdatePositionRandomFishInfo();
  EXPECT_GT(info.price, 0);
  EXPECT_EQ(text("Canvas/ScrollView/Content/Update/BtnBuy/money"), std::to_string(info.price));
  EXPECT_FALSE(shown("Canvas/ScrollView/Content/Update/UpdateItems/BigHeadFishPreNameCoookie"));

  buy("Update", "Lucky");
  EXPECT_EQ(DataManager::GetBKeValue(), 120000 - info.price);
  ASSERT_EQ(bought().size(), 2u);
  EXPECT_EQ(bought()[1].fishType, info.fishType);
  EXPECT_TRUE(shown("Canvas/ScrollView/Content/Update/soldout"));
  load("XNiFishEmporiumScene");
  EXPECT_TRUE(shown("Canvas/ScrollView/Content/Update/soldout"));

  // The next day brings a new random fish for sale again.
  platform::LocalDate::set(platform::CalendarDay{6, 2});
  load("XNiFishEmporiumScene");
  EXPECT_FALSE(shown("Canvas/ScrollView/Content/Update/soldout"));
  EXPECT_TRUE(shown("Canvas/ScrollView/Content/Update/BtnBuy"));
}

TEST_F(Shop, ANewDayRollsWhenTheShopOpensAndIsStoredOnLeaving) {
  XNiFishEmporiumData d = stock();
  // One slot with a fixed fish and one with a drawn fish are marked sold, to show that the new day
  // clears both sorts.
  d.isAPositionSold = d.isEPositionSold = true;
  open(d, 500);
  EXPECT_TRUE(shown("Canvas/ScrollView/Content/A/soldout"));
  platform::LocalDate::set(platform::CalendarDay{6, 2});
  load("XNiFishEmporiumScene");
  EXPECT_FALSE(shown("Canvas/ScrollView/Content/A/soldout"));
  EXPECT_FALSE(shown("Canvas/ScrollView/Content/E/soldout"));
  // The roll has so far happened only in the open scene, and reading the record does not roll it.
  // The stored date moves on when the player leaves through the return button.
  EXPECT_EQ(DataManager::ObtainXNiFishEmporiumData().dateString, "06/01");  // not stored yet
  click("Canvas/BtnReturn");
  EXPECT_EQ(DataManager::ObtainXNiFishEmporiumData().dateString, "06/02");
  EXPECT_FALSE(DataManager::ObtainXNiFishEmporiumData().isAPositionSold);
}

TEST_F(Shop, ThePlusButtonOpensTheShellStore) {
  open(stock(), 500);
  click("Canvas/BeKeValueBg/Button");
  EXPECT_TRUE(engine.find("Canvas/DialogCanvas/StorePanel")->get_component<Store>()->IsOpen());
}

}  // namespace
}  // namespace xnitest
