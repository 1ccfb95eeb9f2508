#include "level/left_v_menu_bar.hpp"

#include <vector>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "level/total_money.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/storage/record.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/fish/zj_fish_type.hpp"

using platform::Button;
using platform::GameObject;

namespace {

constexpr const char* kMoneyPath = "Canvas/GUI/TopRightUILayout/MoneyBg/TotalMoney";
const platform::Color kFlashColor = platform::Color::rgb(225, 150, 106);

std::string Price(int price) { return "$" + std::to_string(price); }

}  // namespace

// ---------------------------------------------------------------- set-up

void LeftVMenuBar::on_created() {
  FindAll();
  WriteShownPrices();
}

void LeftVMenuBar::on_start() { FindAll(); }

void LeftVMenuBar::FindAll() {
  if (found_) return;
  found_ = true;
  platform::Engine& engine = game_object().engine();
  if (GameObject* go = engine.find("GameManager")) gameManager = go->get_component<GameManager>();
  if (IsBossLevel()) currentWQLevel = WQLevel::l10;
  if (GameObject* go = engine.find(kMoneyPath)) theMoney = go->get_component<TotalMoney>();
  assetManager = &AssetManager::GetAssetManager();

  struct Binding {
    const char* path;
    platform::Ref<Button>* field;
    void (LeftVMenuBar::*handler)();
  };
  const Binding bindings[] = {
      {"BtnGMZJFish/Button", &btnGMZJFish, &LeftVMenuBar::OnBtnGMZJFishClick},
      {"BtnGMFishMom/Button", &btnGMFishMom, &LeftVMenuBar::OnBtnGMFishMomClick},
      {"BtnUpdateJiDan/Button", &btnUpdateJiDan, &LeftVMenuBar::OnBtnUpdateJiDanClick},
      {"BtnGMShiWuType/Button", &btnGMShiWuType, &LeftVMenuBar::OnBtnGMShiWuTypeClick},
      {"BtnGMShiWuCount/Button", &btnGMShiWuCount, &LeftVMenuBar::OnBtnGMShiWuCountClick},
      {"BtnGMWQType/Button", &btnGMWQType, &LeftVMenuBar::OnBtnGMWQTypeClick},
      {"BtnGMXiaoSRY/Button", &btnGMXiaoSRY, &LeftVMenuBar::OnBtnGMXiaoSRYClick},
      {"BtnGMYaoShui/Button", &btnGMYaoShui, &LeftVMenuBar::OnBtnGMYaoShuiClick},
      {"BtnGMFourLeggedFish/Button", &btnGMFourLeggedFish, &LeftVMenuBar::OnBtnGMFourLeggedFishClick},
      {"BtnGMTwoTongsFish/Button", &btnGMTwoTongsFish, &LeftVMenuBar::OnBtnGMTwoTongsFishClick},
      {"BtnGMBigHeadFish/Button", &btnGMBigHeadFish, &LeftVMenuBar::OnBtnGMBigHeadFishClick},
      {"BtnGMBigSRY/Button", &btnGMBigSRY, &LeftVMenuBar::OnBtnGMBigSRYClick},
      {"BtnSJianModeJiDan/Button", &btnSJianModeJiDan, &LeftVMenuBar::OnBtnSJianModeJiDanClick},
  };
  for (const Binding& b : bindings) {
    platform::Transform* t = transform().find(b.path);
    Button* button = t ? t->game_object().get_component<Button>() : nullptr;
    *b.field = button;
    if (!button) continue;
    auto handler = b.handler;
    button->on_click.add_listener([this, handler] { (this->*handler)(); });
  }
}

void LeftVMenuBar::WriteShownPrices() {
  const std::pair<Button*, int> fixed[] = {
      {btnGMZJFish.get(), gmZJFishMoney},           {btnGMFishMom.get(), gmFishMomMoney},
      {btnGMShiWuType.get(), gmShiwuTypeMoneyNeeded}, {btnGMShiWuCount.get(), gmShiwuCountMoneyNeeded},
      {btnGMXiaoSRY.get(), gmXiaoSRYMoney},         {btnGMYaoShui.get(), gmYaoShuiMoney},
      {btnGMFourLeggedFish.get(), gmFourLeggedFishMoney}, {btnGMTwoTongsFish.get(), gmTwoTongFishMoney},
      {btnGMBigHeadFish.get(), gmBigHeadFishMoney}, {btnGMBigSRY.get(), gmBigSRYMoney},
  };
  for (auto [button, price] : fixed) {
    if (!IsShown(button)) continue;
    if (platform::Text* label = PriceLabelOf(button)) {
      label->set_text(Price(price));
      label->game_object().set_active(true);
    }
  }
}

GameManager* LeftVMenuBar::Manager() {
  if (!gameManager)
    if (GameObject* go = game_object().engine().find("GameManager")) gameManager = go->get_component<GameManager>();
  return gameManager.get();
}

TotalMoney* LeftVMenuBar::Money() {
  if (!theMoney)
    if (GameObject* go = game_object().engine().find(kMoneyPath)) theMoney = go->get_component<TotalMoney>();
  return theMoney.get();
}

bool LeftVMenuBar::IsBossLevel() {
  GameManager* gm = Manager();
  return gm && gm->GetLevelType() == LevelType::LVBoss;
}

int LeftVMenuBar::GetMoney() const { return theMoney ? theMoney->GetMoney() : 0; }

platform::Text* LeftVMenuBar::PriceLabelOf(const Button* button) {
  if (!button) return nullptr;
  platform::Transform* parent = button->transform().parent();
  platform::Transform* t = parent ? parent->find("money") : nullptr;
  return t ? t->game_object().get_component<platform::Text>() : nullptr;
}

bool LeftVMenuBar::IsShown(const Button* button) { return button && button->game_object().active_self(); }

// ---------------------------------------------------------------- purchase steps

bool LeftVMenuBar::TooPoor(int price) {
  TotalMoney* money = Money();
  if (money && money->GetMoney() >= price) return false;
  if (money) money->NotEnoughMoneyWarn();
  return true;
}

void LeftVMenuBar::Pay(int price) {
  if (TotalMoney* money = Money()) money->DecreaseMoney(price);
}

void LeftVMenuBar::PlayBuySound() { AudioManager::PlaySound(SoundType::Buy, 1); }

void LeftVMenuBar::PlayDropSoundLater(bool big) {
  Delay(0.25f, [big] {
    AudioManager::PlaySound(big ? SoundType::BigFishDropIntoWater : SoundType::SmallFishDropIntoWater, 1);
  });
}

void LeftVMenuBar::Disarm() {
  if (GameManager* gm = Manager()) gm->isBuyYaoShuiMenuDidClick = false;
}

void LeftVMenuBar::FirstRunTip(BottomPromptType type) {
  GameManager* gm = Manager();
  if (!gm || gm->gameMode != GameMode::Risk) return;
  const RiskPlayingLevelDataObject* record = gm->riskPlayingLevelDataObject.get();
  if (record && record->isBeKeAwardMode) return;
  LevelType level = record ? record->riskLevelType : gm->GetLevelType();
  if (level == LevelType::LV1) gm->ShowBottomPromptAtOnceByType(type);
}

// Once the level is passed (the egg completed it) the scene is on its way out: a second press
// must not complete it again nor spend the money.
bool LeftVMenuBar::PurchasesClosed() {
  GameManager* gm = Manager();
  return gm && (gm->isLevelPassThrough || gm->isLevelFail);
}

void LeftVMenuBar::CreateFish(int zjFishType) {
  if (GameManager* gm = Manager())
    gm->CreateZJFish(static_cast<ZJFishType>(zjFishType), {}, Direction::Left, true, false, 0, 0, {},
                     Global::GameLayerMiddleOrdel, 0, false, nullptr);
}

// ---------------------------------------------------------------- handlers

void LeftVMenuBar::OnBtnGMZJFishClick() {
  if (PurchasesClosed()) return;
  Disarm();
  if (GameManager* gm = Manager()) gm->HideMenuPrompt();
  if (TooPoor(gmZJFishMoney)) {
    FirstRunTip(BottomPromptType::NotEnoughJingBi);
    return;
  }
  Pay(gmZJFishMoney);
  CreateFish(static_cast<int>(ZJFishType::Little));
  PlayBuySound();
  PlayDropSoundLater(false);
}

void LeftVMenuBar::OnBtnGMFishMomClick() {
  if (PurchasesClosed()) return;
  Disarm();
  if (TooPoor(gmFishMomMoney)) return;
  Pay(gmFishMomMoney);
  CreateFish(static_cast<int>(ZJFishType::LittleFishMom));
  PlayBuySound();
  PlayDropSoundLater(false);
}

void LeftVMenuBar::OnBtnGMShiWuTypeClick() {
  if (PurchasesClosed()) return;
  Disarm();
  if (GameManager* gm = Manager()) gm->HideMenuPrompt();
  // Guarded twice over: the button hides itself at the best food.
  if (currentShiWuType == ShiWuType::biggest || TooPoor(gmShiwuTypeMoneyNeeded)) return;
  onGMShiwuTypeSucceedEvent.invoke();
  Pay(gmShiwuTypeMoneyNeeded);
  currentShiWuType = static_cast<ShiWuType>(static_cast<int>(currentShiWuType) + 1);
  SetFoodPicture(currentShiWuType);
  PlayBuySound();
}

void LeftVMenuBar::OnBtnGMShiWuCountClick() {
  if (PurchasesClosed()) return;
  Disarm();
  if (currentMaxShiWuCount >= Global::MaxShiWuCount || TooPoor(gmShiwuCountMoneyNeeded)) return;
  Pay(gmShiwuCountMoneyNeeded);
  ++currentMaxShiWuCount;
  SetCapText(currentMaxShiWuCount);
  PlayBuySound();
}

void LeftVMenuBar::OnBtnGMWQTypeClick() {
  if (PurchasesClosed()) return;
  Disarm();
  if (currentWQLevel >= WQLevel::l10 || TooPoor(gmWQTypeMoney)) return;
  Pay(gmWQTypeMoney);
  currentWQLevel = static_cast<WQLevel>(static_cast<int>(currentWQLevel) + 1);
  if (currentWQLevel == WQLevel::l10)
    if (Button* b = btnGMWQType.get()) b->game_object().set_active(false);
  SetWeaponPicture(currentWQLevel);
  PlayBuySound();
}

void LeftVMenuBar::OnBtnGMXiaoSRYClick() {
  if (PurchasesClosed()) return;
  Disarm();
  if (TooPoor(gmXiaoSRYMoney)) return;
  PlayBuySound();
  Pay(gmXiaoSRYMoney);
  CreateFish(static_cast<int>(ZJFishType::XiaoSRY));
  onGMXiaoSRYSucceedEvent.invoke();
  PlayDropSoundLater(false);
}

void LeftVMenuBar::OnBtnGMYaoShuiClick() {
  if (PurchasesClosed()) return;
  if (TooPoor(gmYaoShuiMoney)) return;
  // Armed only: the next tap in the tank drops the potion and pays for it.
  if (GameManager* gm = Manager()) gm->isBuyYaoShuiMenuDidClick = true;
}

void LeftVMenuBar::OnBtnGMFourLeggedFishClick() {
  if (PurchasesClosed()) return;
  if (TooPoor(gmFourLeggedFishMoney)) return;
  if (GameManager* gm = Manager()) gm->CreateFourLeggedFish(true);
  Pay(gmFourLeggedFishMoney);
  PlayBuySound();
  onGMFourLeggedFishSucceedEvent.invoke();
  PlayDropSoundLater(false);
}

void LeftVMenuBar::OnBtnGMTwoTongsFishClick() {
  if (PurchasesClosed()) return;
  if (TooPoor(gmTwoTongFishMoney)) return;
  Pay(gmTwoTongFishMoney);
  PlayBuySound();
  if (GameManager* gm = Manager()) gm->MakeTwoTongsFish(true);
  onGMTwoTongsFishSucceedEvent.invoke();
  PlayDropSoundLater(false);
}

void LeftVMenuBar::OnBtnGMBigHeadFishClick() {
  if (PurchasesClosed()) return;
  if (TooPoor(gmBigHeadFishMoney)) return;
  Pay(gmBigHeadFishMoney);
  PlayBuySound();
  CreateFish(static_cast<int>(ZJFishType::BigHead));
  onGMBigHeadFishSucceedEvent.invoke();
  PlayDropSoundLater(false);
}

void LeftVMenuBar::OnBtnGMBigSRYClick() {
  if (PurchasesClosed()) return;
  if (TooPoor(gmBigSRYMoney)) return;
  Pay(gmBigSRYMoney);
  PlayBuySound();
  CreateFish(static_cast<int>(ZJFishType::BigSRY));
  // The big piranha has no event of its own; the big-head one drives its chain.
  onGMBigHeadFishSucceedEvent.invoke();
  PlayDropSoundLater(true);
}

void LeftVMenuBar::OnBtnUpdateJiDanClick() {
  if (PurchasesClosed()) return;
  Disarm();
  GameManager* gm = Manager();
  if (gm) gm->HideMenuPrompt();
  if (TooPoor(updateJiDanMoney)) {
    FirstRunTip(BottomPromptType::NotEnoughJingBi);
    return;
  }
  Pay(updateJiDanMoney);
  PlayBuySound();
  if (theEggLevel == EggLevel::Level2) {
    if (gm) gm->LevelComplete();
    return;
  }
  EggLevel was = theEggLevel;
  theEggLevel = static_cast<EggLevel>(static_cast<int>(theEggLevel) + 1);
  if (was == EggLevel::Level0) FirstRunTip(BottomPromptType::SJ2moreJiDanPieces);
  SetEggPicture(theEggLevel);
}

void LeftVMenuBar::OnBtnSJianModeJiDanClick() {
  if (PurchasesClosed()) return;
  if (isSJianModeReachMaxAnimalCnt) return;
  // Every hatched pet may already be in the tank: then there is nothing to pay for.
  if (GameManager* gm = Manager(); gm && gm->ObtainRandomAnimalCandidates().empty()) {
    HideGMSJianModeRandomAnimalButton();
    return;
  }
  if (TooPoor(moneyOfSJianModeJiDan)) return;
  Pay(moneyOfSJianModeJiDan);
  PlayBuySound();
  SetMoneyOfSJianModeJiDan(moneyOfSJianModeJiDan * 2);
  onGMSJianModeAnimalSucceedEvent.invoke();
}

// ---------------------------------------------------------------- show operations

void LeftVMenuBar::ShowButton(Button* button, const std::string& label) {
  if (!button) return;
  button->game_object().set_active(true);
  if (platform::Text* price = PriceLabelOf(button)) {
    price->game_object().set_active(true);
    price->set_text(label);
  }
  FadeIn(button);
}

void LeftVMenuBar::FadeIn(Button* button) {
  if (!button) return;
  std::vector<platform::Renderer*> targets;
  if (IsShown(button)) {
    if (auto* img = button->game_object().get_component<platform::Image>()) targets.push_back(img);
    for (platform::Transform* child : button->transform().children()) {
      GameObject& c = child->game_object();
      if (auto* img = c.get_component<platform::Image>())
        targets.push_back(img);
      else if (auto* sr = c.get_component<platform::SpriteRenderer>())
        targets.push_back(sr);
      else if (auto* rich = c.get_component<platform::RichText>())
        targets.push_back(rich);
    }
  }
  if (platform::Text* price = PriceLabelOf(button); price && price->game_object().active_self()) targets.push_back(price);
  for (platform::Renderer* r : targets) {
    r->set_alpha(0);
    platform::Tweens::fade(*r, 1, kFadeInSeconds);
  }
}

void LeftVMenuBar::ShowGMZJFishButton() {
  if (IsShown(btnGMZJFish.get())) return;
  ShowButton(btnGMZJFish.get(), Price(gmZJFishMoney));
}

void LeftVMenuBar::ShowGMFishMomButton() {
  if (IsShown(btnGMFishMom.get())) return;
  ShowButton(btnGMFishMom.get(), Price(gmFishMomMoney));
}

void LeftVMenuBar::ShowUpdateJiDanButton(int needMoney, EggLevel level) {
  if (IsShown(btnUpdateJiDan.get())) return;
  updateJiDanMoney = needMoney;
  theEggLevel = level;
  SetEggPicture(level);
  ShowButton(btnUpdateJiDan.get(), Price(needMoney));
}

void LeftVMenuBar::ShowGMShiWuTypeButton(ShiWuType type) {
  if (IsShown(btnGMShiWuType.get()) || currentShiWuType == ShiWuType::biggest) return;
  currentShiWuType = type;
  ShowButton(btnGMShiWuType.get(), Price(gmShiwuTypeMoneyNeeded));
  SetFoodPicture(type);
}

void LeftVMenuBar::ShowGMShiWuMaxCountButton(int cnt) {
  if (IsShown(btnGMShiWuCount.get()) || currentMaxShiWuCount >= Global::MaxShiWuCount) return;
  currentMaxShiWuCount = cnt;
  ShowButton(btnGMShiWuCount.get(), Price(gmShiwuCountMoneyNeeded));
  SetCapText(cnt);
}

void LeftVMenuBar::ShowGMWQTypeButton(int needmoney, WQLevel wqLevel) {
  if (IsShown(btnGMWQType.get()) || currentWQLevel == WQLevel::l10) return;
  gmWQTypeMoney = needmoney;
  currentWQLevel = wqLevel;
  ShowButton(btnGMWQType.get(), Price(needmoney));
  SetWeaponPicture(wqLevel);
}

void LeftVMenuBar::ShowGMXiaoSRYButton() {
  if (IsShown(btnGMXiaoSRY.get())) return;
  ShowButton(btnGMXiaoSRY.get(), Price(gmXiaoSRYMoney));
}

void LeftVMenuBar::ShowGMYaoShuiButton() {
  if (IsShown(btnGMYaoShui.get())) return;
  ShowButton(btnGMYaoShui.get(), Price(gmYaoShuiMoney));
}

void LeftVMenuBar::ShowGMFourLeggedFishButton() {
  if (IsShown(btnGMFourLeggedFish.get())) return;
  ShowButton(btnGMFourLeggedFish.get(), Price(gmFourLeggedFishMoney));
}

void LeftVMenuBar::ShowGMTwoTongsFishButton() {
  if (IsShown(btnGMTwoTongsFish.get())) return;
  ShowButton(btnGMTwoTongsFish.get(), Price(gmTwoTongFishMoney));
}

void LeftVMenuBar::ShowGMBigHeadFishButton() {
  if (IsShown(btnGMBigHeadFish.get())) return;
  ShowButton(btnGMBigHeadFish.get(), Price(gmBigHeadFishMoney));
}

void LeftVMenuBar::ShowGMBigSRYButton() {
  if (IsShown(btnGMBigSRY.get())) return;
  ShowButton(btnGMBigSRY.get(), Price(gmBigSRYMoney));
}

void LeftVMenuBar::ShowGMSJianModeRandomAnimalButton(int money) {
  if (IsShown(btnSJianModeJiDan.get()) || isSJianModeReachMaxAnimalCnt) return;
  ShowButton(btnSJianModeJiDan.get(), Price(money));
}

void LeftVMenuBar::ShowWholeEggButtonForBossLevel() {
  // Strict: both restore and the boss start-up ask for it, and a second click handler would end
  // the level twice per press.
  if (isWholeEggButtonForBossLevelDisplay) return;
  Button* button = btnUpdateJiDan.get();
  if (!button) return;
  button->game_object().set_active(true);
  SetChildActive(button, "WholeEgg", true);
  FadeIn(button);
  if (!wholeEggHandlerAdded_) {
    wholeEggHandlerAdded_ = true;
    button->on_click.add_listener([this] {
      if (bossLevelEnded_) return;
      bossLevelEnded_ = true;
      if (GameManager* gm = Manager()) gm->EndBossLevel();
    });
  }
  isWholeEggButtonForBossLevelDisplay = true;
}

void LeftVMenuBar::HideGMSJianModeRandomAnimalButton() {
  isSJianModeReachMaxAnimalCnt = true;
  if (Button* b = btnSJianModeJiDan.get()) b->game_object().set_active(false);
  if (platform::Text* label = PriceLabelOf(btnSJianModeJiDan.get())) label->set_text("MAX");
}

void LeftVMenuBar::SetMoneyOfSJianModeJiDan(int money) {
  moneyOfSJianModeJiDan = money;
  if (platform::Text* label = PriceLabelOf(btnSJianModeJiDan.get())) label->set_text(Price(money));
}

// ---------------------------------------------------------------- pictures and labels

void LeftVMenuBar::SetChildActive(Button* button, const char* child, bool on) {
  if (!button) return;
  if (platform::Transform* t = button->transform().find(child)) t->game_object().set_active(on);
}

void LeftVMenuBar::SetFoodPicture(ShiWuType type) {
  Button* button = btnGMShiWuType.get();
  if (!button) return;
  if (type == ShiWuType::Little) {
    SetChildActive(button, "MediumShiWuForMenu", true);
    SetChildActive(button, "BigShiWuForMenu", false);
  } else if (type == ShiWuType::Medium) {
    SetChildActive(button, "MediumShiWuForMenu", false);
    SetChildActive(button, "BigShiWuForMenu", true);
  } else if (type == ShiWuType::biggest) {
    button->game_object().set_active(false);
    if (platform::Text* label = PriceLabelOf(button)) {
      label->game_object().set_active(true);
      label->set_text("MAX");
    }
  }
}

void LeftVMenuBar::SetCapText(int cap) {
  Button* button = btnGMShiWuCount.get();
  if (!button) return;
  if (cap >= Global::MaxShiWuCount) {
    button->game_object().set_active(false);
    if (platform::Text* label = PriceLabelOf(button)) {
      label->game_object().set_active(true);
      label->set_text("MAX");
    }
    return;
  }
  if (platform::Transform* t = button->transform().find("NumText"))
    if (auto* rich = t->game_object().get_component<platform::RichText>()) rich->set_text(std::to_string(cap + 1));
}

void LeftVMenuBar::SetWeaponPicture(WQLevel level) {
  Button* button = btnGMWQType.get();
  if (!button) return;
  platform::Text* label = PriceLabelOf(button);
  platform::Transform* t = button->transform().find("WQImage");
  if (level == WQLevel::l10) {
    if (label) {
      label->game_object().set_active(true);
      label->set_text("MAX");
    }
    if (t) t->game_object().set_active(false);
    return;
  }
  if (label) label->set_text(Price(gmWQTypeMoney));
  if (!t) return;
  auto* img = t->game_object().get_component<platform::Image>();
  const platform::SpritePtr* sprite =
      assetManager ? AssetManager::At(assetManager->wqTypeSpriteList, static_cast<int>(level)) : nullptr;
  if (img && sprite) img->sprite = *sprite;
}

void LeftVMenuBar::SetEggPicture(EggLevel level) {
  Button* button = btnUpdateJiDan.get();
  if (!button) return;
  platform::Transform* t = button->transform().find("eggImage");
  auto* img = t ? t->game_object().get_component<platform::Image>() : nullptr;
  const platform::SpritePtr* sprite =
      assetManager ? AssetManager::At(assetManager->eggSprites, static_cast<int>(level)) : nullptr;
  if (!img || !sprite) return;
  img->sprite = *sprite;
  img->set_native_size();
}

// ---------------------------------------------------------------- record

std::string LeftVMenuBar::GetSaveData() const {
  LeftVMenuBarDataObject d;
  d.zjfishMoney = gmZJFishMoney;
  d.fishMMMoney = gmFishMomMoney;
  d.shiwuTypeMoney = gmShiwuTypeMoneyNeeded;
  d.shiwuCountMoney = gmShiwuCountMoneyNeeded;
  d.xiaoSRYMoney = gmXiaoSRYMoney;
  d.yaoshuiMoney = gmYaoShuiMoney;
  d.twoTongsMoney = gmTwoTongFishMoney;
  d.fourLeggedFishMoney = gmFourLeggedFishMoney;
  d.bigHeadMoney = gmBigHeadFishMoney;
  d.bigSRYMoney = gmBigSRYMoney;
  d.wqTypeMoney = gmWQTypeMoney;
  d.updateEggMoney = updateJiDanMoney;
  d.theSWType = currentShiWuType;
  d.currentMaxFoodCtn = currentMaxShiWuCount;
  d.wqLevel = currentWQLevel;
  d.theEggLevel = theEggLevel;
  d.isBuyZJFishMenuActive = IsShown(btnGMZJFish.get());
  d.isUpdateShiWuTypeMenuActive = IsShown(btnGMShiWuType.get());
  d.isUpdateShiWuMaxCountMenuActive = IsShown(btnGMShiWuCount.get());
  bool boss = gameManager && gameManager->GetLevelType() == LevelType::LVBoss;
  d.isGMWQTypeMenuActive = !boss && IsShown(btnGMWQType.get());
  d.isEggMenuActive = !isWholeEggButtonForBossLevelDisplay && IsShown(btnUpdateJiDan.get());
  d.isGMFishMomMenuActive = IsShown(btnGMFishMom.get());
  d.isBuyXiaoSRYActive = IsShown(btnGMXiaoSRY.get());
  d.isGMYaoShuiMenuActive = IsShown(btnGMYaoShui.get());
  d.isGMFourLeggedFishMenuActive = IsShown(btnGMFourLeggedFish.get());
  d.isGMTwoTongsFishMenuActive = IsShown(btnGMTwoTongsFish.get());
  d.isGMBigHeadFishMenuActive = IsShown(btnGMBigHeadFish.get());
  d.isGMBigSRYMenuActive = IsShown(btnGMBigSRY.get());
  d.isWholeEggButtonForBossLevelActive = isWholeEggButtonForBossLevelDisplay;
  d.moneyOfSJianModeJiDan = moneyOfSJianModeJiDan;
  d.isSJianModeRandomAnimalReachMaxCnt = isSJianModeReachMaxAnimalCnt;
  d.isSJianModeJiDanBtnActive = IsShown(btnSJianModeJiDan.get());
  return platform::write_record(d);
}

void LeftVMenuBar::InitFromSavedData(const std::string& text) {
  if (text.empty()) return;
  std::optional<LeftVMenuBarDataObject> parsed = platform::parse_record<LeftVMenuBarDataObject>(text);
  if (!parsed) return;
  FindAll();
  const LeftVMenuBarDataObject& d = *parsed;
  // Numbers outside their ranges are brought into them, so a damaged record can neither index
  // past the pictures nor make a purchase pay the player.
  auto clampInt = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
  auto price = [](int v) { return v < 0 ? 0 : v; };
  gmZJFishMoney = price(d.zjfishMoney);
  gmFishMomMoney = price(d.fishMMMoney);
  gmShiwuTypeMoneyNeeded = price(d.shiwuTypeMoney);
  gmShiwuCountMoneyNeeded = price(d.shiwuCountMoney);
  gmXiaoSRYMoney = price(d.xiaoSRYMoney);
  gmYaoShuiMoney = price(d.yaoshuiMoney);
  gmTwoTongFishMoney = price(d.twoTongsMoney);
  gmFourLeggedFishMoney = price(d.fourLeggedFishMoney);
  gmBigHeadFishMoney = price(d.bigHeadMoney);
  gmBigSRYMoney = price(d.bigSRYMoney);
  gmWQTypeMoney = price(d.wqTypeMoney);
  updateJiDanMoney = price(d.updateEggMoney);
  int food = static_cast<int>(d.theSWType);
  currentShiWuType = food >= 0 && food <= static_cast<int>(ShiWuType::biggest) ? d.theSWType : ShiWuType::Little;

  if (d.isBuyZJFishMenuActive) ShowGMZJFishButton();

  if (d.isUpdateShiWuTypeMenuActive) ShowGMShiWuTypeButton(currentShiWuType);
  if (currentShiWuType == ShiWuType::biggest) SetFoodPicture(ShiWuType::biggest);

  currentMaxShiWuCount = clampInt(d.currentMaxFoodCtn, 1, Global::MaxShiWuCount);
  if (d.isUpdateShiWuMaxCountMenuActive) ShowGMShiWuMaxCountButton(currentMaxShiWuCount);
  if (currentMaxShiWuCount >= Global::MaxShiWuCount) SetCapText(Global::MaxShiWuCount);

  if (d.isBuyXiaoSRYActive) ShowGMXiaoSRYButton();
  if (d.isGMFishMomMenuActive) ShowGMFishMomButton();

  theEggLevel = static_cast<EggLevel>(clampInt(static_cast<int>(d.theEggLevel), 0, 2));
  if (d.isEggMenuActive) ShowUpdateJiDanButton(updateJiDanMoney, theEggLevel);

  WQLevel wq = static_cast<WQLevel>(clampInt(static_cast<int>(d.wqLevel), 0, 10));
  if (IsBossLevel()) {
    currentWQLevel = WQLevel::l10;
  } else {
    currentWQLevel = wq;
    if (wq == WQLevel::l10) SetWeaponPicture(WQLevel::l10);
    if (d.isGMWQTypeMenuActive && wq != WQLevel::l10) {
      // Shown with the restored level; the show operation itself refuses only at l10.
      ShowGMWQTypeButton(gmWQTypeMoney, wq);
    }
  }

  if (d.isGMYaoShuiMenuActive) ShowGMYaoShuiButton();
  if (d.isGMFourLeggedFishMenuActive) ShowGMFourLeggedFishButton();
  if (d.isGMTwoTongsFishMenuActive) ShowGMTwoTongsFishButton();
  if (d.isGMBigHeadFishMenuActive) ShowGMBigHeadFishButton();
  if (d.isGMBigSRYMenuActive) ShowGMBigSRYButton();

  if (d.isWholeEggButtonForBossLevelActive) ShowWholeEggButtonForBossLevel();

  if (d.isSJianModeJiDanBtnActive) ShowGMSJianModeRandomAnimalButton(price(d.moneyOfSJianModeJiDan));
  SetMoneyOfSJianModeJiDan(price(d.moneyOfSJianModeJiDan));
  isSJianModeReachMaxAnimalCnt = d.isSJianModeRandomAnimalReachMaxCnt;
  // The label stayed on screen with "MAX" when the last pet was taken; so it comes back.
  if (isSJianModeReachMaxAnimalCnt)
    if (platform::Text* label = PriceLabelOf(btnSJianModeJiDan.get())) {
      label->game_object().set_active(true);
      label->set_text("MAX");
    }
}

// ---------------------------------------------------------------- challenge mode

void LeftVMenuBar::SetTextColorForTZhanMD() {
  for (Button* b : {btnGMZJFish.get(), btnGMFishMom.get(), btnUpdateJiDan.get(), btnGMShiWuType.get(),
                    btnGMShiWuCount.get(), btnGMWQType.get(), btnGMXiaoSRY.get(), btnGMYaoShui.get(),
                    btnGMFourLeggedFish.get(), btnGMTwoTongsFish.get(), btnGMBigHeadFish.get(), btnGMBigSRY.get()})
    if (platform::Text* label = PriceLabelOf(b)) label->set_color(tzhanTextColor);
}

void LeftVMenuBar::StartTZhanMDIncreasePriceTimer() { repeat(4, 4, [this] { IncreasePriceTick(); }); }

void LeftVMenuBar::FlashLabel(platform::Text* label) {
  if (!label) return;
  platform::Ref<platform::Text> ref(label);
  platform::Color back = tzhanTextColor;
  platform::Tweens::color(*label, kFlashColor, 0.25f).on_complete([ref, back] {
    if (platform::Text* l = ref.get()) platform::Tweens::color(*l, back, 0.25f);
  });
}

LeftVMenuBar::PriceRise LeftVMenuBar::TZhanMDPriceRise(LevelType level) {
  switch (level) {
    case LevelType::BigLV1: return {1, 0, 10, 0, 0, 0, 0, 0, 10, 50};
    case LevelType::BigLV2: return {1, 0, 0, 2, 7, 0, 0, 0, 10, 50};
    case LevelType::BigLV3: return {1, 0, 0, 0, 0, 7, 20, 0, 20, 50};
    case LevelType::BigLV4: return {0, 2, 10, 0, 0, 0, 0, 100, 50, 250};
    default: return {};
  }
}

void LeftVMenuBar::IncreasePriceTick() {
  auto raise = [this](Button* button, int& price, int by) {
    if (!IsShown(button) || by == 0) return;
    price += by;
    platform::Text* label = PriceLabelOf(button);
    if (!label) return;
    label->set_text(Price(price));
    FlashLabel(label);
  };
  auto writeMax = [this](Button* button) {
    platform::Text* label = PriceLabelOf(button);
    if (!label) return;
    label->set_text("MAX");
    FlashLabel(label);
  };
  if (IsShown(btnGMShiWuType.get()))
    raise(btnGMShiWuType.get(), gmShiwuTypeMoneyNeeded, 2);
  else if (currentShiWuType == ShiWuType::biggest)
    writeMax(btnGMShiWuType.get());
  if (IsShown(btnGMShiWuCount.get()))
    raise(btnGMShiWuCount.get(), gmShiwuCountMoneyNeeded, 3);
  else if (currentMaxShiWuCount >= Global::MaxShiWuCount)
    writeMax(btnGMShiWuCount.get());

  GameManager* gm = Manager();
  PriceRise r = TZhanMDPriceRise(gm ? gm->GetLevelType() : LevelType::BigNone);
  raise(btnGMZJFish.get(), gmZJFishMoney, r.fish);
  raise(btnGMFishMom.get(), gmFishMomMoney, r.mom);
  raise(btnGMXiaoSRY.get(), gmXiaoSRYMoney, r.xiaoSRY);
  raise(btnGMYaoShui.get(), gmYaoShuiMoney, r.potion);
  raise(btnGMFourLeggedFish.get(), gmFourLeggedFishMoney, r.fourLegged);
  raise(btnGMTwoTongsFish.get(), gmTwoTongFishMoney, r.twoTongs);
  raise(btnGMBigHeadFish.get(), gmBigHeadFishMoney, r.bigHead);
  raise(btnGMBigSRY.get(), gmBigSRYMoney, r.bigSRY);
  raise(btnGMWQType.get(), gmWQTypeMoney, r.weapon);
  raise(btnUpdateJiDan.get(), updateJiDanMoney, r.egg);
}

// ---------------------------------------------------------------- dump

void LeftVMenuBar::describe(platform::DumpFields& out) const {
  out.add("currentShiWuType", static_cast<int>(currentShiWuType));
  out.add("currentMaxShiWuCount", currentMaxShiWuCount);
  out.add("currentWQLevel", static_cast<int>(currentWQLevel));
  out.add("theEggLevel", static_cast<int>(theEggLevel));
  out.add("gmZJFishMoney", gmZJFishMoney);
  out.add("isBuyYaoShuiArmed", gameManager && gameManager->isBuyYaoShuiMenuDidClick);
}
