/*
 * Adds to the shared row-driven level what only the adventure shows: welcome prompts, growth and
 * hunger tips, the first-wave dialog and the opening of time-mode levels. Each override calls the
 * inherited handling as well, and the level's row then decides whether anything extra happens.
 * Prompts and the dialog belong to the first run, so they are held back as soon as the record
 * marks a bonus run. That test needs the record, which the base start-up loads.
 */
#include "modes/adventure/risk_lv.hpp"

#include <string>

#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/global.hpp"
#include "level/left_v_menu_bar.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"

using Tips = RiskLevelDef::Tips;

void RiskLV::on_start() {
  // Must come first: IsBonusRun answers false while no record is loaded, so testing it earlier
  // would take a bonus run for a first run.
  JLRiskGame::on_start();
  if (IsBonusRun()) return;
  // The flag is saved and restored as it was, so in practice this holds at every start.
  const bool fromLocalData = gameManagerDataObject && gameManagerDataObject->isThisLevelLoadFromLocalData;
  // A level restored from saved data is continued, not entered anew, so it gets no welcome.
  if (fromLocalData) return;
  if (Def().tips == Tips::Level1) QueueWelcomePrompts(BottomPromptType::WelcomeToAquarium, BottomPromptType::TakeGoodCareofYouFish);
  if (Def().tips == Tips::Level2) QueueWelcomePrompts(BottomPromptType::WelcomNextLevel, BottomPromptType::YouWillMeet1stAlien);
}

void RiskLV::QueueWelcomePrompts(BottomPromptType first, BottomPromptType second) {
  AddBottomPromptToList(first);
  AddBottomPromptToList(second);
  // Both prompts are in the list before the display timer is started one second later.
  Delay(1, [this] { StartDisplayBottomPromptTimer(); });
}

std::string RiskLV::GetLevelInfoString() { return Global::HandleString(Def().caption); }

// ---------------------------------------------------------------- first-run tips

void RiskLV::OnZJFishGrowUpEvent(ZJFishType newtype, platform::Vec2 pos, Direction direction, int leftCountTimer,
                                 int generateJingBiTimeCountTmp, platform::Vec2 nextPos, int sortingOrder,
                                 int timercounForChildBirth, bool isXNiLevelFish,
                                 const XNiPurchasedFishData* xnifishData) {
  RowLevel::OnZJFishGrowUpEvent(newtype, pos, direction, leftCountTimer, generateJingBiTimeCountTmp, nextPos,
                                sortingOrder, timercounForChildBirth, isXNiLevelFish, xnifishData);
  // The inherited growth handling above runs in every level and run; only the tips below are
  // limited to the first level's first run.
  if (Def().tips != Tips::Level1 || IsBonusRun()) return;
  // The biggest size interrupts with a prompt at once and points at the menu, while the medium
  // size only queues its tip behind those already waiting.
  if (newtype == ZJFishType::biggest) {
    ShowBottomPromptAtOnceByType(BottomPromptType::SJ3JiDanPieces);
    ShowMenuPrompt(MenuPromptType::GMJiDan);
  } else if (newtype == ZJFishType::Medium) {
    // Several fish can reach medium size while the tip is still waiting; the count keeps it from
    // being queued twice.
    if (GetBottomPrompInfoCountInList(BottomPromptType::ZJFishGrownUp) == 0)
      AddBottomPromptToList(BottomPromptType::ZJFishGrownUp);
  }
}

void RiskLV::OnZJFishIsStarveState() {
  GameManager::OnZJFishIsStarveState();
  if (Def().tips == Tips::Level1 && !IsBonusRun()) ShowBottomPromptAtOnceByType(BottomPromptType::ZJFishJiE);
}

void RiskLV::OnGMShiWuTypeDidSucceed() {
  RowLevel::OnGMShiWuTypeDidSucceed();
  // The menu prompt is taken down only in levels whose chain reveals something after this
  // purchase; elsewhere a prompt on show stays.
  if (Def().chain.RevealsAfter(ShopPurchase::ShiWuType).empty()) return;
  HideMenuPrompt();
  if (Def().tips == Tips::Level2 && !IsBonusRun()) ShowBottomPromptAtOnceByType(BottomPromptType::UpgradeShiWuCount);
}

// ---------------------------------------------------------------- first-wave dialog

void RiskLV::OnWaveWarned() {
  // The warning can come with every wave, so the flag limits the dialog to one showing per scene.
  if (!Def().HasFirstWaveDialog() || isFirstWaveDialogShown || IsBonusRun()) return;
  DialogPanel* panel = dialogPanel ? dialogPanel->get_component<DialogPanel>() : nullptr;
  if (!panel) return;
  // Set only after the panel was found: if there is none, the next warning tries again.
  isFirstWaveDialogShown = true;
  panel->isDisplayByImage = false;
  panel->titleString = Global::HandleString(Def().dialogTitle);
  panel->detailString = Global::HandleString(Def().dialogDetail);
  panel->Show(DialogBtnType::Ok);
}

// ---------------------------------------------------------------- completion

void RiskLV::OnLevelComplete() {
  if (Def().opensTimeLevels > 0) {
    // The time-mode record is loaded here if nothing has loaded it yet, so the flags are added to
    // the stored progress.
    if (!sjianModePlayingLevelDataOb)
      sjianModePlayingLevelDataOb =
          std::make_shared<SJianModePlayingLevelDataObject>(DataManager::ObtainSJianModeDataObject());
    SJianModePlayingLevelDataObject& t = *sjianModePlayingLevelDataOb;
    bool* flags[] = {&t.isLevel1TGuang, &t.isLevel2TGuang, &t.isLevel3TGuang, &t.isLevel4TGuang};
    // Flags are only ever set, so levels opened earlier stay open. With opensTimeLevels at 2 the
    // first two become true and the others keep their value; the bound of 4 matches the array.
    for (int i = 0; i < Def().opensTimeLevels && i < 4; ++i) *flags[i] = true;
    DataManager::KeepSJianModeDataObject(t);
  }
  // Comes last because the inherited completion goes on to load the next scene; the time-mode
  // progress is stored by then.
  JLRiskGame::OnLevelComplete();
}

void RiskLV::describe(platform::DumpFields& out) const {
  RowLevel::describe(out);
  out.add("riskLevel", "RiskLV" + std::to_string(Def().number));
}
