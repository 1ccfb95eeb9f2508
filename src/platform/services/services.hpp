#pragma once
// The outside services of one engine and the settings they were made from: the ad service, the
// purchase service and the connectivity probe. A fresh engine has the scripted doubles (offline,
// deterministic: every ad fills, every purchase succeeds, the probe answers connected); the
// desktop game calls use_desktop() with the loaded settings.
#include <memory>
#include <utility>

#include "platform/services/ad_service.hpp"
#include "platform/services/connectivity_probe.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/services/purchase_service.hpp"
#include "platform/storage/settings.hpp"

namespace platform {

class Engine;

class Services : public EngineSystem {
 public:
  explicit Services(Engine& engine);
  ~Services() override;

  // The services of that engine (or of the current one).
  static Services& of(Engine& engine);
  static Services& current();

  const Settings& settings() const { return settings_; }
  void set_settings(Settings settings) { settings_ = std::move(settings); }

  AdService& ads();
  PurchaseService& purchases();
  ConnectivityProbe& probe();

  // Replace one service; T is made with this engine first, then the arguments.
  template <class T, class... Args>
  T& use_ads(Args&&... args) {
    return install_as<T>(ads_, std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  T& use_purchases(Args&&... args) {
    return install_as<T>(purchases_, std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  T& use_probe(Args&&... args) {
    return install_as<T>(probe_, std::forward<Args>(args)...);
  }

  // The desktop game: the ad and purchase stand-ins, the real probe at the settings' address
  // with their time-out, and the settings' platform claim.
  void use_desktop(Settings settings);

  // From the window backend.
  void on_app_foreground() { ads().on_app_foreground(); }
  void on_app_background() { ads().on_app_background(); }

 private:
  template <class T, class Base, class... Args>
  T& install_as(std::unique_ptr<Base>& slot, Args&&... args) {
    auto made = std::make_unique<T>(engine_, std::forward<Args>(args)...);
    T& ref = *made;
    slot = std::move(made);
    return ref;
  }
  Engine& engine_;
  Settings settings_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<PurchaseService> purchases_;
  std::unique_ptr<ConnectivityProbe> probe_;
};

}  // namespace platform
