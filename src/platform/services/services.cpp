#include "platform/services/services.hpp"

#include <chrono>
#include <stdexcept>

#include "platform/services/desktop_ad_service.hpp"
#include "platform/services/desktop_purchase_service.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/http_connectivity_probe.hpp"
#include "platform/services/scripted_ad_service.hpp"
#include "platform/services/scripted_connectivity_probe.hpp"
#include "platform/services/scripted_purchase_service.hpp"

namespace platform {

Services::Services(Engine& engine) : engine_(engine) {}

// The probe goes first: its worker threads are joined before the rest is torn down.
Services::~Services() {
  probe_.reset();
  purchases_.reset();
  ads_.reset();
}

Services& Services::of(Engine& engine) {
  Services* s = engine.system<Services>();
  if (!s) throw std::logic_error("the engine has no services installed");
  return *s;
}

Services& Services::current() { return of(Engine::current()); }

// Made on first use, not in the constructor: the engine is still being built then.
AdService& Services::ads() {
  if (!ads_) ads_ = std::make_unique<ScriptedAdService>(engine_);
  return *ads_;
}

PurchaseService& Services::purchases() {
  if (!purchases_) purchases_ = std::make_unique<ScriptedPurchaseService>(engine_);
  return *purchases_;
}

ConnectivityProbe& Services::probe() {
  if (!probe_) probe_ = std::make_unique<ScriptedConnectivityProbe>(engine_);
  return *probe_;
}

void Services::use_desktop(Settings settings) {
  settings_ = std::move(settings);
  settings_.apply_platform_claim();
  use_ads<DesktopAdService>();
  use_purchases<DesktopPurchaseService>();
  use_probe<HttpConnectivityProbe>(settings_.probe_url, std::chrono::milliseconds(settings_.probe_timeout_ms));
}

}  // namespace platform
