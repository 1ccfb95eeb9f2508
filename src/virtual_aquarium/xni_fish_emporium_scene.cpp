/*
 * Runs the fish shop screen, where seven slots sell fish and tank upgrades for shells. At start it
 * loads the stored stock, rolls it when the date has changed, and draws every slot as sold out or
 * with its picture, price and tip. A buy click only checks and opens a dialog; the purchase
 * happens in the dialog's callback, which looks at the stock again before acting. A bought fish
 * becomes a record in purchasedFishDatas, is saved, and is then paid for. emporiumData is the
 * shared state behind all slots, so a change to it must be stored through DataManager and drawn
 * separately.
 */
#include "virtual_aquarium/xni_fish_emporium_scene.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/global.hpp"
#include "foundation/material.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "frontend/store.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/platform.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/services/local_date.hpp"
#include "platform/storage/record.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "virtual_aquarium/name_fish_dialog_panel.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "virtual_aquarium/xni_tank_record.hpp"

using platform::GameObject;

namespace {

// The order is fixed by index: EPositionChildOf picks entries by number, and the tip table in
// DisplayUpdatePositionRandomFishAndTipImage runs parallel to it. Moving an entry means changing
// both.
constexpr const char* kEKinds[] = {"FourLeggedFishForMenu", "TwoTongsFishForMenu",   "BigHeadFishForMenu",
                                   "LitterFishMomForMenu",  "BigSRYForMenu",         "GuTouYuanFishForMenu",
                                   "GuTouJianFishForMenu",  "WiffleBallYuForMenu",   "XiaoAlienBlueFishForMenu"};
// FPositionChildOf picks these by number. Entries 2 to 6 carry the same names as the first five
// slot E kinds, so one child of the update slot serves both lists.
constexpr const char* kFKinds[] = {"LittleZJFish",           "XiaoSRY",                 "TwoTongsFishForMenu",
                                   "BigHeadFishForMenu",     "FourLeggedFishForMenu",   "LitterFishMomForMenu",
                                   "BigSRYForMenu",          "PreNamePelllarVForMenu",  "PreNameTessaalyForMenu",
                                   "PreNameMooorvantForMenu", "PreNameGraaavoForMenu",  "PreNameHollinnForMenu"};
// The four slot E names that kFKinds lacks. Together the two lists cover every fish child the
// update slot can show, so a new slot E kind without a slot F name belongs here too.
constexpr const char* kUpdateExtraKinds[] = {"GuTouJianFishForMenu", "GuTouYuanFishForMenu", "WiffleBallYuForMenu",
                                             "XiaoAlienBlueFishForMenu"};
// In the order PPQ, AlienCSM, LargeShiWu, CooooKie; the code refers to them by index.
constexpr const char* kUpdateItems[] = {"UpdateItems/PPQ", "UpdateItems/AlienCSM", "UpdateItems/BiggestShiWu",
                                        "UpdateItems/BigHeadFishPreNameCoookie"};

// A child that does not exist is skipped silently, which lets callers run the full name lists over
// a slot that has only some of the children.
void SetActive(GameObject& parent, const char* path, bool on) {
  if (GameObject* go = parent.find(path)) go->set_active(on);
}

// Null when the child or its Image is missing. WearColour and StartHueCycle both accept null, so
// the result can be passed straight on.
platform::Image* ImageAt(GameObject& parent, const char* path) {
  GameObject* go = parent.find(path);
  return go ? go->get_component<platform::Image>() : nullptr;
}

// A fish picture in the colour it is sold in.
void WearColour(platform::Image* image, ZJFishColorType colour) {
  if (!image) return;
  // A colour without a material resets the picture to hue 0 and white, which removes whatever
  // colour it wore before.
  const Material* m = Global::GetColorMatericalByType(colour);
  image->hue_shift = m ? m->hue_shift : 0;
  const platform::Color tint = m ? m->tint : platform::Color::white();
  // Only the tint changes; the alpha the picture already had is kept.
  image->set_color(platform::Color{tint.r, tint.g, tint.b, image->color().a});
}

// A range test on the enum values, so the pre-named kinds must stay together between PreNameCookie
// and PreNameHollinn. A kind inserted between them counts as pre-named.
bool IsPreNamed(XNiFishType type) {
  const int v = static_cast<int>(type);
  return v >= static_cast<int>(XNiFishType::PreNameCookie) && v <= static_cast<int>(XNiFishType::PreNameHollinn);
}

}  // namespace

// ---------------------------------------------------------------- diets

RequiredShiWuType XNiFishEmporiumScene::GetStandardEatShiWu(XNiFishType type) {
  using T = XNiFishType;
  using R = RequiredShiWuType;
  // Kinds not listed, such as LitterZJFish or PreNameHollinn, eat the normal food.
  switch (type) {
    case T::XiaoSRY:
    case T::TwoTongs:
    case T::GuTouYuanFish:
    case T::GuTouJianFish:
    case T::PreNameMooorvant: return R::LitterZJFish;
    case T::DaSRY:
    case T::XiaoBlueAlienFish:
    case T::PreNameTessaaly: return R::XiaoSRY;
    case T::PreNameGraaavo: return R::DaSRY;
    case T::FourLegged: return R::XingXing;
    case T::BigHead: return R::JingGuizi;
    case T::PreNamePelllarV: return R::PiSa;
    case T::WiffleBallYu: {
      // Drawn anew on each call, so two calls for the same kind can differ. The purchase code
      // calls once and stores the answer in the fish's record, which fixes that fish's food.
      const int n = platform::Random::range(0, 3);
      return n == 0 ? R::PiSa : n == 1 ? R::BQL : R::JTui;
    }
    default: return R::NormalFishShiWu;
  }
}

// The special property outranks the kind: ExoticFood and MeatLike choose the food themselves, and
// any other property leaves it to GetStandardEatShiWu.
RequiredShiWuType XNiFishEmporiumScene::GetFPositionRequiredShiWuTypeByTShuPorperty(FishTShuProperty property,
                                                                                    XNiFishType type) {
  using R = RequiredShiWuType;
  if (property == FishTShuProperty::ExoticFood) {
    // The kind plays no part here. 0 gives BQL, 1 gives PiSa and any other draw gives JTui, so
    // JTui takes the rest of the range.
    const int n = platform::Random::range(0, 4);
    return n == 0 ? R::BQL : n == 1 ? R::PiSa : R::JTui;
  }
  if (property == FishTShuProperty::MeatLike) {
    // The draw below can answer XiaoSRY, which would make this fish eat its own kind, so it gets
    // DaSRY without a draw.
    if (type == XNiFishType::XiaoSRY) return R::DaSRY;
    return platform::Random::range(0, 2) == 1 ? R::DaSRY : R::XiaoSRY;
  }
  return GetStandardEatShiWu(type);
}

// ---------------------------------------------------------------- pictures by kind

const char* XNiFishEmporiumScene::EPositionChildOf(XNiFishType type) {
  using T = XNiFishType;
  // The empty string, not null, stands for a kind without a picture in this list. Callers test the
  // first character before looking up a child.
  switch (type) {
    case T::FourLegged: return kEKinds[0];
    case T::TwoTongs: return kEKinds[1];
    case T::BigHead: return kEKinds[2];
    case T::LitterZJFishMM: return kEKinds[3];
    case T::DaSRY: return kEKinds[4];
    case T::GuTouYuanFish: return kEKinds[5];
    case T::GuTouJianFish: return kEKinds[6];
    case T::WiffleBallYu: return kEKinds[7];
    case T::XiaoBlueAlienFish: return kEKinds[8];
    default: return "";
  }
}

const char* XNiFishEmporiumScene::FPositionChildOf(XNiFishType type) {
  using T = XNiFishType;
  // Kinds such as GuTouYuanFish have no entry and give the empty string; the update slot takes
  // that as the sign to try EPositionChildOf instead.
  switch (type) {
    case T::LitterZJFish: return kFKinds[0];
    case T::XiaoSRY: return kFKinds[1];
    case T::TwoTongs: return kFKinds[2];
    case T::BigHead: return kFKinds[3];
    case T::FourLegged: return kFKinds[4];
    case T::LitterZJFishMM: return kFKinds[5];
    case T::DaSRY: return kFKinds[6];
    case T::PreNamePelllarV: return kFKinds[7];
    case T::PreNameTessaaly: return kFKinds[8];
    case T::PreNameMooorvant: return kFKinds[9];
    case T::PreNameGraaavo: return kFKinds[10];
    case T::PreNameHollinn: return kFKinds[11];
    default: return "";
  }
}

// Paths are relative to the scene's own game object. The return after the switch is reached only
// by a value outside the listed slots.
const char* XNiFishEmporiumScene::SlotPath(SlotType slot) {
  switch (slot) {
    case SlotType::A: return "ScrollView/Content/A";
    case SlotType::B: return "ScrollView/Content/B";
    case SlotType::C: return "ScrollView/Content/C";
    case SlotType::D: return "ScrollView/Content/D";
    case SlotType::E: return "ScrollView/Content/E";
    case SlotType::F: return "ScrollView/Content/F";
    case SlotType::Update: return "ScrollView/Content/Update";
  }
  return "";
}

// Looked up afresh on each call and null when the path is not in the scene.
GameObject* XNiFishEmporiumScene::Slot(SlotType slot) const { return game_object().find(SlotPath(slot)); }

// ---------------------------------------------------------------- start-up

void XNiFishEmporiumScene::on_start() {
  GAdMobManager::HideBannerIfAny();
  if (platform::Random::range(0, 5) == 1) GAdMobManager::ShowInterstitialIfAny();
  GameObject& root = game_object();
  if (GameObject* b = root.find("BtnReturn"))
    if (auto* btn = b->get_component<platform::Button>()) btn->on_click.add_listener([this] { OnReturnBackBtnClick(); });
  // These references stay unset when a node or component is missing; the methods that use them
  // check get() first and then do nothing.
  if (GameObject* d = root.find("DialogCanvas/DialogPanel")) dialogPanel = d->get_component<DialogPanel>();
  if (GameObject* d = root.find("DialogCanvas/NameFishDialogPanel"))
    nameFishDialogPanel = d->get_component<NameFishDialogPanel>();
  if (GameObject* t = root.find("BeKeValueBg/Text")) bkeValueText = t->get_component<platform::Text>();
  RefreshBKeValueText();
  if (GameObject* b = root.find("BeKeValueBg/Button")) {
    btnAddBKe = b->get_component<platform::Button>();
    if (platform::Button* btn = btnAddBKe.get()) btn->on_click.add_listener([this] { OnBtnAddBKeClick(); });
    // The desktop players of the two big systems have no shell store; ours has its sandbox store.
    const platform::RuntimePlatform p = platform::Platform::current();
    if (p == platform::RuntimePlatform::WindowsPlayer || p == platform::RuntimePlatform::OSXPlayer ||
        p == platform::RuntimePlatform::OSXEditor)
      b->set_active(false);
  }
  // The buttons can be wired before the stock is loaded because the handlers read emporiumData at
  // the moment of the click, not here.
  InitBuyButton();

  // Today's date must be in currentDataString before the comparison below, and the stock must be
  // final before a slot is drawn from it. The fish count taken here is the base that AddPurchase
  // counts up from.
  emporiumData = DataManager::ObtainXNiFishEmporiumData();
  currentDataString = platform::LocalDate::format(platform::LocalDate::today());
  hasPurchasedFishCnt = ObtainHasPurchasedXNiFishCount();
  // A new day rolls the stock; it is stored with the next purchase or on leaving.
  if (currentDataString != emporiumData.dateString) emporiumData.Init(false);

  // A and B need only their sold state drawn; no price, colour or kind is written for them, so
  // their labels and pictures stay as the scene has them.
  for (SlotType s : {SlotType::A, SlotType::B})
    if (IsSlotSold(s)) SetSlotSoldOut(s);
  if (emporiumData.isCPositionSold) {
    SetSlotSoldOut(SlotType::C);
  } else {
    // The colour goes on before the hue cycle starts, because WearColour sets hue_shift outright
    // and the cycle subtracts from that value.
    SetCPositionFishClrMaterial(emporiumData.cPositionFishClrType);
    SetPositionPrice(SlotType::C, emporiumData.cPositionPrice);
    if (emporiumData.cPositionFishClrType == ZJFishColorType::ZJColorCaihong)
      StartHueCycle(ImageAt(*Slot(SlotType::C), "WuPin"), 0.04f);
  }
  if (emporiumData.isDPositionSold) {
    SetSlotSoldOut(SlotType::D);
  } else {
    SetDPositionFishClrMaterial(emporiumData.dPositionFishClrType);
    SetPositionPrice(SlotType::D, emporiumData.dPositionPrice);
    // Half the step of slot C at the same interval, so this fish runs through the hues at half the
    // speed.
    if (emporiumData.dPositionFishClrType == ZJFishColorType::XiaoSRYColorCaihong)
      StartHueCycle(ImageAt(*Slot(SlotType::D), "WuPin"), 0.02f);
  }
  if (emporiumData.isEPositionSold) {
    SetSlotSoldOut(SlotType::E);
  } else {
    // Three separate parts of the slot: the picture of the kind, the price label and the tip. A
    // sold slot skips them, since the sold-out display hides all three.
    DisplayEPositionWuPin(emporiumData.ePositionFishType);
    SetPositionPrice(SlotType::E, emporiumData.ePositionPrice);
    InitEPositionIntroduceImage(emporiumData.ePositionFishType);
  }
  // The slot is checked once here because the slot F helpers take it by reference, unlike those of
  // the other slots.
  if (GameObject* f = Slot(SlotType::F)) {
    if (emporiumData.isFPositionSold) {
      SetSlotSoldOut(SlotType::F);
    } else {
      DisplayFPositionWuPin(emporiumData.fPositionFishType, *f);
      SetPositionPrice(SlotType::F, emporiumData.fPositionPrice);
      InitFPositionIntroduceImage(emporiumData.fPositionTShuProperty, *f);
      // Only this kind cycles in slot F, and the cycle runs on the kind's own child rather than on
      // a shared WuPin picture.
      if (emporiumData.fPositionFishType == XNiFishType::PreNamePelllarV)
        StartHueCycle(ImageAt(*f, FPositionChildOf(XNiFishType::PreNamePelllarV)), 0.03f);
    }
  }
  // The update slot has two modes. Until the RandomFish step it offers one item after another and
  // has no sold-out state; from then on it sells a single fish and can sell out.
  if (emporiumData.updatePosWPType == UpdatePositionWPType::RandomFish) {
    const RandomFishInfo info = emporiumData.ObtainUpdatePositionRandomFishInfo();
    if (emporiumData.isUpdatePositionRandomFishSold) {
      SetSlotSoldOut(SlotType::Update);
    } else {
      DisplayUpdatePositionRandomFishAndTipImage(info);
      SetPositionPrice(SlotType::Update, info.price);
    }
  } else {
    DisplayUpdatePositionUpdateItemAndTipImage(emporiumData.updatePosWPType);
    SetPositionPrice(SlotType::Update, emporiumData.updatePositionPrice);
  }
  isHasPPQ = emporiumData.IsPPQOwned();
  if (GameObject* s = root.find("DialogCanvas/StorePanel")) theStore = s->get_component<Store>();
  if (Store* store = theStore.get()) {
    // The store panel keeps this callback, so it reaches the scene through a Ref and does nothing
    // once get() returns null.
    platform::Ref<XNiFishEmporiumScene> self(this);
    store->bkeValueChangeAction = [self] {
      if (XNiFishEmporiumScene* scene = self.get()) scene->RefreshBKeValueText();
    };
  }
}

// Pairs each slot with its handler and adds one listener to the slot's BtnBuy. A slot or button
// missing from the scene is left unwired.
void XNiFishEmporiumScene::InitBuyButton() {
  struct Bind { SlotType slot; void (XNiFishEmporiumScene::*handler)(); };
  for (Bind b : {Bind{SlotType::A, &XNiFishEmporiumScene::OnABuyButtonClick},
                 Bind{SlotType::B, &XNiFishEmporiumScene::OnBBuyButtonClick},
                 Bind{SlotType::C, &XNiFishEmporiumScene::OnCBuyButtonClick},
                 Bind{SlotType::D, &XNiFishEmporiumScene::OnDBuyButtonClick},
                 Bind{SlotType::E, &XNiFishEmporiumScene::OnEBuyButtonClick},
                 Bind{SlotType::F, &XNiFishEmporiumScene::OnFBuyButtonClick},
                 Bind{SlotType::Update, &XNiFishEmporiumScene::OnUpdateButtonClick}}) {
    GameObject* slot = Slot(b.slot);
    GameObject* buy = slot ? slot->find("BtnBuy") : nullptr;
    if (auto* btn = buy ? buy->get_component<platform::Button>() : nullptr) {
      // Copied to a local so that the listener holds its own member pointer; b exists for one turn
      // of the loop only.
      auto handler = b.handler;
      btn->on_click.add_listener([this, handler] { (this->*handler)(); });
    }
  }
}

void XNiFishEmporiumScene::RefreshBKeValueText() {
  if (platform::Text* t = bkeValueText.get()) t->set_text(std::to_string(DataManager::GetBKeValue()));
}

// Counts the tank record's aquarium fish that are not flagged as sold: with 12 fish of which 2 are
// flagged, the result is 10.
int XNiFishEmporiumScene::ObtainHasPurchasedXNiFishCount() const {
  int n = 0;
  for (const xni_tank_record::Fish& f : xni_tank_record::AquariumFishes(xni_tank_record::ObtainTank()))
    n += f.data.isSellOut ? 0 : 1;
  return n;
}

void XNiFishEmporiumScene::StartHueCycle(platform::Image* image, float step) {
  if (!image) return;
  // The repeated call can come after the picture is gone, so it holds a Ref and checks it on every
  // tick.
  platform::Ref<platform::Image> ref(image);
  repeat(kHueSeconds, kHueSeconds, [ref, step] {
    if (platform::Image* img = ref.get()) img->hue_shift -= step;
  });
}

// ---------------------------------------------------------------- slot displays

void XNiFishEmporiumScene::SetSlotSoldOut(SlotType slot) {
  if (GameObject* s = Slot(slot)) DisplaySoldOutImageAndHideOther(*s);
}

// One routine for all slots: it hides every child name a slot might have, relying on SetActive to
// skip the absent ones. Names that occur in two lists are hidden twice, which changes nothing. A
// new child that shows goods must join one of the lists, or it stays visible beside the sold-out
// sign.
void XNiFishEmporiumScene::DisplaySoldOutImageAndHideOther(GameObject& slot) {
  for (const char* child : {"WuPin", "BtnBuy", "ImgIntro"}) SetActive(slot, child, false);
  for (const char* child : kEKinds) SetActive(slot, child, false);
  for (const char* child : kFKinds) SetActive(slot, child, false);
  for (const char* child : kUpdateExtraKinds) SetActive(slot, child, false);
  for (const char* child : kUpdateItems) SetActive(slot, child, false);
  SetActive(slot, "soldout", true);
}

// The label is a child of BtnBuy, so it disappears with the button when the slot sells out, and
// writing a price to a sold slot shows nothing.
void XNiFishEmporiumScene::SetPositionPrice(SlotType slot, int price) {
  GameObject* s = Slot(slot);
  GameObject* label = s ? s->find("BtnBuy/money") : nullptr;
  if (auto* t = label ? label->get_component<platform::Text>() : nullptr) t->set_text(std::to_string(price));
}

void XNiFishEmporiumScene::SetCPositionFishClrMaterial(ZJFishColorType colour) {
  if (GameObject* s = Slot(SlotType::C)) WearColour(ImageAt(*s, "WuPin"), colour);
}

void XNiFishEmporiumScene::SetDPositionFishClrMaterial(ZJFishColorType colour) {
  if (GameObject* s = Slot(SlotType::D)) WearColour(ImageAt(*s, "WuPin"), colour);
}

// A null picture means no tip: the tip object is switched off. A later call with a picture
// switches it on again, so the slot can be redrawn with new goods.
void XNiFishEmporiumScene::SetIntroduceImage(GameObject& slot, const platform::SpritePtr& picture) {
  GameObject* intro = slot.find("ImgIntro");
  auto* image = intro ? intro->get_component<platform::Image>() : nullptr;
  if (!image) return;
  image->sprite = picture;
  // Resized after the sprite is assigned, because the native size is that of the sprite.
  if (picture) image->set_native_size();
  intro->set_active(picture != nullptr);
}

void XNiFishEmporiumScene::DisplayEPositionWuPin(XNiFishType type) {
  GameObject* s = Slot(SlotType::E);
  if (!s) return;
  // All kinds go off before one goes on, so at most one picture shows. A kind without an entry
  // leaves the slot without a picture.
  for (const char* child : kEKinds) SetActive(*s, child, false);
  if (*EPositionChildOf(type)) SetActive(*s, EPositionChildOf(type), true);
}

void XNiFishEmporiumScene::InitEPositionIntroduceImage(XNiFishType type) {
  GameObject* s = Slot(SlotType::E);
  if (!s) return;
  using T = XNiFishType;
  // Stays null for a kind that is not listed, and SetIntroduceImage then hides the tip.
  platform::SpritePtr tip;
  switch (type) {
    case T::TwoTongs: tip = ePositionTwoTongsTip; break;
    case T::BigHead: tip = ePositionZJBigHeadTip; break;
    case T::FourLegged: tip = ePositionFourLeggedTip; break;
    case T::LitterZJFishMM: tip = ePositionZJFishMMTip; break;
    case T::DaSRY: tip = ePositionZJDaSRYTip; break;
    case T::GuTouYuanFish:
    case T::GuTouJianFish: tip = ePositionGuTouFishTip; break;
    case T::WiffleBallYu: tip = ePositionWiffleBallYuTip; break;
    case T::XiaoBlueAlienFish: tip = ePositionXiaoAlienBlueFishTip; break;
    default: break;
  }
  SetIntroduceImage(*s, tip);
}

void XNiFishEmporiumScene::DisplayFPositionWuPin(XNiFishType type, GameObject& slot) {
  for (const char* child : kFKinds) SetActive(slot, child, false);
  if (*FPositionChildOf(type)) SetActive(slot, FPositionChildOf(type), true);
}

// Null for a property without a tip; both callers hand it to SetIntroduceImage, which takes null
// as a reason to hide the picture.
platform::SpritePtr XNiFishEmporiumScene::GetFPositionTipImageByTShuProperty(FishTShuProperty property) const {
  using P = FishTShuProperty;
  switch (property) {
    case P::Musical: return fPositionMusicPropertyTip;
    case P::SwimBackward: return fPositionSwimBackwardsPropertyTip;
    case P::Speedy: return fPositionSpeedPropertyTip;
    case P::ExoticFood: return fPositionExoticFoodPropertyTip;
    case P::MeatLike: return fPositionMeatLikePropertyTip;
    case P::PreNamePeeellarV: return fPositionPreNamePeeellarVTip;
    case P::PreNameMoooorvant: return fPositionPreNameMoooorvantTip;
    case P::PreNameTeeessaaly: return fPositionPreNameTeeessaalyTip;
    case P::PreNameGraaavo: return fPositionPreNameGraaavoTip;
    case P::PreNameHoollin: return fPositionPreNameHoollinTip;
    default: return nullptr;
  }
}

void XNiFishEmporiumScene::InitFPositionIntroduceImage(FishTShuProperty property, GameObject& slot) {
  SetIntroduceImage(slot, GetFPositionTipImageByTShuProperty(property));
}

// Draws one upgrade step by hiding the four items and showing the one for the step. It leaves the
// fish children alone, and a step outside the four ends with no item and no tip.
void XNiFishEmporiumScene::DisplayUpdatePositionUpdateItemAndTipImage(UpdatePositionWPType step) {
  GameObject* s = Slot(SlotType::Update);
  if (!s) return;
  for (const char* child : kUpdateItems) SetActive(*s, child, false);
  platform::SpritePtr tip;
  switch (step) {
    case UpdatePositionWPType::PPQ: SetActive(*s, kUpdateItems[0], true), tip = updatePositionPPQTip; break;
    case UpdatePositionWPType::AlienCSM: SetActive(*s, kUpdateItems[1], true), tip = updatePositionAlienCSMTip; break;
    case UpdatePositionWPType::LargeShiWu: SetActive(*s, kUpdateItems[2], true), tip = updatePositionLargeShiWuTip; break;
    case UpdatePositionWPType::CooooKie: SetActive(*s, kUpdateItems[3], true), tip = updatePositionCoookieTip; break;
    default: break;
  }
  SetIntroduceImage(*s, tip);
}

// Hides items and fish alike, because it is called both on a fresh scene and right after the
// CooooKie sale, when the slot still shows that item.
void XNiFishEmporiumScene::DisplayUpdatePositionRandomFishAndTipImage(const RandomFishInfo& info) {
  GameObject* s = Slot(SlotType::Update);
  if (!s) return;
  for (const char* child : kUpdateItems) SetActive(*s, child, false);
  for (const char* child : kFKinds) SetActive(*s, child, false);
  for (const char* child : kUpdateExtraKinds) SetActive(*s, child, false);
  const char* child = "";
  platform::SpritePtr tip;
  using C = RandomFishComeFromType;
  // The slot the fish is modelled on decides picture and tip. A and C show the same child, as do B
  // and D; they differ in the tip and in the colour applied below.
  switch (info.fromType) {
    case C::A: child = FPositionChildOf(XNiFishType::LitterZJFish), tip = aPositionTip; break;
    case C::B: child = FPositionChildOf(XNiFishType::XiaoSRY), tip = bPositionTip; break;
    case C::C: child = FPositionChildOf(XNiFishType::LitterZJFish), tip = cPositionTip; break;
    case C::D: child = FPositionChildOf(XNiFishType::XiaoSRY), tip = dPositionTip; break;
    case C::E:
      // The slot F names are tried first. FourLegged is found there, while GuTouYuanFish gives the
      // empty string and falls back to its slot E name.
      child = *FPositionChildOf(info.fishType) ? FPositionChildOf(info.fishType) : EPositionChildOf(info.fishType);
      break;
    case C::F: child = FPositionChildOf(info.fishType), tip = GetFPositionTipImageByTShuProperty(info.tshuProperty); break;
  }
  if (info.fromType == C::E) {
    // The slot E tip of the kind, shown in this slot.
    const platform::SpritePtr* tips[] = {&ePositionFourLeggedTip, &ePositionTwoTongsTip, &ePositionZJBigHeadTip,
                                         &ePositionZJFishMMTip,  &ePositionZJDaSRYTip,  &ePositionGuTouFishTip,
                                         &ePositionGuTouFishTip, &ePositionWiffleBallYuTip, &ePositionXiaoAlienBlueFishTip};
    // The child name serves as the key into the parallel tip table. GuTouJianFish gives
    // kEKinds[6], and tips[6] is the tip it shares with GuTouYuanFish.
    const std::string e = EPositionChildOf(info.fishType);
    // The bound has to match the length of both kEKinds and tips.
    for (int i = 0; i < 9; ++i)
      if (e == kEKinds[i]) tip = *tips[i];
  }
  // Without a child name no picture is shown or coloured, but the tip below is still set.
  // Pre-named fish are not touched by WearColour, so they keep the look their picture has.
  if (*child) {
    SetActive(*s, child, true);
    platform::Image* picture = ImageAt(*s, child);
    // Only the colour slots' fish wear their colour here, and it does not cycle.
    if (info.fromType == C::C || info.fromType == C::D)
      WearColour(picture, info.fishClrType);
    else if (!IsPreNamed(info.fishType))
      WearColour(picture, ZJFishColorType::None);
  }
  SetIntroduceImage(*s, tip);
}

// ---------------------------------------------------------------- buying

int XNiFishEmporiumScene::PriceOf(SlotType slot) const {
  switch (slot) {
    case SlotType::A: return emporiumData.aPositionPrice;
    case SlotType::B: return emporiumData.bPositionPrice;
    case SlotType::C: return emporiumData.cPositionPrice;
    case SlotType::D: return emporiumData.dPositionPrice;
    case SlotType::E: return emporiumData.ePositionPrice;
    case SlotType::F: return emporiumData.fPositionPrice;
    case SlotType::Update: return emporiumData.updatePositionPrice;
  }
  return 0;
}

// For the update slot the flag covers only the random fish; bought upgrades are recorded by moving
// updatePosWPType on.
bool XNiFishEmporiumScene::IsSlotSold(SlotType slot) const {
  switch (slot) {
    case SlotType::A: return emporiumData.isAPositionSold;
    case SlotType::B: return emporiumData.isBPositionSold;
    case SlotType::C: return emporiumData.isCPositionSold;
    case SlotType::D: return emporiumData.isDPositionSold;
    case SlotType::E: return emporiumData.isEPositionSold;
    case SlotType::F: return emporiumData.isFPositionSold;
    case SlotType::Update: return emporiumData.isUpdatePositionRandomFishSold;
  }
  return false;
}

// Changes the stock in memory only. The caller still has to draw the slot with SetSlotSoldOut and
// store emporiumData.
void XNiFishEmporiumScene::SetSlotSold(SlotType slot) {
  switch (slot) {
    case SlotType::A: emporiumData.isAPositionSold = true; break;
    case SlotType::B: emporiumData.isBPositionSold = true; break;
    case SlotType::C: emporiumData.isCPositionSold = true; break;
    case SlotType::D: emporiumData.isDPositionSold = true; break;
    case SlotType::E: emporiumData.isEPositionSold = true; break;
    case SlotType::F: emporiumData.isFPositionSold = true; break;
    case SlotType::Update: emporiumData.isUpdatePositionRandomFishSold = true; break;
  }
}

void XNiFishEmporiumScene::ShowPictureDialog(const platform::SpritePtr& title, const platform::SpritePtr& detail,
                                             bool yesNo) {
  DialogPanel* d = dialogPanel.get();
  // Without a panel nothing is shown, yet callers still refuse: the full-tank check returns true
  // either way.
  if (!d) return;
  d->isDisplayByImage = true;
  d->Show(yesNo ? DialogBtnType::YesNo : DialogBtnType::Ok);
  if (d->titleImage) d->titleImage->sprite = title;
  if (d->detailImage) d->detailImage->sprite = detail;
  // Comes last, because the sizes are taken from the sprites set just above.
  d->SetImagesNativeSize();
}

void XNiFishEmporiumScene::DisplayNotEnoughBKeDialog(bool /*isFish*/) {
  ShowPictureDialog(notEnoughBkeTitleImg, notEnoughBKeToGMFishDetialImg, false);
}

// True means the tank is full and the caller must stop; the dialog has then been requested
// already.
bool XNiFishEmporiumScene::DisplayAquariumFullTipDialog() {
  // The count may reach the limit but not pass it: one below the limit still allows a purchase,
  // exactly at the limit refuses.
  if (hasPurchasedFishCnt < (isHasPPQ ? kTankLimitWithPPQ : kTankLimit)) return false;
  ShowPictureDialog(aquariumFullTitleImg, aquariumFullAndTipPPQ, false);
  return true;
}

// Tests in the order sold, too few shells, tank full, so the player sees one message at most.
// Nothing is charged or marked here; that waits for the name dialog's OK.
void XNiFishEmporiumScene::OnFishBuyButtonClick(SlotType slot) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (IsSlotSold(slot)) return;
  // Having exactly the price is enough: 100 shells against a price of 100 leaves 0, which is not
  // below zero.
  if (DataManager::GetBKeValue() - PriceOf(slot) < 0) {
    DisplayNotEnoughBKeDialog(true);
    return;
  }
  if (DisplayAquariumFullTipDialog()) return;
  NameFishDialogPanel* dialog = nameFishDialogPanel.get();
  if (!dialog) return;
  dialog->Show();
  if (slot == SlotType::F && IsPreNamed(emporiumData.fPositionFishType)) dialog->DisplayPreName(emporiumData.fPositionFishType);
  platform::Ref<XNiFishEmporiumScene> self(this);
  // Assigned rather than added, so the action of a slot opened earlier is replaced and the OK
  // applies to the slot clicked last.
  dialog->onOKBtnClickAction = [self, slot](const std::string& name) {
    if (XNiFishEmporiumScene* scene = self.get()) scene->PurchaseFish(slot, name);
  };
}

// Saves the whole list before counting, so the record is handed to storage as soon as the sale is
// made. The raised count makes the limit hold for further purchases during this visit, without
// reading the tank again.
void XNiFishEmporiumScene::AddPurchase(const XNiPurchasedFishData& record) {
  purchasedFishDatas.push_back(record);
  KeepAllPurchasedFishesData();
  ++hasPurchasedFishCnt;
}

void XNiFishEmporiumScene::PurchaseFish(SlotType slot, const std::string& name) {
  // A second sale of the same slot (the dialog answered twice) is no sale.
  if (IsSlotSold(slot)) return;
  const int price = PriceOf(slot);
  // Starts from the defaults of Create; the cases below fill in only what their slot decides, and
  // a field they leave out keeps its default.
  XNiPurchasedFishData d = XNiPurchasedFishData::Create();
  d.name = name;
  d.price = price;
  switch (slot) {
    case SlotType::A: d.fishType = XNiFishType::LitterZJFish; break;
    case SlotType::B:
      d.fishType = XNiFishType::XiaoSRY;
      // The same food GetStandardEatShiWu gives for XiaoSRY, written out here and for slot D; a
      // change of that diet has to be made in all three places.
      d.swType = RequiredShiWuType::LitterZJFish;
      break;
    case SlotType::C:
      d.fishType = XNiFishType::LitterZJFish;
      d.clrType = emporiumData.cPositionFishClrType;
      break;
    case SlotType::D:
      d.fishType = XNiFishType::XiaoSRY;
      d.swType = RequiredShiWuType::LitterZJFish;
      d.clrType = emporiumData.dPositionFishClrType;
      break;
    case SlotType::E:
      d.fishType = emporiumData.ePositionFishType;
      // For WiffleBallYu this is a random draw, made once at the sale and kept in the record.
      d.swType = GetStandardEatShiWu(d.fishType);
      break;
    case SlotType::F:
      d.fishType = emporiumData.fPositionFishType;
      // The property is stored with the fish and also decides its food, so both must come from the
      // same stock entry.
      d.swType = GetFPositionRequiredShiWuTypeByTShuPorperty(emporiumData.fPositionTShuProperty, d.fishType);
      d.clrType = emporiumData.fPositionClrType;
      d.tshuProperty = emporiumData.fPositionTShuProperty;
      break;
    // The update slot is sold through PurchaseInUpdateSlot; returning here leaves shells, list and
    // stock as they were.
    case SlotType::Update: return;
  }
  // The fish first, then the shells, then the sold slot: an interruption never takes shells
  // for a fish that was not delivered.
  AddPurchase(d);
  DataManager::ChangeBeKeValueBy(-price);
  RefreshBKeValueText();
  // The flag is set before the stock is stored; the other way round, the stored copy would offer
  // the slot again on the next visit.
  SetSlotSold(slot);
  SetSlotSoldOut(slot);
  DataManager::KeepXNiFishEmporiumData(emporiumData);
}

void XNiFishEmporiumScene::OnUpdateButtonClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  const UpdatePositionWPType step = emporiumData.updatePosWPType;
  // The sold flag counts only in the RandomFish step; in the earlier steps there is always a next
  // item to offer.
  if (step == UpdatePositionWPType::RandomFish && emporiumData.isUpdatePositionRandomFishSold) return;
  if (DataManager::GetBKeValue() - emporiumData.updatePositionPrice < 0) {
    DisplayNotEnoughBKeDialog(false);
    return;
  }
  // Upgrades take no room in the tank, so they are confirmed with yes or no and return before the
  // full-tank check that the fish below must pass.
  if (step == UpdatePositionWPType::PPQ || step == UpdatePositionWPType::AlienCSM ||
      step == UpdatePositionWPType::LargeShiWu) {
    const platform::SpritePtr& detail = step == UpdatePositionWPType::PPQ        ? areSureToBuyPPQImg
                                        : step == UpdatePositionWPType::AlienCSM ? areSureToBuyAlienCSMImg
                                                                                 : areSureToUpdateFishShiWuImg;
    ShowPictureDialog(confirmPurchaseImg, detail, true);
    if (DialogPanel* d = dialogPanel.get()) {
      // The panel outlives a single click, and listeners add up. If the player opened the PPQ
      // dialog twice, one yes would run the handler twice: the first run buys PPQ and moves the
      // step on, the second buys the next upgrade.
      d->onDialogYesBtnClickEvent.remove_all_listeners();
      d->onDialogYesBtnClickEvent.add_listener([this] { OnGMUpdateItemDialogYesBtnClick(); });
    }
    return;
  }
  if (DisplayAquariumFullTipDialog()) return;
  NameFishDialogPanel* dialog = nameFishDialogPanel.get();
  if (!dialog) return;
  dialog->Show();
  if (step == UpdatePositionWPType::CooooKie) {
    dialog->DisplayPreName(XNiFishType::PreNameCookie);
  } else {
    const XNiFishType kind = emporiumData.ObtainUpdatePositionRandomFishInfo().fishType;
    // A random fish of the PreNameCookie kind is left out on purpose of the test, so its dialog
    // stays as Show opened it; the preset name goes with the CooooKie step above.
    if (kind != XNiFishType::PreNameCookie && IsPreNamed(kind)) dialog->DisplayPreName(kind);
  }
  platform::Ref<XNiFishEmporiumScene> self(this);
  dialog->onOKBtnClickAction = [self](const std::string& name) {
    if (XNiFishEmporiumScene* scene = self.get()) scene->PurchaseInUpdateSlot(name);
  };
}

void XNiFishEmporiumScene::OnGMUpdateItemDialogYesBtnClick() {
  const UpdatePositionWPType step = emporiumData.updatePosWPType;
  // The step is read again at the moment of the yes, so the charge below applies only while an
  // upgrade is on offer.
  if (step != UpdatePositionWPType::PPQ && step != UpdatePositionWPType::AlienCSM &&
      step != UpdatePositionWPType::LargeShiWu)
    return;
  DataManager::ChangeBeKeValueBy(-emporiumData.updatePositionPrice);
  RefreshBKeValueText();
  // Adding one moves to the next offer, so the enum values must stay consecutive in selling order.
  // After LargeShiWu comes CooooKie, which this handler no longer accepts.
  emporiumData.updatePosWPType = static_cast<UpdatePositionWPType>(static_cast<int>(step) + 1);
  DisplayUpdatePositionUpdateItemAndTipImage(emporiumData.updatePosWPType);
  SetPositionPrice(SlotType::Update, emporiumData.updatePositionPrice);
  DataManager::KeepXNiFishEmporiumData(emporiumData);
}

// Sells the two kinds of fish the update slot can hold. Upgrade steps and a random fish already
// sold stop at the first test, before anything is delivered or charged.
void XNiFishEmporiumScene::PurchaseInUpdateSlot(const std::string& name) {
  const UpdatePositionWPType step = emporiumData.updatePosWPType;
  if (step != UpdatePositionWPType::CooooKie &&
      !(step == UpdatePositionWPType::RandomFish && !emporiumData.isUpdatePositionRandomFishSold))
    return;
  // Read once, so the fish's record and the charge use the same figure even though the slot is
  // refilled further down.
  const int price = emporiumData.updatePositionPrice;
  XNiPurchasedFishData d = XNiPurchasedFishData::Create();
  d.name = name;
  d.price = price;
  if (step == UpdatePositionWPType::CooooKie) {
    d.fishType = XNiFishType::PreNameCookie;
    d.swType = RequiredShiWuType::NormalFishShiWu;
  } else {
    const RandomFishInfo info = emporiumData.ObtainUpdatePositionRandomFishInfo();
    d.fishType = info.fishType;
    d.clrType = info.fishClrType;
    d.tshuProperty = info.tshuProperty;
    // Same rule as for slot F: the property may override the food of the kind, and the result is
    // fixed in the record.
    d.swType = GetFPositionRequiredShiWuTypeByTShuPorperty(info.tshuProperty, info.fishType);
  }
  // Delivery before payment, the same order PurchaseFish keeps.
  AddPurchase(d);
  DataManager::ChangeBeKeValueBy(-price);
  RefreshBKeValueText();
  // The CooooKie sale does not close the slot: a random fish is rolled and shown at once with its
  // price. The sale of that random fish does close it.
  if (step == UpdatePositionWPType::CooooKie) {
    SetActive(*Slot(SlotType::Update), kUpdateItems[3], false);
    emporiumData.updatePosRandomFishInfoString = emporiumData.InitRandomFishForUpdatePosition();
    DisplayUpdatePositionRandomFishAndTipImage(emporiumData.ObtainUpdatePositionRandomFishInfo());
    SetPositionPrice(SlotType::Update, emporiumData.updatePositionPrice);
  } else {
    SetSlotSoldOut(SlotType::Update);
    emporiumData.isUpdatePositionRandomFishSold = true;
    SetPositionPrice(SlotType::Update, emporiumData.updatePositionPrice);
  }
  // Both branches end in this step, and it is set before storing so that the next visit opens in
  // random-fish mode. The tests above use the local copy, which still holds the step that was
  // sold.
  emporiumData.updatePosWPType = UpdatePositionWPType::RandomFish;
  DataManager::KeepXNiFishEmporiumData(emporiumData);
}

// Joins the records with a bar between them and none at the ends: three records a, b and c become
// a|b|c. An empty list gives an empty text, which is passed on as well.
void XNiFishEmporiumScene::KeepAllPurchasedFishesData() {
  std::string text;
  for (const XNiPurchasedFishData& d : purchasedFishDatas) {
    if (!text.empty()) text += '|';
    text += d.GetSavedDataString();
  }
  DataManager::KeepPurchasedXNiFishData(text);
}

void XNiFishEmporiumScene::OnBtnAddBKeClick() {
  // The balance on this screen follows a store purchase through bkeValueChangeAction, set in
  // on_start, so nothing is refreshed here.
  if (Store* store = theStore.get()) store->Display(false, false);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
}

// Both saves come before the scene change. For a visit without a purchase this is the one place
// that stores stock rolled in on_start; without it the next visit would roll again.
void XNiFishEmporiumScene::OnReturnBackBtnClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  DataManager::KeepXNiFishEmporiumData(emporiumData);
  KeepAllPurchasedFishesData();
  platform::SceneManager::load_scene("XNiScene");
}
