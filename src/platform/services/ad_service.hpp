#pragma once
// The outside ad service as the game's ad wrapper sees it: initialisation, banners at a point or
// an edge, full-screen ads (interstitial, rewarded video, app-open) loaded and shown, and the
// app's foreground and background notifications.
//
// Every answer (initialised, loaded or failed, an ad's events, app-state changes) reaches its
// owner on a later frame through Engine::post: never inside the call that caused it, never once
// the owner is destroyed. So a caller may fill its callback slots right after asking.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_types.hpp"
#include "platform/services/banner_ad.hpp"
#include "platform/services/full_screen_ad.hpp"
#include "platform/core/object.hpp"

namespace platform {

class Engine;

class AdService {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
  using AppStateHandler = std::function<void(AppState)>;

  explicit AdService(Engine& engine);
  virtual ~AdService() = default;
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  virtual void initialize(std::function<void()> done, Ref<Object> owner) = 0;
  // A standard-size banner; nothing shows until load().
  virtual std::shared_ptr<BannerAd> create_banner(const std::string& unit_id, BannerPlacement placement,
                                                  Ref<Object> owner) = 0;
  std::shared_ptr<BannerAd> create_banner(const std::string& unit_id, Vec2 point, Ref<Object> owner) {
    return create_banner(unit_id, BannerPlacement::at(point), owner);
  }
  std::shared_ptr<BannerAd> create_banner(const std::string& unit_id, BannerEdge edge, Ref<Object> owner) {
    return create_banner(unit_id, BannerPlacement::at(edge), owner);
  }
  // One load with an empty request: done gets the ad, or no ad and the error.
  virtual void load(AdKind kind, const std::string& unit_id, LoadCallback done, Ref<Object> owner) = 0;
  // The service's own debugging screen; done gets its error, if any.
  virtual void open_inspector(std::function<void(std::optional<AdError>)> done, Ref<Object> owner) = 0;

  // App-state notifications; the id unsubscribes. A notification already queued for a
  // subscription that is then removed is dropped.
  int subscribe_app_state(AppStateHandler handler, Ref<Object> owner);
  void unsubscribe_app_state(int id);
  int app_state_subscribers() const;

  // Called by the window backend when the app comes back or goes away.
  void on_app_foreground() { notify(AppState::Foreground); }
  void on_app_background() { notify(AppState::Background); }

 protected:
  Engine& engine_;

 private:
  struct Subscription {
    int id;
    AppStateHandler handler;
    Ref<Object> owner;
  };
  struct Subscriptions {
    int next_id = 1;
    std::vector<Subscription> list;
  };
  void notify(AppState state);
  // Shared with queued notifications, which must not outlive the service's own list.
  std::shared_ptr<Subscriptions> subscriptions_ = std::make_shared<Subscriptions>();
};

}  // namespace platform
