/*
 * Runs each purchase through a modal dialog and hands its answer to the base class, as a completed
 * purchase or as a failure with UserCancelled. Initialisation finishes at once with the configured
 * prices.
 */
#include "platform/services/desktop_purchase_service.hpp"

#include "platform/services/desktop_purchase_dialog.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/service_overlay.hpp"

namespace platform {

DesktopPurchaseService::DesktopPurchaseService(Engine& engine, std::map<std::string, std::string> prices)
    : PurchaseService(engine), prices_(std::move(prices)) {}

DesktopPurchaseService::~DesktopPurchaseService() {
  if (auto* d = static_cast<DesktopPurchaseDialog*>(dialog_.get())) engine_.destroy(&d->game_object());
}

DesktopPurchaseDialog* DesktopPurchaseService::dialog() const {
  // An answered dialog may linger until the engine removes it, so it no longer counts.
  for (DesktopPurchaseDialog* d : engine_.find_objects_of_type<DesktopPurchaseDialog>())
    if (!d->answered() && !d->game_object().destroying()) return d;
  return nullptr;
}

void DesktopPurchaseService::begin_initialize() { finish_initialize(prices_); }

void DesktopPurchaseService::begin_purchase(const Product& product) {
  GameObject& go = engine_.create_object("PurchaseStandIn");
  engine_.dont_destroy_on_load(go);
  go.set_tag("Button");  // a modal backdrop: a press on it must not reach the tank
  go.add_component<ServiceOverlay>().sorting_order = dialog_sorting_order;
  auto& dialog = go.add_component<DesktopPurchaseDialog>();
  // An open dialog answers false when it is torn down, which can happen after the destructor has
  // asked for it. alive_ dies with the service, so an expired pointer tells the lambda not to
  // touch this.
  std::weak_ptr<bool> alive = alive_;
  std::string id = product.id;
  dialog.setup(product.id, product.localized_price_string, [this, alive, id](bool buy) {
    if (!alive.lock()) return;  // the service went first
    if (buy)
      complete_purchase(id);
    else
      fail_purchase(id, PurchaseFailureReason::UserCancelled);
  });
  dialog_ = &dialog;
}

}  // namespace platform
