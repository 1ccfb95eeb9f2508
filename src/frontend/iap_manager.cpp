/*
 * Starts the purchase service and turns its reports into stored shells and the removal of ads.
 * on_start fills in the product ids before InitializePurchasing hands them over, and OnInitialized
 * then stores the two handles that buying, price lookup and restoring depend on, so each of those
 * asks IsInitialized first. A request to buy returns nothing itself: its outcome comes later
 * through ProcessPurchase or OnPurchaseFailed, or through ReportRefusal when it is turned down
 * here. The first instance survives scene changes and later ones destroy themselves.
 */
#include "frontend/iap_manager.hpp"

#include <vector>

#include "foundation/data_manager.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/platform.hpp"
#include "platform/services/services.hpp"

namespace {

// In the order of the packs, smallest first; on_start reads them by index, so a new pack must keep
// the two in step.
constexpr const char* kDefaultPrices[] = {"$0.99", "$1.99", "$4.99", "$6.99", "$10.99"};
constexpr const char* kDefaultRemoveAdsPrice = "$0.99";

platform::PurchaseService& Purchases() { return platform::Services::current().purchases(); }

// Stores the right first and then takes down a banner that may already be on screen, so that the
// change shows at once.
void RemoveAdsForGood() {
  DataManager::KeepRemovedADData();
  GAdMobManager::HideBannerIfAny();
}

}  // namespace

int IAPManager::ShellsOf(IAPItemType type) {
  switch (type) {
    case IAPItemType::GM2WBKe: return 20000;
    case IAPItemType::GM5WBKe: return 50000;
    case IAPItemType::GM15WBKe: return 150000;
    case IAPItemType::GM35WBKe: return 350000;
    case IAPItemType::GM88WBKe: return 880000;
  }
  return 0;
}

// The first instance claims the slot, is kept across scene loads and counts one start of the game.
// A copy met in a scene loaded later destroys its own object and returns before the count, so
// coming back to a scene does not count as another start.
void IAPManager::on_created() {
  if (instance) {
    if (IsDuplicate()) game_object().engine().destroy(&game_object());
    return;
  }
  instance = this;
  game_object().engine().dont_destroy_on_load(game_object());
  DataManager::SetStartupTimes(DataManager::GetStartupTimes() + 1);
}

void IAPManager::on_start() {
  // A copy on its way out must not start the purchase service a second time.
  if (IsDuplicate()) return;
  const platform::RuntimePlatform running = platform::Platform::current();
  const platform::ProductIds& ids = platform::Services::current().settings().products_for(running);
  gm2wBKeIDString = ids.gm2w_bke;
  gm5wBKeIDString = ids.gm5w_bke;
  gm15wBKeIDString = ids.gm15w_bke;
  gm35wBKeIDString = ids.gm35w_bke;
  gm88wBKeIDString = ids.gm88w_bke;
  gmRemoveAdsIDString = ids.remove_ads;
  // These texts stand in until OnInitialized replaces them with the store's own. On iPhone the
  // price texts stay as they are until the store reports.
  if (running != platform::RuntimePlatform::IPhonePlayer) {
    localPriceOf2WBKe = kDefaultPrices[0];
    localPriceOf5WBKe = kDefaultPrices[1];
    localPriceOf15WBKe = kDefaultPrices[2];
    localPriceOf35WBKe = kDefaultPrices[3];
    localPriceOf88WBKe = kDefaultPrices[4];
    localPriceOfRemoveAds = kDefaultRemoveAdsPrice;
  }
  // Comes after the ids are set, because InitializePurchasing builds the product list from them.
  if (!m_StoreController) InitializePurchasing();
}

bool IAPManager::IsInitialized() const {
  if (!m_StoreController || !m_StoreExtensionProvider) return false;
  // The handles belong to the service in use; a replaced service is not initialised for us.
  platform::PurchaseService& service = Purchases();
  // The cast brings both sides to the same base type before the addresses are compared.
  return static_cast<platform::StoreController*>(&service) == m_StoreController && service.initialized();
}

bool IAPManager::IsSandbox() const { return Purchases().sandbox(); }

void IAPManager::InitializePurchasing() {
  if (IsInitialized()) return;
  using platform::ProductType;
  std::vector<platform::ProductDefinition> products{
      {gm2wBKeIDString, ProductType::Consumable},  {gm5wBKeIDString, ProductType::Consumable},
      {gm15wBKeIDString, ProductType::Consumable}, {gm35wBKeIDString, ProductType::Consumable},
      {gm88wBKeIDString, ProductType::Consumable},
      // A lasting right, so that a restore brings it back.
      {gmRemoveAdsIDString, ProductType::NonConsumable},
  };
  Purchases().initialize(*this, std::move(products), platform::Ref<platform::Object>(this));
}

std::string IAPManager::GetProducePriceFromStore(const std::string& productId) const {
  // An empty string means that no price is known, whether the service is not ready or the id is
  // not found; callers must keep their own text then.
  if (!IsInitialized()) return {};
  const platform::Product* p = m_StoreController->product_with_id(productId);
  return p ? p->localized_price_string : std::string();
}

void IAPManager::OnInitialized(platform::StoreController& controller, platform::StoreExtensions& extensions) {
  // Both handles are stored before any price is read, since GetProducePriceFromStore returns an
  // empty string while either is null.
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
  auto take = [this](const std::string& id, std::string& price) {
    std::string local = GetProducePriceFromStore(id);
    // An empty price or exactly "$0.01" is ignored and the text already there stays. For example,
    // "$1.99" is kept when the store reports "$0.01", but replaced when it reports "€2,29".
    if (!local.empty() && local != "$0.01") price = local;
  };
  take(gm2wBKeIDString, localPriceOf2WBKe);
  take(gm5wBKeIDString, localPriceOf5WBKe);
  take(gm15wBKeIDString, localPriceOf15WBKe);
  take(gm35wBKeIDString, localPriceOf35WBKe);
  take(gm88wBKeIDString, localPriceOf88WBKe);
  take(gmRemoveAdsIDString, localPriceOfRemoveAds);
}

void IAPManager::OnInitializeFailed(platform::InitializationFailure error, const std::optional<std::string>& message) {
  platform::Log::warn("OnInitializeFailed InitializationFailureReason:" + std::string(platform::to_string(error)) +
                      (message ? " " + *message : std::string()));
}

// ---------------------------------------------------------------- buying

void IAPManager::BuyBKe(IAPItemType type) {
  switch (type) {
    case IAPItemType::GM2WBKe: BuyProductID(gm2wBKeIDString); break;
    case IAPItemType::GM5WBKe: BuyProductID(gm5wBKeIDString); break;
    case IAPItemType::GM15WBKe: BuyProductID(gm15wBKeIDString); break;
    case IAPItemType::GM35WBKe: BuyProductID(gm35wBKeIDString); break;
    case IAPItemType::GM88WBKe: BuyProductID(gm88wBKeIDString); break;
  }
}

void IAPManager::BuyRemoveAds() { BuyProductID(gmRemoveAdsIDString); }

// Both refusals go through ReportRefusal, so the caller hears of them the same way as of a failure
// in the service. Once initiate_purchase is called, the result arrives through the listener
// methods.
void IAPManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    platform::Log::warn("BuyProductID FAIL. Not initialized.");
    ReportRefusal();
    return;
  }
  const platform::Product* product = m_StoreController->product_with_id(productId);
  if (!product || !product->available_to_purchase) {
    platform::Log::warn("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    ReportRefusal();
    return;
  }
  platform::Log::info("Purchasing product asychronously: '" + product->id + "'");
  m_StoreController->initiate_purchase(product->id);
}

// A refusal before the service is reached would otherwise leave the store waiting for good.
void IAPManager::ReportRefusal() {
  platform::Ref<IAPManager> self(this);
  // The lambda holds a Ref rather than a bare pointer, since the manager may be gone by the time
  // it runs. Both slots are told because a refusal does not carry which kind of purchase was asked
  // for.
  game_object().engine().post(
      [self] {
        if (!self) return;
        // The slot is copied before the call, so a handler that clears or replaces the slots does
        // not destroy the function it is running in. The result methods below do the same.
        if (auto f = self->purchaseBKeDidFailed) f(kPurchaseFailText);
        if (auto f = self->purchaseRemoveAdsDidFailAction) f(kRemoveAdsFailText);
      },
      platform::Ref<platform::Object>(this));
}

void IAPManager::RestorePurchases(std::function<void(bool ok)> done) {
  if (!IsInitialized()) {
    platform::Log::warn("RestorePurchases FAIL. Not initialized.");
    platform::Ref<IAPManager> self(this);
    // The answer is posted rather than given inside this call, so `done` does not run before the
    // caller has finished its own setup. A null `done` is allowed.
    game_object().engine().post([done] { if (done) done(false); }, platform::Ref<platform::Object>(this));
    return;
  }
  m_StoreExtensionProvider->restore_transactions(std::move(done));
}

// Stops the reports only: ProcessPurchase credits before it looks at a slot and skips an empty
// one.
void IAPManager::ClearPurchaseSlots() {
  purchaseBKeDidSucceed = nullptr;
  purchaseBKeDidFailed = nullptr;
  purchaseRemoveAdsDidSucceedAction = nullptr;
  purchaseRemoveAdsDidFailAction = nullptr;
}

// ---------------------------------------------------------------- results

platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::Product& product) {
  const std::string& id = product.id;
  // A store may hand the same purchase over again; it is credited once.
  if (!product.transaction_id.empty() && !creditedTransactions_.insert(product.transaction_id).second) {
    // Complete is returned here too, as the purchase has been dealt with. A purchase without a
    // transaction id cannot be recognised as a repeat and goes on to be credited.
    platform::Log::info("ProcessPurchase: transaction " + product.transaction_id + " was credited already");
    return platform::PurchaseProcessingResult::Complete;
  }
  const std::pair<const std::string*, IAPItemType> packs[] = {
      {&gm2wBKeIDString, IAPItemType::GM2WBKe},   {&gm5wBKeIDString, IAPItemType::GM5WBKe},
      {&gm15wBKeIDString, IAPItemType::GM15WBKe}, {&gm35wBKeIDString, IAPItemType::GM35WBKe},
      {&gm88wBKeIDString, IAPItemType::GM88WBKe},
  };
  for (const auto& [packId, type] : packs) {
    // The test for an empty id matters because a pack id that was never configured is empty as
    // well, and the two would match.
    if (id.empty() || id != *packId) continue;
    // Credited before the slot is called, so a handler that reads the total finds the pack in it.
    // The GM5WBKe pack, for example, adds 50000 shells and then removes ads as well.
    DataManager::ChangeBeKeValueBy(ShellsOf(type));
    if (RemovesAds(type)) RemoveAdsForGood();
    if (auto f = purchaseBKeDidSucceed) f(type);
    return platform::PurchaseProcessingResult::Complete;
  }
  // Reached by a new purchase and by a restored one alike; no shells are added.
  if (!id.empty() && id == gmRemoveAdsIDString) {
    RemoveAdsForGood();
    if (auto f = purchaseRemoveAdsDidSucceedAction) f();
    return platform::PurchaseProcessingResult::Complete;
  }
  platform::Log::warn("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
  if (auto f = purchaseBKeDidFailed) f(kUnrecognizedText);
  if (auto f = purchaseRemoveAdsDidFailAction) f(kUnrecognizedText);
  return platform::PurchaseProcessingResult::Complete;
}

// Nothing is credited or taken back here. Both slots are told whatever the product was, each with
// its own text.
void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
  platform::Log::warn("OnPurchaseFailed: FAIL. Product: '" + product.id +
                      "', PurchaseFailureReason: " + std::string(platform::to_string(reason)));
  if (auto f = purchaseBKeDidFailed) f(kPurchaseFailText);
  if (auto f = purchaseRemoveAdsDidFailAction) f(kRemoveAdsFailText);
}
