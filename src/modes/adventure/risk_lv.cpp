#include "modes/adventure/risk_lv.hpp"

#include <string>

#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/global.hpp"
#include "modes/levels/alien_wave_hook.hpp"
#include "modes/levels/shop_bar_reveals.hpp"
#include "level/left_v_menu_bar.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"

using Tips = RiskLevelDef::Tips;

void RiskLV::on_start() {
  JLRiskGame::on_start();
  if (IsBonusRun()) return;
  // The flag is saved and restored as it was, so in practice this holds at every start.
  const bool fromLocalData = gameManagerDataObject && gameManagerDataObject->isThisLevelLoadFromLocalData;
  if (fromLocalData) return;
  if (def_.tips == Tips::Level1) QueueWelcomePrompts(BottomPromptType::WelcomeToAquarium, BottomPromptType::TakeGoodCareofYouFish);
  if (def_.tips == Tips::Level2) QueueWelcomePrompts(BottomPromptType::WelcomNextLevel, BottomPromptType::YouWillMeet1stAlien);
}

void RiskLV::QueueWelcomePrompts(BottomPromptType first, BottomPromptType second) {
  AddBottomPromptToList(first);
  AddBottomPromptToList(second);
  Delay(1, [this] { StartDisplayBottomPromptTimer(); });
}

std::string RiskLV::GetLevelInfoString() { return Global::HandleString(def_.caption); }

// ---------------------------------------------------------------- shop-bar chain

void RiskLV::OnZJFishGrowUpEvent(ZJFishType newtype, platform::Vec2 pos, Direction direction, int leftCountTimer,
                                 int generateJingBiTimeCountTmp, platform::Vec2 nextPos, int sortingOrder,
                                 int timercounForChildBirth, bool isXNiLevelFish,
                                 const XNiPurchasedFishData* xnifishData) {
  GameManager::OnZJFishGrowUpEvent(newtype, pos, direction, leftCountTimer, generateJingBiTimeCountTmp, nextPos,
                                   sortingOrder, timercounForChildBirth, isXNiLevelFish, xnifishData);
  if (newtype == ZJFishType::biggest) {
    ShopBarReveals::Apply(menuBar.get(), def_.chain.grows);
    if (def_.tips == Tips::Level1 && !IsBonusRun()) {
      ShowBottomPromptAtOnceByType(BottomPromptType::SJ3JiDanPieces);
      ShowMenuPrompt(MenuPromptType::GMJiDan);
    }
  } else if (newtype == ZJFishType::Medium && def_.tips == Tips::Level1 && !IsBonusRun()) {
    if (GetBottomPrompInfoCountInList(BottomPromptType::ZJFishGrownUp) == 0)
      AddBottomPromptToList(BottomPromptType::ZJFishGrownUp);
  }
}

void RiskLV::OnZJFishIsStarveState() {
  GameManager::OnZJFishIsStarveState();
  if (def_.tips == Tips::Level1 && !IsBonusRun()) ShowBottomPromptAtOnceByType(BottomPromptType::ZJFishJiE);
}

void RiskLV::AfterPurchase(ShopPurchase purchase) {
  ShopBarReveals::Apply(menuBar.get(), def_.chain.RevealsAfter(purchase));
}

void RiskLV::OnGMShiWuTypeDidSucceed() {
  GameManager::OnGMShiWuTypeDidSucceed();
  const auto& reveals = def_.chain.RevealsAfter(ShopPurchase::ShiWuType);
  if (reveals.empty()) return;
  ShopBarReveals::Apply(menuBar.get(), reveals);
  HideMenuPrompt();
  if (def_.tips == Tips::Level2 && !IsBonusRun()) ShowBottomPromptAtOnceByType(BottomPromptType::UpgradeShiWuCount);
}

void RiskLV::OnGMXiaoSRYDidSucceed() {
  GameManager::OnGMXiaoSRYDidSucceed();
  AfterPurchase(ShopPurchase::XiaoSRY);
}

void RiskLV::OnGMFourLeggedFishDidSucceed() {
  GameManager::OnGMFourLeggedFishDidSucceed();
  AfterPurchase(ShopPurchase::FourLegged);
}

void RiskLV::OnGMTwoTongsFishDidSucceed() {
  GameManager::OnGMTwoTongsFishDidSucceed();
  AfterPurchase(ShopPurchase::TwoTongs);
}

void RiskLV::OnGMBigHeadFishDidSucceed() {
  GameManager::OnGMBigHeadFishDidSucceed();
  AfterPurchase(ShopPurchase::BigHead);
}

void RiskLV::DisplayAllRequiredMenuButtons() { ShopBarReveals::Apply(menuBar.get(), def_.chain.all); }

// ---------------------------------------------------------------- waves

void RiskLV::ShowAlien(bool alienComeOutAtOnce) {
  // The first level has no waves of its own (its alien tick never runs).
  if (!def_.waves.HasWaves()) {
    GameManager::ShowAlien(alienComeOutAtOnce);
    return;
  }
  if (def_.HasFirstWaveDialog()) {
    AlienWaveHook::ShowAlien(*this, def_.waves, alienComeOutAtOnce, [this] { ShowFirstWaveDialog(); });
  } else {
    AlienWaveHook::ShowAlien(*this, def_.waves, alienComeOutAtOnce);
  }
}

void RiskLV::ShowFirstWaveDialog() {
  if (isFirstWaveDialogShown || IsBonusRun()) return;
  DialogPanel* panel = dialogPanel ? dialogPanel->get_component<DialogPanel>() : nullptr;
  if (!panel) return;
  isFirstWaveDialogShown = true;
  panel->isDisplayByImage = false;
  panel->titleString = Global::HandleString(def_.dialogTitle);
  panel->detailString = Global::HandleString(def_.dialogDetail);
  panel->Show(DialogBtnType::Ok);
}

// ---------------------------------------------------------------- completion

void RiskLV::OnLevelComplete() {
  if (def_.opensTimeLevels > 0) {
    if (!sjianModePlayingLevelDataOb)
      sjianModePlayingLevelDataOb =
          std::make_shared<SJianModePlayingLevelDataObject>(DataManager::ObtainSJianModeDataObject());
    SJianModePlayingLevelDataObject& t = *sjianModePlayingLevelDataOb;
    bool* flags[] = {&t.isLevel1TGuang, &t.isLevel2TGuang, &t.isLevel3TGuang, &t.isLevel4TGuang};
    for (int i = 0; i < def_.opensTimeLevels && i < 4; ++i) *flags[i] = true;
    DataManager::KeepSJianModeDataObject(t);
  }
  JLRiskGame::OnLevelComplete();
}

void RiskLV::describe(platform::DumpFields& out) const {
  JLRiskGame::describe(out);
  out.add("riskLevel", "RiskLV" + std::to_string(def_.number));
}
