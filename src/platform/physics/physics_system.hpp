#pragma once
// The 2D physics world: moves rigid bodies and reports trigger contacts in the fixed step, and
// answers point queries.
//
// Contacts: every overlapping pair of colliders in the world (enabled, object active and not
// being destroyed), at least one a trigger, never two of one object. Each side's object hears
// on_trigger_enter on the first fixed step of the overlap, on_trigger_stay on every later fixed
// step while it lasts, and on_trigger_exit when it ends, always with the other collider. As in
// the usual engines, every created Behaviour of the object hears it, enabled or not. A contact
// also ends at once when either collider is disabled, deactivated or destroyed; the exit then
// goes only to a side whose object is still active and not being destroyed. Handlers may
// destroy, disable or move anything: each call is re-checked against the live contact first.
//
// Only the pairs that matter are made: the objects' layers must report to each other (the layer
// matrix of Physics2D), and at least one side must have a behaviour that handles contacts. Since
// a behaviour without contact hooks would hear nothing, what the game observes is the same.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/shape_2d.hpp"

namespace platform {

class Collider2D;
class Rigidbody2D;

class PhysicsSystem : public EngineSystem {
 public:
  PhysicsSystem() = default;
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  void fixed_step(float dt) override;

  // World units per second squared.
  Vec2 gravity{0, -9.81f};

  // Colliders in the world containing the point, on a layer in the mask (bit 1 << layer), the
  // one drawn on top first: highest sorting layer, then sorting order, of the Renderer on the
  // collider's object or its nearest parent (colliders with none sort lowest), then the later
  // created collider.
  std::vector<Collider2D*> overlap_point_all(Vec2 point, int layer_mask = ~0) const;
  Collider2D* overlap_point(Vec2 point, int layer_mask = ~0) const;

  // Contacts reported and not yet ended.
  std::size_t contact_count() const { return contacts_.size(); }
  bool in_contact(const Collider2D& a, const Collider2D& b) const;

  // Called by colliders and bodies.
  void add_collider(Collider2D& collider);
  // notify: end its contacts with exits first; otherwise drop them silently (engine closing).
  void remove_collider(Collider2D& collider, bool notify);
  void end_contacts(Collider2D& collider);
  void add_body(Rigidbody2D& body);
  void remove_body(Rigidbody2D& body);

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // collider serials, lower first
  struct Contact {
    Key key;
    Ref<Collider2D> first, second;  // in key order
    bool entered[2] = {false, false};
  };
  using Contacts = std::vector<Contact>;  // sorted by key
  enum class Phase : std::uint8_t { Enter, Stay, Exit };
  static std::uint8_t hook_bit(Phase p) {
    return p == Phase::Enter ? kHookEnter : p == Phase::Stay ? kHookStay : kHookExit;
  }
  enum : std::uint8_t { kTrigger = 1, kHandled = 2, kAnyLayer = 4 };
  // A collider in the world this step, with all the sweep tests; its shape is shapes_ at the
  // same index.
  struct SweepKey {
    float x_min, x_max, y_min, y_max;
    std::uint32_t reports;    // layers this one's layer reports to
    std::uint32_t last_rank;  // the collider's place in the last sweep
    const GameObject* object;
    Collider2D* collider;
    std::int16_t layer;
    std::uint16_t group;  // in groups_
    std::uint8_t flags;
  };
  // A key's place along x.
  struct Sorted {
    float x_min;
    std::uint32_t key;
  };
  void sort_sweep();
  struct SweepBox {
    float x_min, x_max, y_min, y_max;
  };
  // The sorted keys of one layer: their boxes packed for the sweep (and one to stop at), and
  // which key each box is.
  struct Group {
    int layer = 0;
    std::uint32_t reports = 0;
    bool any_layer = false;
    std::uint32_t count = 0;  // keys this step
    std::vector<SweepBox> boxes;
    std::vector<std::uint32_t> keys;
  };
  std::uint16_t group_of(int layer) {
    if (layer >= 0 && layer < 32 && group_slot_[std::size_t(layer)] >= 0)
      return static_cast<std::uint16_t>(group_slot_[std::size_t(layer)]);
    return add_group(layer);
  }
  std::uint16_t add_group(int layer);
  void sweep_within(const Group& g);
  void sweep_between(const Group& a, const Group& b);
  // Two keys whose boxes meet: made a contact pair if they report and the shapes overlap.
  void consider(std::uint32_t a, std::uint32_t b);
  struct Pair {
    Key key;
    Collider2D* first;
    Collider2D* second;
  };
  struct Event {
    Key key;
    Phase phase;
    std::size_t index;  // in contacts_ as merged; good while nothing has ended since
  };

  void compact();
  void integrate(float dt);
  void find_pairs();
  Contacts::iterator find_contact(const Key& key);
  void erase_contact(Contacts::iterator it, std::vector<Contact>* ended);
  // Ends, without telling anyone, every contact of the collider; the ended ones go to ended.
  void erase_contacts_of(std::uint64_t serial, std::vector<Contact>* ended);
  void deliver_exit(const Contact& c);
  void deliver_current(const Event& e);
  void notify(GameObject& to, Collider2D& other, Phase phase, const Key& key);

  std::vector<Collider2D*> colliders_;  // creation order; null once removed
  std::vector<Rigidbody2D*> bodies_;
  bool dirty_ = false;
  Contacts contacts_;
  Contacts merged_;  // the next step's contacts while they are merged
  std::uint64_t ended_ = 0;  // contacts erased so far: a delivery notices a handler ending one
  std::uint64_t ended_at_merge_ = 0;

  // Scratch kept between steps so a step does not allocate once warmed up.
  std::vector<Shape2D> shapes_;
  std::vector<SweepKey> keys_;
  std::vector<Sorted> order_;
  std::vector<std::uint32_t> rank_slots_;
  std::vector<Sorted> newcomers_;  // keys not in the last sweep
  std::size_t ranked_ = 0;                 // colliders ranked by the last sweep
  std::vector<Pair> pairs_;
  std::vector<Group> groups_;  // one per layer seen, kept for their storage
  std::array<std::int16_t, 32> group_slot_ = make_group_slots();  // a matrix layer's group, or -1
  static std::array<std::int16_t, 32> make_group_slots() {
    std::array<std::int16_t, 32> a{};
    a.fill(-1);
    return a;
  }
  std::vector<Contact> exits_;
  std::vector<Event> events_;
};

}  // namespace platform
