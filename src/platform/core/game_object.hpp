#pragma once
// A named node of the scene: tag, layer, active flags, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace platform {

class Engine;
class Behaviour;
class Collider2D;

// A small integer per class, handed out on first use: lookups compare these instead of walking
// the class hierarchy with dynamic_cast.
std::uint32_t next_type_id();
template <class T>
std::uint32_t type_id() {
  static const std::uint32_t id = next_type_id();
  return id;
}

// The contact hooks a behaviour overrides, as a mask of these bits.
enum ContactHook : std::uint8_t { kHookEnter = 1, kHookStay = 2, kHookExit = 4 };

// Which of Behaviour's hooks a class keeps as they are, so that the engine need not call them: a
// hook left as Behaviour's does nothing. Behaviour's own hooks are protected, so the checks run
// inside a friend of Behaviour; an override that is not public cannot be named there and counts
// as one.
#define AQ_KEEPS_BEHAVIOUR_HOOK(T, hook, Signature)          \
  [] {                                                         \
    if constexpr (requires { &T::hook; })                      \
      return std::is_same_v<decltype(&T::hook), Signature>;    \
    else                                                       \
      return false;                                            \
  }()
struct FrameHookTraits {
  using FrameHook = void (Behaviour::*)();
  using ContactHookFn = void (Behaviour::*)(Collider2D&);
  template <class T>
  static constexpr bool keeps_update() { return AQ_KEEPS_BEHAVIOUR_HOOK(T, on_update, FrameHook); }
  template <class T>
  static constexpr bool keeps_late_update() { return AQ_KEEPS_BEHAVIOUR_HOOK(T, on_late_update, FrameHook); }
  template <class T>
  static constexpr bool keeps_fixed_update() { return AQ_KEEPS_BEHAVIOUR_HOOK(T, on_fixed_update, FrameHook); }
  template <class T>
  static constexpr std::uint8_t contact_hooks() {
    return (AQ_KEEPS_BEHAVIOUR_HOOK(T, on_trigger_enter, ContactHookFn) ? 0 : kHookEnter) |
           (AQ_KEEPS_BEHAVIOUR_HOOK(T, on_trigger_stay, ContactHookFn) ? 0 : kHookStay) |
           (AQ_KEEPS_BEHAVIOUR_HOOK(T, on_trigger_exit, ContactHookFn) ? 0 : kHookExit);
  }
};
#undef AQ_KEEPS_BEHAVIOUR_HOOK
template <class T>
constexpr bool keeps_default_update() { return FrameHookTraits::keeps_update<T>(); }
template <class T>
constexpr bool keeps_default_late_update() { return FrameHookTraits::keeps_late_update<T>(); }
template <class T>
constexpr bool keeps_default_fixed_update() { return FrameHookTraits::keeps_fixed_update<T>(); }
template <class T>
constexpr std::uint8_t contact_hooks_of() { return FrameHookTraits::contact_hooks<T>(); }

class GameObject : public Object {
 public:
  // Objects are made by the engine (Engine::create_object, templates, scene builders).
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  bool persistent() const { return persistent_; }
  // Marked for destruction at the end of this frame (or after its delay).
  bool destroying() const { return destroying_; }

  // "/"-separated path of names from the root, as find() takes it.
  std::string path() const;
  // A descendant by relative path, inactive ones included.
  GameObject* find(std::string_view relative_path) const;
  GameObject* parent() const;

  template <class T, class... Args>
  T& add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    owned->contact_hooks_ = owned->as_behaviour() ? contact_hooks_of<T>() : 0;
    owned->updates_ = !keeps_default_update<T>();
    owned->late_updates_ = !keeps_default_late_update<T>();
    owned->fixed_updates_ = !keeps_default_fixed_update<T>();
    attach(std::move(owned));
    return ref;
  }
  // The first component that is a T (or derives from it), in the order they were added. The
  // answer is remembered per class; components are only ever appended, so a found one stays the
  // first and only a "none" can be outdated by a later add.
  template <class T>
  T* get_component() const {
    using U = std::remove_cv_t<T>;
    const std::uint32_t id = type_id<U>();
    for (const Lookup& l : lookups_)
      if (l.type == id) return static_cast<U*>(l.found);
    U* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<U*>(c.get()))) break;
    lookups_.push_back({id, found});
    return found;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive descendants only when asked.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (auto* t = get_component<T>()) return t;
    for (Transform* c : transform_.children()) {
      const GameObject& go = c->game_object();
      if (!include_inactive && !go.active_self()) continue;
      if (auto* t = go.get_component_in_children<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* c : transform_.children()) {
      const GameObject& go = c->game_object();
      if (!include_inactive && !go.active_self()) continue;
      go.get_components_in_children<T>(out, include_inactive);
    }
  }
  template <class T>
  T* get_component_in_parent() const {
    for (const GameObject* g = this; g; g = g->parent())
      if (auto* t = g->get_component<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Its behaviours that handle trigger contacts (override a contact hook), in the order added.
  const std::vector<Behaviour*>& contact_handlers() const { return contact_handlers_; }
  // The ContactHook bits any of them overrides.
  std::uint8_t contact_hooks() const { return contact_hooks_; }

  // Calls the named animation-event handler on every behaviour of this object.
  void send_message(std::string_view handler);

 private:
  friend class Engine;
  friend class Transform;
  void attach(std::unique_ptr<Component> component);
  // Recomputes active_in_hierarchy for this subtree and runs the transitions.
  void refresh_active(bool was_active);

  struct Lookup {
    std::uint32_t type;
    void* found;  // a U* for the class of that id, or null
  };

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool persistent_ = false;
  bool destroying_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
  std::vector<Behaviour*> contact_handlers_;
  std::uint8_t contact_hooks_ = 0;
};

}  // namespace platform
