#pragma once
// The desktop has no app store, so purchases run in a sandbox: initialisation always succeeds,
// prices are the ones this service was given (none by default, so the game keeps its own
// texts), and each purchase asks the player with DesktopPurchaseDialog, which charges nothing.
#include <map>
#include <string>

#include "platform/services/purchase_service.hpp"

namespace platform {

class DesktopPurchaseDialog;

class DesktopPurchaseService : public PurchaseService {
 public:
  static constexpr int dialog_sorting_order = 300;

  explicit DesktopPurchaseService(Engine& engine, std::map<std::string, std::string> prices = {});
  ~DesktopPurchaseService() override;

  bool sandbox() const override { return true; }
  // The confirmation on screen, if any.
  DesktopPurchaseDialog* dialog() const;

 protected:
  void begin_initialize() override;
  void begin_purchase(const Product& product) override;
  std::string transaction_prefix() const override { return "sandbox"; }

 private:
  std::map<std::string, std::string> prices_;
  Ref<Object> dialog_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
