/*
 * Shows the result of a bonus round, boss level, time level or challenge, and offers one bonus
 * item for sale. on_created binds buttons and texts; on_start then reads the saved result, and its
 * from type selects the title, the buttons and the result block. Boss, time and challenge awards
 * are added to the saved total at once and counted up on screen after a delay. A purchase runs
 * from the item's button through the dialog to the confirm handler, which pays, reveals the item
 * and moves the saved offer on by one.
 */
#include "modes/rounds/bke_award_result_scene.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/global.hpp"
#include "foundation/number_count_updater.hpp"
#include "foundation/ui_text_number_count_updater.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "frontend/store.hpp"
#include "pets/fu_hua_eggbreak.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/storage/record.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

using platform::GameObject;

namespace {

constexpr const char* kItems = "UI/LeftContentBg/SubCanvas/";
constexpr const char* kResults = "UI/RightContentBg/SubCanvas/";

// Null when the path finds no object or the object lacks the component, so a scene without some
// part still works as long as callers test the result.
template <class T>
T* child(GameObject& root, const std::string& path) {
  GameObject* go = root.find(path);
  return go ? go->get_component<T>() : nullptr;
}

}  // namespace

// Each type costs 5000 more than the one before: type 0 is 20000, type 3 is 35000 and type 5 is
// 45000. Any other type has price 0.
int BKeAwardResultScene::GetPurchaseItemNeedBKeValueByType(int type) {
  return type >= 0 && type <= 5 ? 20000 + 5000 * type : 0;
}

// Types 1 to 3 map to the enum values 22 to 24, so the order of AnimailType matters here. Type 0
// and everything out of range give DXiang; the purchase code asks just for types below 4.
AnimailType BKeAwardResultScene::GetAnimalTypeByBonusPurchaseItemType(int type) {
  return type >= 1 && type <= 3 ? static_cast<AnimailType>(type + 21) : AnimailType::DXiang;
}

// The names are scene object names, listed in the order of the purchase types. An empty result for
// a type out of range tells on_start that nothing is offered.
std::string BKeAwardResultScene::ItemObjectName(int type) {
  static constexpr const char* kNames[kItemCount] = {"DXiangItem",       "BZiItem",          "XKLItem", "QEiItem",
                                                     "Buy4AnimalsLimit", "Buy7AnimalsLimit", "Trophy"};
  return type >= 0 && type < kItemCount ? kNames[type] : "";
}

// Five percent, with the fraction cut off: 1999 gives 99.
int BKeAwardResultScene::TimeModeAward(int money) { return static_cast<int>(static_cast<float>(money) * 0.05f); }

// The number is widened before the sign is dropped, because the smallest int has no positive
// counterpart in int.
std::string BKeAwardResultScene::WithThousands(int n) {
  std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : static_cast<long long>(n));
  // Commas go in from the right, so the positions still to come do not shift. For 1234567 they go
  // in at 4 and then at 1, giving 1,234,567. Stopping at 0 keeps a comma from the front of 123.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return n < 0 ? "-" + digits : digits;
}

// An empty text and a text that cannot be read both come back as no result; on_start then shows
// the scene without a title or a result block.
std::optional<BKeAwardResultSceneData> BKeAwardResultScene::GetSceneData() {
  const std::string text = DataManager::ObtainBKeAwardResultSceneData();
  BKeAwardResultSceneData data;
  if (text.empty() || !platform::read_record(text, data)) return std::nullopt;
  return data;
}

// Moves the saved adventure past this result: on to play for the boss level, to the choice of pets
// for the others. The object is read, changed and stored whole, so its other fields keep their
// values.
void BKeAwardResultScene::ResetRiskPlayingLevelData() {
  RiskPlayingLevelDataObject r = DataManager::GetRiskPlayingLevelDataObject();
  r.playingSceneType = r.riskLevelType == LevelType::LVBoss ? PlayingSceneType::LevelPlaying : PlayingSceneType::ChooseAnimals;
  r.bonusResultSceneDataString = "";
  DataManager::KeepRiskPlayingLevelDataObject(r);
}

// The listener keeps `this`, so the button must not fire after this component is gone. A missing
// button is passed over and returned as null.
platform::Button* BKeAwardResultScene::bind(const char* path, void (BKeAwardResultScene::*handler)()) {
  auto* b = child<platform::Button>(game_object(), path);
  if (b) b->on_click.add_listener([this, handler] { (this->*handler)(); });
  return b;
}

void BKeAwardResultScene::on_created() {
  GameObject& root = game_object();
  platform::Engine& e = root.engine();
  assetManager = &AssetManager::GetAssetManager();
  // The total is looked up twice, here from the engine and below from this object's own root.
  // Either may be absent; WriteTotal fills what was found.
  if (GameObject* t = e.find("Canvas/TotalBeKeValue/Text")) {
    totalBKeValueText = t->get_component<platform::Text>();
    totalBKeValueUpdater = t->get_component<UITextNumberCountUpdater>();
  }
  btnReturnMainMenu = bind("BtnReturnBack", &BKeAwardResultScene::OnBtnReturnToMainMenuClick);
  topTitleImage = child<platform::Image>(root, "TitleImage");
  rayParticleBehindEgg = root.find("UI/ParticleSystemBehindEgg");
  btnContinue = bind("UI/RightContentBg/SubCanvas/BtnContinue", &BKeAwardResultScene::OnBtnContinueClick);
  btnClickForStoryTime = bind("UI/RightContentBg/SubCanvas/BtnClickForStory", &BKeAwardResultScene::OnBtnClickForStoryTimePress);
  btnStore = bind("TotalBeKeValue/Button", &BKeAwardResultScene::OnBtnStoreClick);
  theStore = child<Store>(root, "DialogCanvas/StorePanel");
  bkeTotalValueText = child<platform::Text>(root, "TotalBeKeValue/Text");
  // Lets the store have the shown total rewritten when the value changes while its panel is open.
  if (theStore) theStore->bkeValueChangeAction = [this] { WriteTotal(); };
  WriteTotal();
}

void BKeAwardResultScene::WriteTotal() {
  const std::string total = std::to_string(DataManager::GetBKeValue());
  if (totalBKeValueText) totalBKeValueText->set_text(total);
  if (bkeTotalValueText) bkeTotalValueText->set_text(total);
  // Sets the updater's value directly, to match the text just written, where the boss result goes
  // through SetValue.
  if (totalBKeValueUpdater) totalBKeValueUpdater->value = DataManager::GetBKeValue();
}

// The order matters: the result is read first, because the title, the buttons and the block depend
// on it. The offered item is set up in between, whether or not there is a result.
void BKeAwardResultScene::on_start() {
  AudioManager::PlaySound(SoundType::AnimalFuHuaBg, 1);
  sceneData = GetSceneData();
  if (btnContinue) btnContinue->game_object().set_active(true);
  if (btnClickForStoryTime) btnClickForStoryTime->game_object().set_active(false);
  // -1 stands for no result and falls to the default branch of both switches, so no Display method
  // runs without data.
  const int from = sceneData ? static_cast<int>(sceneData->fromType) : -1;
  auto show_ad = [] { GAdMobManager::ShowInterstitialIfAny(); };
  platform::SpritePtr title;
  switch (from) {
    case 0:
      title = bonusResSprite;
      // Done at the start and not on Continue, so leaving by the menu also moves the adventure on.
      // sceneData is this object's own copy and still serves the display below.
      ResetRiskPlayingLevelData();
      show_ad();
      break;
    // Nothing is reset here: the stored boss result stays until Continue clears it.
    case 1: title = bonusResSprite; break;
    case 2:
      title = timeResSprite;
      show_ad();
      break;
    case 3:
      title = tzhanResultSprite;
      // A challenge goes on through its story, so the story button takes the place of Continue.
      if (btnContinue) btnContinue->game_object().set_active(false);
      if (btnClickForStoryTime) btnClickForStoryTime->game_object().set_active(true);
      show_ad();
      break;
    default: break;
  }
  if (topTitleImage && title) {
    topTitleImage->sprite = title;
    topTitleImage->set_native_size();
  } else if (topTitleImage) {
    // No result to name: an image without its picture would draw as a blank plate.
    topTitleImage->game_object().set_active(false);
  }

  currentPurchaseType = DataManager::GetCurrentBonusPurchaseItemType();
  const std::string item = ItemObjectName(currentPurchaseType);
  if (!item.empty()) buyItemObject = game_object().find(kItems + item);
  // Types 0 to 3 hatch from an egg. Its animator is kept here and enabled once the purchase is
  // confirmed.
  if (currentPurchaseType < 4) {
    if (GameObject* go = buyItemObject.get())
      if (GameObject* egg = go->find("JiDan")) jiDanAnimator = egg->get_component<platform::Animator>();
  } else if (rayParticleBehindEgg) {
    // Nothing hatches from the later items, nor when nothing is offered.
    rayParticleBehindEgg->set_active(false);
  }
  // Shows the offered item and hooks up its buy button. With no item found, both steps are
  // skipped.
  if (GameObject* go = buyItemObject.get()) {
    go->set_active(true);
    if (GameObject* b = go->find("BtnGM"))
      if (auto* button = b->get_component<platform::Button>())
        button->on_click.add_listener([this] { OnPurchaseButtonClick(); });
  }
  dialogPanel = child<DialogPanel>(game_object(), "DialogCanvas/DialogPanel");

  // Comes after the set-up above. The methods called here read sceneData without a test, which
  // holds because a from type of 0 or more exists only when a result was read.
  switch (from) {
    case 0: DisplayResultInfoFromBKePickRound(); break;
    case 1: DisplayResultInfoFromBossLevelFinished(); break;
    case 2: DisplayResultInfoFromTimeMDFinished(); break;
    case 3: DisplayResultInfoFromTZhanMDFinished(); break;
    default: break;
  }
}

// A label without a counter is skipped, so a delayed call does no harm when its block is missing.
void BKeAwardResultScene::CountLabelTo(const std::string& path, int value) {
  if (auto* counter = child<NumberCountUpdater>(game_object(), path)) counter->SetValue(value);
}

void BKeAwardResultScene::DisplayResultInfoFromBKePickRound() {
  if (GameObject* block = game_object().find(std::string(kResults) + "ResultFromBKePickerRound")) block->set_active(true);
  // This branch shows the earnings but does not add them to the total, unlike the three other
  // results.
  const int earned = sceneData->earnBKeValueFromPickRound;
  Delay(kRoundCountDelay, [this, earned] { CountLabelTo(std::string(kResults) + "ResultFromBKePickerRound/BKeValueText", earned); });
}

void BKeAwardResultScene::DisplayResultInfoFromBossLevelFinished() {
  const std::string block = std::string(kResults) + "ResultFromBossLevelFinished";
  if (GameObject* go = game_object().find(block)) go->set_active(true);
  if (auto* t = child<platform::Text>(game_object(), block + "/SurvivingAnimalsInfo/TxtYourScoreValue"))
    t->set_text(std::to_string(sceneData->survivingAnimalCnt));
  if (auto* t = child<platform::Text>(game_object(), block + "/SurvivingAnimalsInfo/TxtYourBestScoreValue"))
    t->set_text(std::to_string(DataManager::GetBestSocreOfSurvivingAnimal()));
  const int passes = DataManager::GetBossLevelPassNumberOfTimes();
  // The award grows with the number of wins: at the third pass it is three times
  // kShellsPerBossWin.
  const int award = passes * kShellsPerBossWin;
  // The adventure comes back to this result until Continue: its award is paid once.
  if (DataManager::GetBossLevelAwardPaidTimes() < passes) {
    // The payment and its mark belong together. Once paid times equals passes, a return to this
    // result shows the award again without paying it.
    DataManager::ChangeBeKeValueBy(award);
    DataManager::SetBossLevelAwardPaidTimes(passes);
  }
  // Read after the payment. on_created wrote the total before it, so the label shows the old sum
  // until the delayed step counts up to this one.
  const int total = DataManager::GetBKeValue();
  Delay(kBossCountDelay, [this, block, award, total] {
    CountLabelTo(block + "/BKeInfo/TxtAwardValue", award);
    if (totalBKeValueUpdater) totalBKeValueUpdater->SetValue(total);
  });
}

// The score and the best are shown with thousands commas, and the award is taken from this run's
// money: 40000 pays 2000.
void BKeAwardResultScene::DisplayResultInfoFromTimeMDFinished() {
  const std::string block = std::string(kResults) + "ResultFromTimeMDFinished";
  if (GameObject* go = game_object().find(block)) go->set_active(true);
  if (auto* t = child<platform::Text>(game_object(), block + "/LevelInfo/TxtYourBestScoreValue"))
    t->set_text(WithThousands(sceneData->higtestEarnMoneyInSJianMode));
  if (auto* t = child<platform::Text>(game_object(), block + "/LevelInfo/TxtYourScoreValue"))
    t->set_text(WithThousands(sceneData->earnMoneyThisTimeInSJianMode));
  // Paid now, shown in a moment: leaving at once must not lose it.
  const int award = TimeModeAward(sceneData->earnMoneyThisTimeInSJianMode);
  DataManager::ChangeBeKeValueBy(award);
  // The lambda copies the path and the award, since the locals are gone when it runs. WriteTotal
  // then reads the saved total afresh.
  Delay(kTimeCountDelay, [this, block, award] {
    CountLabelTo(block + "/BKeInfo/TxtAwardValue", award);
    WriteTotal();
  });
}

// The award comes ready in the result and is not worked out here from the times. As in the time
// mode, it is paid first and shown after the delay.
void BKeAwardResultScene::DisplayResultInfoFromTZhanMDFinished() {
  const std::string block = std::string(kResults) + "ResultFromTZhanModeFinished";
  if (GameObject* go = game_object().find(block)) go->set_active(true);
  if (auto* t = child<platform::Text>(game_object(), block + "/LevelInfo/TxtLevelTimeValue"))
    t->set_text(Global::FormatTime(sceneData->tzhanMDThisTimeInSecond));
  if (auto* t = child<platform::Text>(game_object(), block + "/LevelInfo/TxtYourBestTimeValue"))
    t->set_text(Global::FormatTime(sceneData->tzhanMDBestTimeInSecond));
  const int award = sceneData->rewardBKeForTZhan;
  DataManager::ChangeBeKeValueBy(award);
  Delay(kTZhanCountDelay, [this, block, award] {
    CountLabelTo(block + "/BKeInfo/TxtAwardValue", award);
    WriteTotal();
  });
}

// Asks before buying. With enough in the total the dialog gets a yes and a no button, and the
// purchase itself waits for the yes; otherwise it gets a single button and says that more must be
// earned.
void BKeAwardResultScene::OnPurchaseButtonClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  DialogPanel* d = dialogPanel.get();
  if (!d) return;
  const int total = DataManager::GetBKeValue(), price = GetPurchaseItemNeedBKeValueByType(currentPurchaseType);
  d->isDisplayByImage = true;
  // An exact match is enough: a total of 20000 buys type 0 and leaves 0.
  if (total - price >= 0) {
    if (d->titleImage) d->titleImage->sprite = querenGoumaiAnimalTitleImgSprite;
    if (d->detailImage) d->detailImage->sprite = querenGoumaiAnimalDetailImgSprite;
    d->onDialogYesBtnClickEvent.add_listener([this] { OnDialogConfirmPurchaseButtonClick(); });
    d->Show(DialogBtnType::YesNo);
  } else {
    if (d->titleImage) d->titleImage->sprite = notEnoughBKeImageSprite;
    if (d->detailImage) d->detailImage->sprite = keepPlayToEarnImageSprite;
    d->Show(DialogBtnType::Ok);
  }
  // Has to follow the choice of sprites, because the native size is that of the picture in place.
  d->SetImagesNativeSize();
}

// Pays first, then hides the buy button, reveals the item and stores the next offer.
void BKeAwardResultScene::OnDialogConfirmPurchaseButtonClick() {
  const int k = currentPurchaseType;
  const int price = GetPurchaseItemNeedBKeValueByType(k);
  // Checked again: the total may have changed while the question was up.
  if (k >= kItemCount || DataManager::GetBKeValue() < price) return;
  DataManager::ChangeBeKeValueBy(-price);
  WriteTotal();
  GameObject* item = buyItemObject.get();
  if (item)
    if (GameObject* b = item->find("BtnGM")) b->set_active(false);
  if (k < 4) {
    // Animator and finish listener are both ready before the egg is activated, so the break plays
    // from the start and its end is not missed.
    if (jiDanAnimator) jiDanAnimator->enabled = true;
    if (item)
      if (GameObject* egg = item->find("JiDan")) {
        if (auto* e = egg->get_component<FuHuaEggbreak>())
          e->onEggBreakAnimationFinish.add_listener([this] { OnAnimalEggBrokenAnimationDidFinished(); });
        egg->set_active(true);
      }
    // The pet is granted now and not when the egg has broken, so leaving during the animation does
    // not lose it.
    Global::AddAnimalToHasFuHuaAnimalList(GetAnimalTypeByBonusPurchaseItemType(k));
  } else {
    // Later items have no egg to wait for, so the introduction appears right away.
    DisplayIntroduceAnimated();
    if (k == static_cast<int>(BonusPurchaseItemType::FourAnimalsAtSameTime)) DataManager::SetHowManyAnimalCanUseAtSameTime(4);
  }
  // The saved offer moves on for the next visit. The item on screen stays the one just bought,
  // since buyItemObject is not looked up again. After the last item the type equals kItemCount,
  // which has no name, so nothing more is offered.
  DataManager::SetCurrentBonusPurchaseItemType(k + 1);
  currentPurchaseType = k + 1;
}

// Second half of an egg purchase: the pet appears when the shell has broken, and its introduction
// follows.
void BKeAwardResultScene::OnAnimalEggBrokenAnimationDidFinished() {
  if (GameObject* item = buyItemObject.get())
    if (GameObject* a = item->find("Animal")) a->set_active(true);
  DisplayIntroduceAnimated();
}

void BKeAwardResultScene::DisplayIntroduceAnimated() {
  GameObject* item = buyItemObject.get();
  if (!item) return;
  if (GameObject* before = item->find("BeforeBuyIntro")) before->set_active(false);
  if (GameObject* intro = item->find("Introduce")) {
    if (auto* img = intro->get_component<platform::Image>()) {
      // Made transparent before it is activated, otherwise it would show at full strength until
      // the delayed fade begins.
      img->set_alpha(0);
      intro->set_active(true);
      platform::Tweens::fade(*img, 1, kIntroFadeSeconds).set_delay(kIntroFadeDelay);
    } else {
      // Without an image there is nothing to fade, so the introduction is shown at once.
      intro->set_active(true);
    }
  }
}

// Picks the next scene by the same from type as on_start. What the next scene needs is saved
// before load_scene is called.
void BKeAwardResultScene::OnBtnContinueClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  const int from = sceneData ? static_cast<int>(sceneData->fromType) : -1;
  switch (from) {
    case 0:
      // Matches the state that ResetRiskPlayingLevelData stored at the start: the boss level is
      // played directly, other levels go by way of the choice of pets.
      if (DataManager::GetRiskPlayingLevelDataObject().riskLevelType == LevelType::LVBoss) {
        platform::SceneManager::load_scene("BossLevel");
      } else {
        DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::Risk);
        platform::SceneManager::load_scene("AnimalFuHuaAndXuanZeScene");
      }
      break;
    case 1: {
      // The adventure starts over from level 1 after the credits. Clearing the result string here
      // is what ends the repeated showing of the boss result.
      RiskPlayingLevelDataObject r = DataManager::GetRiskPlayingLevelDataObject();
      r.playingSceneType = PlayingSceneType::ChooseAnimals;
      r.riskLevelType = LevelType::LV1;
      r.bonusResultSceneDataString = "";
      DataManager::KeepRiskPlayingLevelDataObject(r);
      platform::SceneManager::load_scene("EndingCurtainCallScene");
      break;
    }
    case 3: break;  // hidden: a challenge result goes on through its story
    default:
      // A time result, and a scene opened with no result to show, go back to the menu.
      platform::SceneManager::load_scene("MainScene");
      break;
  }
}

// Changes no saved data, so a boss result left this way is still stored and can be shown again.
void BKeAwardResultScene::OnBtnReturnToMainMenuClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  platform::SceneManager::load_scene("MainScene");
}

void BKeAwardResultScene::OnBtnClickForStoryTimePress() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // Stored before the scene change, because this object cannot hand the value over once the story
  // scene has loaded.
  DataManager::SetEnterStorySceneNeedUnlockRandomIndex(1);
  platform::SceneManager::load_scene("StroiesScene");
}

void BKeAwardResultScene::OnBtnStoreClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (theStore) theStore->Display(false, false);
}

void BKeAwardResultScene::describe(platform::DumpFields& out) const {
  // -1 means that no result was read, the same value the switches use.
  out.add("fromType", sceneData ? static_cast<int>(sceneData->fromType) : -1);
  out.add("offered", currentPurchaseType);
}
