#pragma once
// The game's one wrapper around the in-app purchase service: the five shell packs and the
// removal of ads, their price texts, purchases and their results.
//
// The wrapper itself credits what the service reports delivered, once per transaction: the
// pack's shells to the current profile, the removal of ads to the device. The result slots only
// tell the store that is waiting, so a purchase that arrives with no store open (closed early, or
// handed over at start-up) is not lost, and a store credits the pack delivered, not the row that
// was pressed.
#include <functional>
#include <set>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/services/purchase_listener.hpp"

namespace platform {
class StoreController;
class StoreExtensions;
}  // namespace platform

enum class IAPItemType : int { GM2WBKe = 0, GM5WBKe = 1, GM15WBKe = 2, GM35WBKe = 3, GM88WBKe = 4 };

class IAPManager : public platform::Behaviour, public platform::PurchaseListener {
 public:
  static inline platform::Ref<IAPManager> instance;
  static IAPManager* Get() { return instance.get(); }

  platform::StoreController* m_StoreController = nullptr;
  platform::StoreExtensions* m_StoreExtensionProvider = nullptr;
  std::string gm2wBKeIDString;
  std::string gm5wBKeIDString;
  std::string gm15wBKeIDString;
  std::string gm35wBKeIDString;
  std::string gm88wBKeIDString;
  std::string gmRemoveAdsIDString;
  std::string localPriceOfRemoveAds;
  std::string localPriceOf2WBKe;
  std::string localPriceOf5WBKe;
  std::string localPriceOf15WBKe;
  std::string localPriceOf35WBKe;
  std::string localPriceOf88WBKe;
  std::function<void(IAPItemType)> purchaseBKeDidSucceed;
  std::function<void(const std::string&)> purchaseBKeDidFailed;
  std::function<void()> purchaseRemoveAdsDidSucceedAction;
  std::function<void(const std::string&)> purchaseRemoveAdsDidFailAction;

  static constexpr const char* kPurchaseFailText = "Purchase Fail!!";
  static constexpr const char* kRemoveAdsFailText = "Purchase Fail!! Try Later!";
  static constexpr const char* kUnrecognizedText = "ProcessPurchase: FAIL. Unrecognized product";

  // The shells a pack credits; 0 for a value that is no pack.
  static int ShellsOf(IAPItemType type);
  // Whether the pack also removes ads.
  static bool RemovesAds(IAPItemType type) { return type == IAPItemType::GM5WBKe; }

  void BuyBKe(IAPItemType type);
  void BuyRemoveAds();
  void BuyProductID(const std::string& productId);
  bool IsInitialized() const;
  std::string GetProducePriceFromStore(const std::string& productId) const;
  void InitializePurchasing();
  // Earlier purchases of the removal of ads come back through ProcessPurchase; done(ok) after.
  void RestorePurchases(std::function<void(bool ok)> done);
  // Purchases here cost nothing (the desktop sandbox, the test doubles).
  bool IsSandbox() const;
  void ClearPurchaseSlots();

  // The listener, under the wrapper's own names.
  void OnInitialized(platform::StoreController& controller, platform::StoreExtensions& extensions);
  void OnInitializeFailed(platform::InitializationFailure error, const std::optional<std::string>& message);
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product);
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason);

  void on_initialized(platform::StoreController& c, platform::StoreExtensions& e) override { OnInitialized(c, e); }
  void on_initialize_failed(platform::InitializationFailure f, std::optional<std::string> m) override {
    OnInitializeFailed(f, m);
  }
  platform::PurchaseProcessingResult process_purchase(const platform::Product& p) override { return ProcessPurchase(p); }
  void on_purchase_failed(const platform::Product& p, platform::PurchaseFailureReason r) override {
    OnPurchaseFailed(p, r);
  }

 protected:
  void on_created() override;
  void on_start() override;

 private:
  bool IsDuplicate() const { return instance.get() != this; }
  // Both failure slots, on a later frame: the store sets them right after asking to buy.
  void ReportRefusal();
  std::set<std::string> creditedTransactions_;
};
