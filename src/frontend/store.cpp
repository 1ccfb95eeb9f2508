/*
 * Binds the dialog's parts by path, shows them with current totals and prices, and turns presses
 * into purchases. A purchase raises the loading overlay, puts callbacks into the slots of the
 * shared IAPManager and then starts the buy; the callback takes the overlay down, refreshes what
 * changed and opens the result dialog. Display remembers whether it stopped the game clock, and
 * closing depends on that to decide whether to start it again.
 */
#include "frontend/store.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "frontend/iap_manager.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace {

// Gives null when the path leads to no object, so the parts bound through it have to be tested
// before use.
template <class T>
T* component_at(const platform::GameObject& root, const std::string& path) {
  platform::GameObject* go = root.find(path);
  return go ? go->get_component<T>() : nullptr;
}

void set_shown(platform::GameObject* go, bool shown) {
  if (go) go->set_active(shown);
}

constexpr const char* kSucceedTitle = "Succeed";
constexpr const char* kFailTitle = "FAIL";

}  // namespace

void Store::on_created() { Bind(); }

void Store::Bind() {
  // A second pass would add each listener again, and one press would then start two purchases.
  if (bound_) return;
  bound_ = true;
  const platform::GameObject& root = game_object();
  storeContentObject = root.find("Content");
  // Keeps the position set in the scene, which Display puts back after a showing that lowered the
  // content.
  if (auto* rt = storeContentObject ? storeContentObject->get_component<platform::RectTransform>() : nullptr)
    contentPosition_ = rt->anchored_position();
  const std::string items = kItemsPath;
  platform::Ref<Store> self(this);
  // The listener tests self before it hands the store to fn; the button returned is null when the
  // path has none.
  auto bind = [&](const std::string& path, std::function<void(Store&)> fn) -> platform::Button* {
    auto* b = component_at<platform::Button>(root, path);
    if (b) b->on_click.add_listener([self, fn] { if (self) fn(*self); });
    return b;
  };
  bind("Content/BtnClose", [](Store& s) { s.OnBtnCloseClick(); });
  bind("Content/BtnRestore", [](Store& s) { s.OnBtnRestoreClick(); });
  btnGMRemoveAds = bind(items + "RemoveAds/BtnPrice", [](Store& s) { s.OnRemoveAdsBtnClick(); });
  // The two arrays run in parallel: index i belongs to the object "Item" + (i + 1) and to row i +
  // 1 in OnItemClick, so index 2 is Item3 and the 15W price. Changing the order of one array alone
  // would put prices on the wrong packs.
  platform::Ref<platform::Button>* rows[] = {&item1Btn, &item2Btn, &item3Btn, &item4Btn, &item5Btn};
  platform::Ref<platform::Text>* prices[] = {&priceOfGM2WBkeText, &priceOfGM5WBkeText, &priceOfGM15WBkeText,
                                             &priceOfGM35WBkeText, &priceOfGM88WBkeText};
  for (int i = 0; i < 5; ++i) {
    const std::string row = items + "Item" + std::to_string(i + 1);
    *rows[i] = bind(row + "/BtnPrice", [i](Store& s) { s.OnItemClick(i + 1); });
    *prices[i] = component_at<platform::Text>(root, row + "/BtnPrice/txtPrice");
  }
  priceOfGMRemoveAdsText = component_at<platform::Text>(root, items + "RemoveAds/BtnPrice/txtPrice");
  removeAdsIconOnItem2 = root.find(items + "Item2/removeAds");
  andTextObjectOnItem2 = root.find(items + "Item2/andText");
  loadingObject = root.find("SubCanvas/LoadPanel");
  loadingAnimator = root.find("SubCanvas/LoadPanel/Loading");
  firstDot = component_at<platform::Image>(root, "SubCanvas/LoadPanel/Loading/firstDot");
  secondDot = component_at<platform::Image>(root, "SubCanvas/LoadPanel/Loading/secondDot");
  trirdDot = component_at<platform::Image>(root, "SubCanvas/LoadPanel/Loading/ThridDot");
  dialogPanel = component_at<DialogPanel>(root, "SubCanvas/DialogPanel");
  if (dialogPanel) dialogPanel->isDisplayByImage = false;
  totalBKeValueText = component_at<platform::Text>(root, "Content/BeKeTotalValue/Text");
  if (platform::GameObject* note = root.find("Content/SandboxNote")) {
    // Without a manager the note is hidden, just as it is outside the sandbox.
    IAPManager* iap = IAPManager::Get();
    note->set_active(iap && iap->IsSandbox());
  }
  RefreshTotal();
  if (DataManager::IsRemovedAD()) HideRemoveAdsItemAndIcon();
}

bool Store::IsOpen() const { return game_object().active_self(); }

void Store::RefreshTotal() {
  if (totalBKeValueText) totalBKeValueText->set_text(std::to_string(DataManager::GetBKeValue()));
}

void Store::Display(bool notSetTimeScale, bool isPosNeedDown) {
  isRewardADSucceed = false;
  // Kept for OnBtnCloseClick, which restarts the clock only if this showing stopped it.
  isNotSetTimeScale = notSetTimeScale;
  if (!notSetTimeScale) platform::Time::set_time_scale(0);
  game_object().set_active(true);  // binds the parts the first time
  // Has to come after the activation: before the first one storeContentObject is not bound, and
  // both the placing and the pop-in would be skipped.
  if (platform::GameObject* content = storeContentObject.get()) {
    if (auto* rt = content->get_component<platform::RectTransform>()) {
      // Lowered under the revive panel's title; in place otherwise.
      rt->set_anchored_position(isPosNeedDown ? platform::Vec2{contentPosition_.x, kLoweredY} : contentPosition_);
    }
    platform::Transform& t = content->transform();
    platform::Tweens::kill_all(t);
    t.set_local_scale({kPopInFromScale, kPopInFromScale, kPopInFromScale});
    // Runs on real time, since the clock may have been stopped a few lines above.
    platform::Tweens::scale(t, 1.f, kPopInSeconds).set_ease(platform::Ease::OutBack).set_update(true);
  }
  // Takes down an overlay left from a purchase that was still waiting when the store was closed.
  HideLoading();
  // Shells may have changed since the last showing (a video reward, the shell shop).
  RefreshTotal();
  if (DataManager::IsRemovedAD()) HideRemoveAdsItemAndIcon();
  if (IAPManager* iap = IAPManager::Get()) {
    // Pairs each label with the manager's price text, read anew at each showing; without a manager
    // the labels keep the text they have.
    const std::pair<platform::Ref<platform::Text>*, const std::string*> labels[] = {
        {&priceOfGMRemoveAdsText, &iap->localPriceOfRemoveAds}, {&priceOfGM2WBkeText, &iap->localPriceOf2WBKe},
        {&priceOfGM5WBkeText, &iap->localPriceOf5WBKe},         {&priceOfGM15WBkeText, &iap->localPriceOf15WBKe},
        {&priceOfGM35WBkeText, &iap->localPriceOf35WBKe},       {&priceOfGM88WBkeText, &iap->localPriceOf88WBKe},
    };
    for (const auto& [label, price] : labels)
      if (platform::Text* t = label->get()) t->set_text(*price);
  }
}

// ---------------------------------------------------------------- buying

void Store::OnItemClick(int row) {
  if (row < 1 || row > 5) return;
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  ShowLoading();
  IAPManager* iap = IAPManager::Get();
  if (!iap) {
    // Goes through the failure path so that the overlay raised just above comes down again.
    OnPurchaseFailed(IAPManager::kPurchaseFailText);
    return;
  }
  platform::Ref<Store> self(this);
  // Both slots are filled before BuyBKe runs, so an answer that arrives during the call already
  // finds them. Each press replaces the callbacks of the one before.
  iap->purchaseBKeDidFailed = [self](const std::string& error) {
    if (self) self->OnPurchaseFailed(error);
  };
  iap->purchaseBKeDidSucceed = [self](IAPItemType type) {
    if (self) self->OnPurchaseBKeSucceed(type);
  };
  // Rows count from 1 and the type values from 0, so row 3 asks for the type with value 2. This
  // needs the enum to start with the five packs in row order.
  iap->BuyBKe(static_cast<IAPItemType>(row - 1));
}

void Store::OnRemoveAdsBtnClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  ShowLoading();
  IAPManager* iap = IAPManager::Get();
  if (!iap) {
    OnPurchaseFailed(IAPManager::kRemoveAdsFailText);
    return;
  }
  platform::Ref<Store> self(this);
  iap->purchaseRemoveAdsDidFailAction = [self](const std::string& error) {
    if (self) self->OnPurchaseFailed(error);
  };
  iap->purchaseRemoveAdsDidSucceedAction = [self] {
    if (self) self->OnPurchaseRemoveAdsSucceed();
  };
  iap->BuyRemoveAds();
}

void Store::OnBtnRestoreClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  IAPManager* iap = IAPManager::Get();
  // Returns before the overlay is raised, because no answer would come to take it down.
  if (!iap) return;
  ShowLoading();
  // The restored right is credited by the wrapper; the answer below says what came back.
  iap->purchaseRemoveAdsDidSucceedAction = nullptr;
  // With both slots empty, callbacks left by an earlier remove-ads press cannot open a second
  // result dialog beside the one below.
  iap->purchaseRemoveAdsDidFailAction = nullptr;
  platform::Ref<Store> self(this);
  iap->RestorePurchases([self](bool ok) {
    if (!self) return;
    self->HideLoading();
    // The stored right decides before ok does: a profile without ads gets the success text even
    // when ok is false, and ok without the right means there was nothing to restore.
    if (DataManager::IsRemovedAD()) {
      self->HideRemoveAdsItemAndIcon();
      self->ShowResult(kSucceedTitle, "Remove Ads Restored!");
    } else {
      self->ShowResult(ok ? "RESTORE" : kFailTitle, ok ? "Nothing to restore." : IAPManager::kRemoveAdsFailText);
    }
  });
}

void Store::OnPurchaseBKeSucceed(IAPItemType type) {
  HideLoading();
  // Some types bring the ad removal along with the shells; the separate offer then has to go as
  // well.
  if (IAPManager::RemovesAds(type)) HideRemoveAdsItemAndIcon();
  RefreshTotal();
  ShowResult(kSucceedTitle, "Buy shells Succeed!!");
  // Calls a copy, so a handler that replaces or clears the slot does not destroy the function
  // while it runs; an empty slot is skipped.
  if (auto f = bkeValueChangeAction) f();
}

void Store::OnPurchaseRemoveAdsSucceed() {
  HideLoading();
  HideRemoveAdsItemAndIcon();
  ShowResult(kSucceedTitle, "Remove Ads Succeed!");
}

void Store::OnPurchaseFailed(const std::string& error) {
  HideLoading();
  ShowResult(kFailTitle, error);
}

void Store::ShowResult(const std::string& title, const std::string& detail) {
  DialogPanel* dialog = dialogPanel.get();
  // Without a dialog the result goes unshown, but the callers have already updated the store by
  // then.
  if (!dialog) return;
  dialog->isDisplayByImage = false;
  dialog->titleString = title;
  dialog->detailString = detail;
  // Its OK gives the clock back only if it was running: the store over a level, or the revive
  // panel under the store, keep it stopped.
  dialog->isAfterOkBtnClickSetTimeScaleToNormal = platform::Time::time_scale() != 0;
  dialog->Show(DialogBtnType::Ok);
}

// Hides the offer, the restore button and the second pack's ad-removal hints. No method here shows
// them again, so repeated calls change nothing.
void Store::HideRemoveAdsItemAndIcon() {
  set_shown(game_object().find(std::string(kItemsPath) + "RemoveAds"), false);
  set_shown(game_object().find("Content/BtnRestore"), false);
  set_shown(removeAdsIconOnItem2.get(), false);
  set_shown(andTextObjectOnItem2.get(), false);
}

// ---------------------------------------------------------------- waiting and closing

void Store::ShowLoading() {
  set_shown(loadingObject.get(), true);
  if (platform::Image* dot = firstDot.get()) {
    // Ends the run of an earlier wait, then the dot jumps to full alpha within 0.01 s and fades
    // out over 2 s, on real time.
    platform::Tweens::kill_all(*dot);
    dot->set_alpha(0);
    platform::Sequence s = platform::Tweens::sequence(dot);
    s.append(platform::Tweens::fade(*dot, 1, 0.01f)).append(platform::Tweens::fade(*dot, 0, 2));
    s.set_update(true);
  }
}

// Does not end the dot's sequence; the next ShowLoading does that.
void Store::HideLoading() { set_shown(loadingObject.get(), false); }

void Store::OnBtnCloseClick() {
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  game_object().set_active(false);
  // Sets the scale to 1, not to its value before Display, so a caller whose clock is already
  // stopped has to pass notSetTimeScale to keep it so.
  if (!isNotSetTimeScale) platform::Time::set_time_scale(1);
  // A result that comes later is still credited by the wrapper; this store no longer shows it.
  if (IAPManager* iap = IAPManager::Get()) iap->ClearPurchaseSlots();
}
