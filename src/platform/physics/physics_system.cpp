#include "platform/physics/physics_system.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

#include "platform/core/behaviour.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace platform {
namespace {

bool layer_in_mask(int layer, int mask) {
  if (layer < 0 || layer > 31) return mask == ~0;
  return (static_cast<unsigned>(mask) >> layer) & 1u;
}

// What decides which of two colliders is drawn on top; larger is higher.
struct DrawRank {
  bool has_renderer = false;
  int layer = 0;
  int order = 0;
  std::uint64_t serial = 0;
  auto tie() const { return std::tie(has_renderer, layer, order, serial); }
  bool operator<(const DrawRank& o) const { return tie() < o.tie(); }
};

bool reports_all(int layer) { return layer < 0 || layer > 31; }

DrawRank rank_of(const Collider2D& c) {
  DrawRank r;
  r.serial = c.serial();
  if (const Renderer* renderer = c.game_object().get_component_in_parent<Renderer>()) {
    r.has_renderer = true;
    r.layer = SortingLayers::value_of(renderer->sorting_layer);
    r.order = renderer->sorting_order;
  }
  return r;
}

}  // namespace

PhysicsSystem::~PhysicsSystem() {
  for (Collider2D* c : colliders_)
    if (c) c->system_ = nullptr;
  for (Rigidbody2D* b : bodies_)
    if (b) b->system_ = nullptr;
}

// ---------------------------------------------------------------- registry

void PhysicsSystem::add_collider(Collider2D& collider) {
  collider.system_ = this;
  collider.registry_index_ = colliders_.size();
  colliders_.push_back(&collider);
}

void PhysicsSystem::remove_collider(Collider2D& collider, bool notify) {
  if (collider.system_ != this) return;
  if (notify) {
    end_contacts(collider);
  } else if (collider.contact_count_ > 0) {
    erase_contacts_of(collider.serial(), nullptr);
  }
  std::size_t i = collider.registry_index_;
  if (i < colliders_.size() && colliders_[i] == &collider) colliders_[i] = nullptr;
  else std::replace(colliders_.begin(), colliders_.end(), &collider, static_cast<Collider2D*>(nullptr));
  collider.system_ = nullptr;
  dirty_ = true;
}

void PhysicsSystem::add_body(Rigidbody2D& body) {
  body.system_ = this;
  bodies_.push_back(&body);
}

void PhysicsSystem::remove_body(Rigidbody2D& body) {
  if (body.system_ != this) return;
  std::replace(bodies_.begin(), bodies_.end(), &body, static_cast<Rigidbody2D*>(nullptr));
  body.system_ = nullptr;
  dirty_ = true;
}

void PhysicsSystem::compact() {
  if (!dirty_) return;
  dirty_ = false;
  std::erase(colliders_, nullptr);
  std::erase(bodies_, nullptr);
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->registry_index_ = i;
}

// ---------------------------------------------------------------- step

void PhysicsSystem::fixed_step(float dt) {
  compact();
  integrate(dt);
  find_pairs();

  // Merge the pairs overlapping now with the contacts of the last step.
  exits_.clear();
  events_.clear();
  merged_.clear();
  auto it = contacts_.begin();
  std::size_t k = 0;
  while (it != contacts_.end() || k < pairs_.size()) {
    if (k == pairs_.size() || (it != contacts_.end() && it->key < pairs_[k].key)) {
      if (Collider2D* c = it->first.get()) --c->contact_count_;
      if (Collider2D* c = it->second.get()) --c->contact_count_;
      exits_.push_back(std::move(*it++));
    } else if (it == contacts_.end() || pairs_[k].key < it->key) {
      const Pair& p = pairs_[k++];
      events_.push_back({p.key, Phase::Enter, merged_.size()});
      merged_.push_back(Contact{p.key, Ref<Collider2D>(p.first), Ref<Collider2D>(p.second), {false, false}});
      ++p.first->contact_count_;
      ++p.second->contact_count_;
    } else {
      events_.push_back({it->key, Phase::Stay, merged_.size()});
      merged_.push_back(std::move(*it++));
      ++k;
    }
  }
  contacts_.swap(merged_);
  if (!exits_.empty()) ++ended_;
  ended_at_merge_ = ended_;
  // Handlers below may change anything; each call checks the contact again.
  for (const Contact& c : exits_) deliver_exit(c);
  for (const Event& e : events_) deliver_current(e);
  exits_.clear();
}

void PhysicsSystem::integrate(float dt) {
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* b = bodies_[i];
    if (!b) continue;
    const GameObject& go = b->game_object();
    if (go.active_in_hierarchy() && !being_destroyed(go)) b->integrate(dt, gravity);
  }
}

void PhysicsSystem::find_pairs() {
  keys_.clear();
  pairs_.clear();
  for (Group& g : groups_) g.count = 0;
  if (shapes_.size() < colliders_.size()) shapes_.resize(colliders_.size());
  for (Collider2D* c : colliders_) {
    if (!c) continue;
    // in_world, with only a child's parents walked.
    const GameObject& go = c->game_object();
    const Transform& t = go.transform();
    if (!c->enabled_ || !go.active_in_hierarchy() || go.destroying() || (t.parent() && being_destroyed(go))) {
      c->sweep_rank_ = UINT32_MAX;
      continue;
    }
    Shape2D& shape = shapes_[keys_.size()];
    // compute_world_shape, with a root's frame read straight from its local values.
    if (t.parent()) {
      c->compute_world_shape(shape);
    } else {
      const Vec3 p = t.local_position(), scale = t.local_scale();
      c->build_shape(Shape2D::Frame({p.x, p.y}, {scale.x, scale.y}, t.local_rotation_z()), shape);
    }
    if (shape.type == Shape2D::Type::None) {
      c->sweep_rank_ = UINT32_MAX;
      continue;
    }
    const int layer = go.layer();
    const std::uint8_t flags =
        (c->is_trigger ? kTrigger : 0) | (go.contact_hooks() ? kHandled : 0) | (reports_all(layer) ? kAnyLayer : 0);
    const Rect& b = shape.bounds;
    const std::uint32_t reports = Physics2D::layers_reported_by(layer);
    const std::uint16_t group = group_of(layer);
    Group& g = groups_[group];
    ++g.count;
    g.reports = reports;  // the matrix may have changed since the last step
    keys_.push_back({b.x_min(), b.x_max(), b.y_min(), b.y_max(), reports, c->sweep_rank_, &go, c,
                     static_cast<std::int16_t>(layer), group, flags});
  }
  // Sort along x, then split the keys by layer, keeping that order, and sweep only layers that
  // report to each other: fish never meet fish, nor coins coins, so the many crossings among them
  // are never looked at. The sweeps read only packed boxes; the rest of a key is read for the
  // few pairs whose boxes meet.
  sort_sweep();
  for (Group& g : groups_) {
    // A last box that no box reaches (NaN compares false) ends every scan of a group.
    g.boxes.resize(g.count + 1);
    g.boxes[g.count].x_min = std::numeric_limits<float>::quiet_NaN();
    g.keys.resize(g.count);
    g.count = 0;  // counts them in again below
  }
  for (std::uint32_t rank = 0; rank < order_.size(); ++rank) {
    const Sorted& s = order_[rank];
    const SweepKey& k = keys_[s.key];
    k.collider->sweep_rank_ = rank;
    Group& g = groups_[k.group];
    g.boxes[g.count] = {k.x_min, k.x_max, k.y_min, k.y_max};
    g.keys[g.count++] = s.key;
  }
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const Group& a = groups_[g];
    if (a.keys.empty()) continue;
    for (std::size_t h = g; h < groups_.size(); ++h) {
      const Group& b = groups_[h];
      if (b.keys.empty()) continue;
      // Layers outside the matrix report to every layer.
      if (!a.any_layer && !b.any_layer && !((a.reports >> b.layer) & 1u)) continue;
      if (g == h)
        sweep_within(a);
      else
        sweep_between(a, b);
    }
  }
  std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
}

std::uint16_t PhysicsSystem::add_group(int layer) {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].layer == layer) return static_cast<std::uint16_t>(i);
  Group g;
  g.layer = layer;
  g.any_layer = reports_all(layer);
  groups_.push_back(std::move(g));
  const auto at = static_cast<std::uint16_t>(groups_.size() - 1);
  if (layer >= 0 && layer < 32) group_slot_[std::size_t(layer)] = static_cast<std::int16_t>(at);
  return at;
}

void PhysicsSystem::sweep_within(const Group& g) {
  const SweepBox* box = g.boxes.data();
  const std::size_t n = g.keys.size();
  for (std::size_t i = 0; i < n; ++i) {
    const float x_max = box[i].x_max, y_min = box[i].y_min, y_max = box[i].y_max;
    for (std::size_t j = i + 1; box[j].x_min <= x_max; ++j)
      if (!(box[j].y_min > y_max || y_min > box[j].y_max)) consider(g.keys[i], g.keys[j]);
  }
}

void PhysicsSystem::sweep_between(const Group& a, const Group& b) {
  // Both lists are in x order: walk them together, testing each box against the boxes of the
  // other list that start at or after it and before it ends, so every crossing is met once.
  const SweepBox* p = a.boxes.data();
  const SweepBox* q = b.boxes.data();
  const std::size_t n = a.keys.size(), m = b.keys.size();
  std::size_t i = 0, j = 0;
  while (i < n && j < m) {
    if (p[i].x_min <= q[j].x_min) {
      const float x_max = p[i].x_max, y_min = p[i].y_min, y_max = p[i].y_max;
      for (std::size_t k = j; q[k].x_min <= x_max; ++k)
        if (!(q[k].y_min > y_max || y_min > q[k].y_max)) consider(a.keys[i], b.keys[k]);
      ++i;
    } else {
      const float x_max = q[j].x_max, y_min = q[j].y_min, y_max = q[j].y_max;
      for (std::size_t k = i; p[k].x_min <= x_max; ++k)
        if (!(p[k].y_min > y_max || y_min > p[k].y_max)) consider(a.keys[k], b.keys[j]);
      ++j;
    }
  }
}

void PhysicsSystem::consider(std::uint32_t ka, std::uint32_t kb) {
  const SweepKey& a = keys_[ka];
  const SweepKey& b = keys_[kb];
  if (!((a.flags | b.flags) & kTrigger) || !((a.flags | b.flags) & kHandled) || a.object == b.object) return;
  // Layers outside the matrix report to every layer.
  if (!((a.flags | b.flags) & kAnyLayer) && !((a.reports >> b.layer) & 1u)) return;
  if (!Shape2D::overlap(shapes_[ka], shapes_[kb])) return;
  bool a_first = a.collider->serial() < b.collider->serial();
  Collider2D* lo = a_first ? a.collider : b.collider;
  Collider2D* hi = a_first ? b.collider : a.collider;
  pairs_.push_back({{lo->serial(), hi->serial()}, lo, hi});
}

// ---------------------------------------------------------------- contacts

void PhysicsSystem::sort_sweep() {
  // The keys are laid out in the last sweep's order (newcomers after), which the bodies moved
  // since have hardly changed: an insertion sort puts that right in a pass or two.
  const auto by_x = [](const Sorted& a, const Sorted& b) { return a.x_min < b.x_min; };
  rank_slots_.assign(ranked_, UINT32_MAX);
  newcomers_.clear();
  for (std::uint32_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i].last_rank < ranked_) rank_slots_[keys_[i].last_rank] = i;
    else newcomers_.push_back({keys_[i].x_min, i});
  }
  order_.clear();
  for (std::uint32_t i : rank_slots_)
    if (i != UINT32_MAX) order_.push_back({keys_[i].x_min, i});
  const std::size_t known = order_.size();
  order_.insert(order_.end(), newcomers_.begin(), newcomers_.end());
  for (std::size_t i = 1; i < known; ++i) {
    Sorted key = order_[i];
    std::size_t j = i;
    for (; j > 0 && key.x_min < order_[j - 1].x_min; --j) order_[j] = order_[j - 1];
    order_[j] = key;
  }
  if (known < order_.size()) {
    std::sort(order_.begin() + std::ptrdiff_t(known), order_.end(), by_x);
    std::inplace_merge(order_.begin(), order_.begin() + std::ptrdiff_t(known), order_.end(), by_x);
  }
  ranked_ = order_.size();  // find_pairs gives each collider its new rank
}

// ---------------------------------------------------------------- contacts

PhysicsSystem::Contacts::iterator PhysicsSystem::find_contact(const Key& key) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Contact& c, const Key& k) { return c.key < k; });
  return it != contacts_.end() && it->key == key ? it : contacts_.end();
}

void PhysicsSystem::erase_contact(Contacts::iterator it, std::vector<Contact>* ended) {
  if (Collider2D* c = it->first.get()) --c->contact_count_;
  if (Collider2D* c = it->second.get()) --c->contact_count_;
  if (ended) ended->push_back(std::move(*it));
  contacts_.erase(it);
  ++ended_;
}

void PhysicsSystem::erase_contacts_of(std::uint64_t s, std::vector<Contact>* ended) {
  for (std::size_t i = contacts_.size(); i-- > 0;)
    if (contacts_[i].key.first == s || contacts_[i].key.second == s)
      erase_contact(contacts_.begin() + std::ptrdiff_t(i), ended);
  // The ended ones in key order, as they are told.
  if (ended) std::reverse(ended->begin(), ended->end());
}

bool PhysicsSystem::in_contact(const Collider2D& a, const Collider2D& b) const {
  Key key = a.serial() < b.serial() ? Key{a.serial(), b.serial()} : Key{b.serial(), a.serial()};
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Contact& c, const Key& k) { return c.key < k; });
  return it != contacts_.end() && it->key == key;
}

void PhysicsSystem::end_contacts(Collider2D& collider) {
  if (collider.contact_count_ <= 0) return;
  std::vector<Contact> ended;
  erase_contacts_of(collider.serial(), &ended);
  for (const Contact& c : ended) deliver_exit(c);
}

void PhysicsSystem::deliver_exit(const Contact& c) {
  for (int side = 0; side < 2; ++side) {
    if (!c.entered[side]) continue;
    Collider2D* self = (side == 0 ? c.first : c.second).get();
    Collider2D* other = (side == 0 ? c.second : c.first).get();
    if (!self || !other) continue;
    GameObject& go = self->game_object();
    // Only a survivor hears it: not an object that is leaving or being destroyed.
    if (!go.active_in_hierarchy() || being_destroyed(go)) continue;
    if (go.contact_hooks() & kHookExit) notify(go, *other, Phase::Exit, {});
  }
}

void PhysicsSystem::deliver_current(const Event& e) {
  // Only an ending moves or frees a contact; the lookup is redone only after one.
  auto it = ended_ == ended_at_merge_ ? contacts_.begin() + std::ptrdiff_t(e.index) : find_contact(e.key);
  std::uint64_t seen = ended_;
  for (int side = 0; side < 2; ++side) {
    if (ended_ != seen) {
      it = find_contact(e.key);
      seen = ended_;
    }
    if (it == contacts_.end()) return;  // ended by an earlier handler; its exits went out then
    Contact& c = *it;
    Collider2D* self = (side == 0 ? c.first : c.second).get();
    Collider2D* other = (side == 0 ? c.second : c.first).get();
    if (!self || !other) return;
    GameObject& go = self->game_object();
    if (!go.active_in_hierarchy()) continue;
    // A side that never heard the enter hears it before any stay, so every side sees
    // enter, stays, exit in that order.
    Phase phase = c.entered[side] ? e.phase : Phase::Enter;
    if (phase == Phase::Enter && c.entered[side]) continue;
    c.entered[side] = true;
    if (go.contact_hooks() & hook_bit(phase)) notify(go, *other, phase, e.key);
  }
}

void PhysicsSystem::notify(GameObject& to, Collider2D& other, Phase phase, const Key& key) {
  // Walked by index and re-checked before each call: an object's contact handlers are only ever
  // appended, and a handler may free or deactivate either side.
  Ref<GameObject> to_ref(to);
  Ref<Collider2D> other_ref(other);
  const std::uint8_t hook = hook_bit(phase);
  std::uint64_t seen = ended_;
  for (std::size_t i = 0;; ++i) {
    GameObject* go = to_ref.get();
    Collider2D* o = other_ref.get();
    if (!go || !o || !go->active_in_hierarchy() || i >= go->contact_handlers().size()) return;
    Behaviour* b = go->contact_handlers()[i];
    if (!(b->contact_hooks() & hook) || !b->created()) continue;
    if (phase != Phase::Exit && ended_ != seen) {
      if (find_contact(key) == contacts_.end()) return;  // a handler ended it: no more calls for it
      seen = ended_;
    }
    switch (phase) {
      case Phase::Enter: b->on_trigger_enter(*o); break;
      case Phase::Stay: b->on_trigger_stay(*o); break;
      case Phase::Exit: b->on_trigger_exit(*o); break;
    }
  }
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> PhysicsSystem::overlap_point_all(Vec2 point, int layer_mask) const {
  std::vector<std::pair<DrawRank, Collider2D*>> hits;
  for (Collider2D* c : colliders_) {
    if (!c || !layer_in_mask(c->game_object().layer(), layer_mask) || !c->overlap_point(point)) continue;
    hits.emplace_back(rank_of(*c), c);
  }
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
  std::vector<Collider2D*> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

Collider2D* PhysicsSystem::overlap_point(Vec2 point, int layer_mask) const {
  auto all = overlap_point_all(point, layer_mask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace platform
