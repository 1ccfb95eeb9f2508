/*
 * Keeps the list of app-state subscribers and turns a foreground or background change into one
 * engine post per subscriber. The queued call carries the subscription's id, not its handler, and
 * looks the id up again when it runs, so the list may change in between.
 */
#include "platform/services/ad_service.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"

namespace platform {

AdService::AdService(Engine& engine) : engine_(engine) {}

int AdService::subscribe_app_state(AppStateHandler handler, Ref<Object> owner) {
  int id = subscriptions_->next_id++;
  subscriptions_->list.push_back({id, std::move(handler), owner});
  return id;
}

void AdService::unsubscribe_app_state(int id) {
  std::erase_if(subscriptions_->list, [id](const Subscription& s) { return s.id == id; });
}

int AdService::app_state_subscribers() const { return static_cast<int>(subscriptions_->list.size()); }

void AdService::notify(AppState state) {
  std::weak_ptr<Subscriptions> weak = subscriptions_;
  for (const Subscription& s : subscriptions_->list) {
    int id = s.id;
    engine_.post([weak, id, state] {
      auto subs = weak.lock();
      if (!subs) return;
      auto it = std::find_if(subs->list.begin(), subs->list.end(), [id](const Subscription& x) { return x.id == id; });
      if (it == subs->list.end()) return;
      // Copied first: a handler that unsubscribes itself erases its own list entry, which would
      // destroy the function while it is still running.
      AppStateHandler handler = it->handler;
      if (handler) handler(state);
    }, s.owner);
  }
}

}  // namespace platform
