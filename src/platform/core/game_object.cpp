/*
 * Switches scene nodes on and off, attaches components and passes messages to behaviours. Each
 * node caches its effective active state, so set_active pushes a change down the subtree through
 * refresh_active, which reports every node that flips to the engine.
 */
#include "platform/core/game_object.hpp"

#include <atomic>

#include "platform/core/behaviour.hpp"
#include "platform/core/engine.hpp"

namespace platform {

std::uint32_t next_type_id() {
  static std::atomic<std::uint32_t> next{0};
  return ++next;
}

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::set_active(bool active) {
  if (active == active_self_) return;
  bool was = active_in_hierarchy_;
  active_self_ = active;
  refresh_active(was);
}

void GameObject::refresh_active(bool was_active) {
  GameObject* p = parent();
  bool now = active_self_ && (!p || p->active_in_hierarchy_);
  // A child with active_self_ false under a parent being switched on gets now = false with
  // was_active = false and stops here, leaving its subtree untouched.
  if (now == was_active && now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  // Parents hear first on the way up, children first on the way down, as a tree would unfold.
  if (now) engine_->on_activation_changed(*this, true);
  // A copy, so the loop stays valid if a callback changes the child list.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* c : kids) {
    GameObject& child = c->game_object();
    bool child_was = child.active_in_hierarchy_;
    child.refresh_active(child_was);
  }
  if (!now) engine_->on_activation_changed(*this, false);
}

GameObject* GameObject::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->game_object() : nullptr;
}

std::string GameObject::path() const {
  std::string out = name_;
  for (const GameObject* p = parent(); p; p = p->parent()) out = p->name_ + "/" + out;
  return out;
}

GameObject* GameObject::find(std::string_view relative_path) const {
  Transform* t = transform_.find(relative_path);
  return t ? &t->game_object() : nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // Dropped before on_attached, so a lookup made from there finds the new component, not a
  // remembered null.
  std::erase_if(lookups_, [](const Lookup& l) { return l.found == nullptr; });
  if (c.contact_hooks_) {
    contact_handlers_.push_back(c.behaviour_);
    contact_hooks_ |= c.contact_hooks_;
  }
  c.on_attached();
  engine_->on_component_added(*this, c);
}

void GameObject::send_message(std::string_view handler) {
  // Collected first because a handler that adds a component would invalidate iteration over
  // components_; a target freed meanwhile tests false and is skipped.
  std::vector<Ref<Behaviour>> targets;
  for (auto& c : components_)
    if (auto* b = c->as_behaviour()) targets.emplace_back(b);
  for (auto& b : targets)
    if (b) b->on_animation_event(handler);
}

}  // namespace platform
