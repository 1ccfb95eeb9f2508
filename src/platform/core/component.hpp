#pragma once
// A piece of an object: renderers, colliders, behaviours. Owned by its GameObject.
#include <cstdint>
#include <string>

#include "platform/core/object.hpp"

namespace platform {

class GameObject;
class Transform;
class DumpFields;
class Behaviour;

class Component : public Object {
 public:
  ~Component() override = default;
  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  // The class name, as the headless dump lists it.
  std::string type_name() const;
  // The few fields a component shows in a headless dump (a sprite's name, a label's text).
  virtual void describe(DumpFields& out) const;
  // This component as a Behaviour, or null: the engine asks on every lifecycle walk.
  Behaviour* as_behaviour() const { return behaviour_; }
  // The contact hooks this behaviour overrides (ContactHook bits of game_object.hpp).
  std::uint8_t contact_hooks() const { return contact_hooks_; }

 protected:
  Component() = default;
  // Called once the component belongs to its object.
  virtual void on_attached() {}
  // Called when the owning object becomes active in the hierarchy, or stops being so.
  virtual void on_object_activated() {}
  virtual void on_object_deactivated() {}
  // Called just before the component is freed, whatever the object's state.
  virtual void on_component_destroyed() {}
  // Called by the object's Transform when this component watches it (Transform::set_watcher):
  // its local position or its parent changed.
  virtual void on_transform_changed() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  friend class Transform;
  GameObject* owner_ = nullptr;
  Behaviour* behaviour_ = nullptr;  // set by Behaviour's constructor
  std::uint8_t contact_hooks_ = 0;  // the contact hooks a behaviour overrides (ContactHook); set when added
  // A behaviour overriding on_update / on_late_update / on_fixed_update; set when added. The
  // frame calls only these.
  bool updates_ = true;
  bool late_updates_ = true;
  bool fixed_updates_ = true;
};

}  // namespace platform
