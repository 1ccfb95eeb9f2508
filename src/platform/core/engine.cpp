/*
 * Owns the game objects and systems and drives them frame by frame. Each step runs posted
 * functions, starts, fixed steps, updates, timers, systems and late updates, then frees destroyed
 * objects and loads a requested scene. Behaviours enter through on_component_added and
 * activate_behaviour, which feed the hook lists and the start queue. Hooks may create or destroy
 * objects at any moment, so queues are moved out before they are run, list entries are nulled
 * instead of erased, and freeing waits for the end of the step.
 */
#include "platform/core/engine.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/graphics/camera.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"

namespace platform {
namespace {
// The engine that current() returns; constructors and step() swap it and put the former one back.
Engine* g_current = nullptr;
constexpr double kEpsilon = 1e-9;
constexpr int kMaxFixedStepsPerFrame = 5;
}  // namespace

// The engine becomes current before the default systems are installed, so code run by the
// installation can already call current(). Nested engines must be destroyed in reverse order for
// previous_ to be right.
Engine::Engine() : previous_(g_current) {
  g_current = this;
  install_default_systems(*this);
}

Engine::~Engine() {
  // Free every object without running game hooks: the process or test is ending.
  for (auto& s : systems_) s->scene_unloaded();
  // The camera, hook and root lists hold raw pointers, so they are emptied before the objects go.
  // Systems go after the objects, because components such as AudioSource keep plain pointers to
  // them.
  cameras_.clear();
  updaters_.clear();
  late_updaters_.clear();
  fixed_updaters_.clear();
  roots_.clear();
  objects_.clear();
  systems_.clear();
  system_lookups_.clear();
  g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

Engine* Engine::current_or_null() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject& Engine::create_object(std::string name, GameObject* parent) {
  // Each object has its own allocation, so pointers to it stay valid when objects_ grows.
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& go = *objects_.back();
  if (parent) {
    go.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&go.transform_);
  } else {
    roots_.push_back(&go);
  }
  go.refresh_active(false);
  return go;
}

GameObject& Engine::instantiate(const GameTemplate& tmpl, Vec3 position, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = create_object(tmpl.name, parent);
  if (tmpl.build) tmpl.build(root);
  // Set after the build, so it overrides a root position chosen by the template.
  root.transform().set_position(position);
  return root;
}

// Marks the object and queues it; it stays in memory until process_destroys. A second call finds
// the mark and does nothing. With a delay the object is not marked yet, and the weak reference
// covers its dying earlier by another route.
void Engine::destroy(GameObject* object, float delay) {
  if (!object || object->destroying_) return;
  if (delay > 0) {
    delayed_destroys_.push_back({Ref<GameObject>(object), delay});
    return;
  }
  object->destroying_ = true;
  destroy_queue_.emplace_back(object);
}

void Engine::dont_destroy_on_load(GameObject& object) {
  // unload_scene looks for the persistent mark on roots only, so a child must become a root first.
  if (object.parent()) object.transform().set_parent(nullptr, true);
  object.persistent_ = true;
}

GameObject* Engine::find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  std::size_t cut = path.find('/');
  std::string_view head = path.substr(0, cut);
  std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
  // Several roots may share a name: for "UI/Panel" each root called "UI" is tried until one
  // contains "Panel". Inactive objects are found too.
  for (GameObject* r : roots_) {
    if (r->destroying_ || r->name() != head) continue;
    if (rest.empty()) return r;
    if (GameObject* found = r->find(rest)) return found;
  }
  return nullptr;
}

GameObject* Engine::find_by_name(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroying_ && o->name() == name) return o.get();
  return nullptr;
}

int Engine::root_index(const GameObject& object) const {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

std::vector<GameObject*> Engine::all_objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->destroying_) out.push_back(o.get());
  return out;
}

PrefStore& Engine::prefs() {
  if (!prefs_) throw std::logic_error("no preference store installed");
  return *prefs_;
}

void Engine::register_camera(Camera* camera) { cameras_.push_back(camera); }
void Engine::unregister_camera(Camera* camera) { std::erase(cameras_, camera); }

// An active camera tagged "MainCamera" wins; failing that, the first registered active one; null
// if there is none.
Camera* Engine::main_camera() const {
  Camera* first = nullptr;
  for (Camera* c : cameras_) {
    const GameObject& go = c->game_object();
    if (!go.active_in_hierarchy() || go.destroying()) continue;
    if (go.compare_tag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

// ---------------------------------------------------------------- lifecycle

void Engine::on_component_added(GameObject& object, Component& component) {
  if (auto* b = component.as_behaviour()) {
    // Behaviours are listed even while inactive; each walk checks their state before calling. The
    // flags keep those without the hook off the list.
    if (b->updates_) updaters_.push_back(b);
    if (b->late_updates_) late_updaters_.push_back(b);
    if (b->fixed_updates_) fixed_updaters_.push_back(b);
    if (object.active_in_hierarchy()) {
      // During a build creation hooks wait, so they run when the objects around them are complete.
      // Components that are not behaviours are told at once.
      if (build_depth_ > 0)
        pending_create_.emplace_back(b);
      else
        activate_behaviour(*b);
    }
  } else if (object.active_in_hierarchy()) {
    component.on_object_activated();
  }
}

void Engine::on_reparented(GameObject& object, bool was_root) {
  bool is_root = object.parent() == nullptr;
  if (was_root && !is_root) std::erase(roots_, &object);
  // An object that becomes a root goes to the end of the root order.
  if (!was_root && is_root) roots_.push_back(&object);
}

void Engine::on_activation_changed(GameObject& object, bool now_active) {
  // A snapshot, since a hook may add components to this object while the walk goes on.
  std::vector<Component*> comps;
  for (auto& c : object.components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (auto* b = c->as_behaviour()) {
      if (now_active) {
        // Only the first activation waits for the build to end; a behaviour already created is
        // enabled again at once.
        if (build_depth_ > 0 && !b->created_)
          pending_create_.emplace_back(b);
        else
          activate_behaviour(*b);
      } else {
        deactivate_behaviour(*b);
      }
    } else if (now_active) {
      c->on_object_activated();
    } else {
      c->on_object_deactivated();
    }
  }
  for (auto& s : systems_) {
    if (now_active)
      s->object_activated(object);
    else
      s->object_deactivated(object);
  }
}

// Takes a behaviour through creation, enabling and queueing for its start. Each flag is set before
// its hook runs, so a hook that comes back here, for instance through set_enabled, does not run
// the same stage twice.
void Engine::activate_behaviour(Behaviour& b) {
  GameObject& go = b.game_object();
  if (!go.active_in_hierarchy()) return;
  if (!b.created_) {
    b.created_ = true;
    b.on_created();
    if (!go.active_in_hierarchy()) return;  // it deactivated itself
  }
  if (b.enabled_ && !b.enabled_notified_) {
    b.enabled_notified_ = true;
    b.on_enabled();
  }
  if (b.enabled_ && !b.started_ && !b.start_queued_) {
    b.start_queued_ = true;
    pending_start_.emplace_back(&b);
  }
}

void Engine::deactivate_behaviour(Behaviour& b) {
  if (b.enabled_notified_) {
    b.enabled_notified_ = false;
    b.on_disabled();
  }
  // Comes after on_disabled, so waits that hook starts are cancelled as well.
  b.cancel_all_timers();
}

void Engine::end_build() {
  // Only the outermost build releases the waiting behaviours.
  if (--build_depth_ > 0) return;
  while (!pending_create_.empty()) {
    // Moved out first, because a creation hook may queue more; the loop goes on until none are
    // left.
    auto batch = std::move(pending_create_);
    pending_create_.clear();
    for (auto& ref : batch)
      if (Behaviour* b = ref.get()) activate_behaviour(*b);
  }
}

void Engine::watch_timers(Behaviour& b) {
  if (b.watched_) return;
  b.watched_ = true;
  timer_owners_.emplace_back(&b);
}

// ---------------------------------------------------------------- frame

void Engine::run_starts() {
  while (!pending_start_.empty()) {
    auto batch = std::move(pending_start_);
    pending_start_.clear();
    std::sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      auto sa = a ? a->serial() : 0, sb = b ? b->serial() : 0;
      return sa < sb;
    });
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      // Cleared before the checks, so a behaviour that is disabled or inactive now can be queued
      // again when it is next activated.
      b->start_queued_ = false;
      if (b->started_ || !b->enabled_ || !b->game_object().active_in_hierarchy()) continue;
      b->started_ = true;
      b->on_start();
    }
    // Objects made during a start wait for the next frame, like any other new object.
    break;
  }
}

// Turns variable frames into equal steps and carries the remainder over. If the step were 0.02, a
// frame of 0.05 would run two and leave 0.01. A time scale of 0 adds nothing, so no new steps
// build up.
void Engine::run_fixed_steps() {
  fixed_accumulator_ += time_.delta;
  int steps = 0;
  double saved_delta = time_.delta;
  while (fixed_accumulator_ >= Time::fixed_delta_time - kEpsilon) {
    if (steps == kMaxFixedStepsPerFrame) {
      fixed_accumulator_ = 0;  // too far behind: drop the rest instead of spiralling
      break;
    }
    fixed_accumulator_ -= Time::fixed_delta_time;
    ++steps;
    time_.in_fixed_step = true;
    // Hooks that read the frame's delta see the step length here; the real value is put back after
    // each step.
    time_.delta = Time::fixed_delta_time;
    // Walked by index up to the size at the start, because hooks may append and move the storage.
    // Entries turn null when their behaviour is freed.
    std::size_t n = fixed_updaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = fixed_updaters_[i];
      if (b && b->started_ && b->enabled_ && b->game_object().active_in_hierarchy() && !b->game_object().destroying_)
        b->on_fixed_update();
    }
    for (auto& s : systems_) s->fixed_step(Time::fixed_delta_time);
    time_.in_fixed_step = false;
    time_.delta = saved_delta;
  }
  // The tolerance in the loop test can leave a tiny negative remainder.
  if (fixed_accumulator_ < 0) fixed_accumulator_ = 0;
}

void Engine::tick_timers() {
  std::size_t n = timer_owners_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = timer_owners_[i];
    if (!b || b->timers_.empty()) continue;
    // Most frames a wait only gathers game time: do that here, and hand the owner the rest from
    // its first timer that is due or of another kind.
    auto& timers = b->timers_;
    std::size_t t = 0;
    for (; t < timers.size(); ++t) {
      Behaviour::Timer& w = timers[t];
      // Timers passed over here, cancelled or started this frame, need nothing more this frame.
      if (w.dead || w.start_frame == time_.frame) continue;
      if (w.kind != Behaviour::TimerKind::Game) break;
      double gathered = w.elapsed + time_.delta;
      // Leaves before storing gathered, so that the owner's tick_timers, resuming at this index,
      // adds the frame's delta exactly once.
      if (gathered >= w.wait - Behaviour::kTimerEpsilon) break;
      w.elapsed = gathered;
    }
    // Also called with nothing left to tick when cancelled timers wait to be swept. The call may
    // free b, so b is not used afterwards.
    if (t < timers.size() || b->has_dead_timers_) b->tick_timers(t);
  }
  if (timer_owners_changed_) {
    timer_owners_changed_ = false;
    std::erase_if(timer_owners_, [](Behaviour* b) {
      if (!b) return true;
      if (b->timers_.empty()) {
        // Lets watch_timers list the behaviour again when it adds its next timer.
        b->watched_ = false;
        return true;
      }
      return false;
    });
  }

  if (!delayed_destroys_.empty()) {
    std::vector<GameObject*> due;
    for (auto& d : delayed_destroys_) {
      // Counts game time, so a time scale of 0 holds these destructions back.
      d.remaining -= time_.delta;
      if (d.remaining <= 0)
        if (GameObject* g = d.object.get()) due.push_back(g);
    }
    std::erase_if(delayed_destroys_, [](const DelayedDestroy& d) { return d.remaining <= 0 || !d.object; });
    // This only marks and queues, so the gathered pointers stay valid throughout the loop.
    for (GameObject* g : due) destroy(g);
  }
}

// Advances this engine by one frame. It is current for the duration, so code using
// Engine::current() reaches it even when another engine is stepping around it.
void Engine::step(double unscaled_dt, const std::vector<InputEvent>& events) {
  Engine* outer = g_current;
  g_current = this;

  time_.frame += 1;
  time_.unscaled_delta = unscaled_dt;
  time_.delta = unscaled_dt * time_.time_scale;
  time_.time += time_.delta;
  time_.unscaled_time += unscaled_dt;
  time_.real_time += unscaled_dt;

  input_.begin_frame(events);
  run_posted();
  run_starts();
  run_fixed_steps();

  // Sizes are taken first: a behaviour added during the walk waits for the next frame.
  std::size_t n = updaters_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = updaters_[i];
    if (b && b->started_ && b->enabled_ && b->game_object().active_in_hierarchy() && !b->game_object().destroying_)
      b->on_update();
  }
  tick_timers();
  for (auto& s : systems_) s->frame_update(float(time_.delta), float(time_.unscaled_delta));
  n = late_updaters_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = late_updaters_[i];
    if (b && b->started_ && b->enabled_ && b->game_object().active_in_hierarchy() && !b->game_object().destroying_)
      b->on_late_update();
  }
  for (auto& s : systems_) s->late_frame();

  // Objects destroyed during the frame are freed only now, after all its hook walks. The scene
  // change follows, so no walk of this frame crosses from one scene into the next.
  process_destroys();
  if (has_pending_scene_) {
    has_pending_scene_ = false;
    // Flag and name are taken out first, so a request made while the scene loads is kept for the
    // next step.
    std::string name = std::move(pending_scene_);
    load_scene_now(name);
  }

  // No walk over the hook lists is under way here, so erasing cannot shift entries beneath one.
  if (hook_lists_have_holes_) pack_hook_lists();

  g_current = outer ? outer : this;
}

// The lock lets other threads hand work to the stepping thread, which runs it at the start of a
// later step. Without an owner the function runs unconditionally.
void Engine::post(std::function<void()> fn, std::optional<Ref<Object>> owner) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back({std::move(fn), std::move(owner)});
}

namespace {
// Gone, or marked for destruction: an answer must not reach it any more.
bool owner_leaving(Object* owner) {
  if (!owner) return true;
  if (auto* go = dynamic_cast<GameObject*>(owner)) return go->destroying();
  if (auto* c = dynamic_cast<Component*>(owner)) return c->game_object().destroying();
  return false;
}
}  // namespace

void Engine::run_posted() {
  std::vector<Posted> batch;
  {
    std::lock_guard lock(posted_mutex_);
    // Only the swap happens under the lock. A posted function may therefore post again, and the
    // new one runs next frame.
    batch.swap(posted_);
  }
  for (auto& p : batch) {
    if (p.owner && owner_leaving(p.owner->get())) continue;
    p.fn();
  }
}

// ---------------------------------------------------------------- destruction

void Engine::collect_subtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* c : object.transform_.children_) collect_subtree(c->game_object(), out);
}

void Engine::process_destroys() {
  // Hooks may destroy further objects, so it repeats until the queue is empty. An object already
  // freed with its parent leaves an empty reference and is skipped.
  while (!destroy_queue_.empty()) {
    auto batch = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (auto& ref : batch)
      if (GameObject* g = ref.get()) destroy_now(*g);
  }
}

// Frees an object and everything below it in stages: deactivate, run destruction hooks, unlink,
// release. Each stage covers the whole tree before the next begins, so hooks can still reach any
// other object in it.
void Engine::destroy_now(GameObject& object) {
  std::vector<GameObject*> tree;
  collect_subtree(object, tree);
  for (GameObject* g : tree) g->destroying_ = true;
  // Leaving the world first: disabled hooks, waits cancelled, contacts ended.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* g = *it;
    if (g->active_in_hierarchy_) {
      // Cleared before the hooks, so they already see the object as inactive.
      g->active_in_hierarchy_ = false;
      on_activation_changed(*g, false);
    }
  }
  for (GameObject* g : tree) {
    for (auto& s : systems_) s->object_destroyed(*g);
    std::vector<Ref<Behaviour>> bs;
    for (auto& c : g->components_)
      if (auto* b = c->as_behaviour()) bs.emplace_back(b);
    // A behaviour that was never created gets no on_destroyed.
    for (auto& r : bs)
      if (Behaviour* b = r.get(); b && b->created_) b->on_destroyed();
  }
  // Only the top has a parent that survives; without this its child list would keep a dangling
  // pointer.
  object.transform_.detach_from_parent();
  std::erase(roots_, &object);
  for (GameObject* g : tree) {
    for (auto& c : g->components_) {
      c->on_component_destroyed();
      if (auto* b = c->as_behaviour()) forget_behaviour(*b);
    }
  }
  // Free them all at once; nothing in the tree points outside it any more.
  std::vector<GameObject*> doomed = tree;
  // Sorted by address so one pass over objects_ can test each entry with a binary search.
  std::sort(doomed.begin(), doomed.end());
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
    return std::binary_search(doomed.begin(), doomed.end(), o.get());
  });
}

void Engine::forget_behaviour(Behaviour& b) {
  // Nulled, not erased: a walk over these lists may be under way.
  auto forget = [&](std::vector<Behaviour*>& list, bool listed) {
    if (!listed) return;
    // From the back: the young die most often (coins, shots).
    auto it = std::find(list.rbegin(), list.rend(), &b);
    if (it == list.rend()) return;
    *it = nullptr;
    hook_lists_have_holes_ = true;
  };
  forget(updaters_, b.updates_);
  forget(late_updaters_, b.late_updates_);
  forget(fixed_updaters_, b.fixed_updates_);
  // The timer owner list is walked in the same way, so its entry is nulled too and removed at the
  // end of a later tick_timers.
  if (b.watched_) {
    auto it = std::find(timer_owners_.begin(), timer_owners_.end(), &b);
    if (it != timer_owners_.end()) *it = nullptr;
    b.watched_ = false;
    timer_owners_changed_ = true;
  }
}

void Engine::pack_hook_lists() {
  hook_lists_have_holes_ = false;
  std::erase(updaters_, nullptr);
  std::erase(late_updaters_, nullptr);
  std::erase(fixed_updaters_, nullptr);
}

// ---------------------------------------------------------------- scenes

void Engine::unload_scene() {
  // Roots are gathered first, as destroy_now removes them from roots_.
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots_)
    if (!r->persistent_) doomed.push_back(r);
  for (GameObject* r : doomed) {
    // The hooks of a root destroyed earlier in this loop may have freed this one.
    Ref<GameObject> ref(r);
    if (ref) destroy_now(*r);
  }
  process_destroys();
  delayed_destroys_.clear();
  for (auto& s : systems_) s->scene_unloaded();
}

bool Engine::load_scene_now(std::string_view name) {
  const SceneManager::Builder* builder = SceneManager::find_builder(name);
  // An unknown name leaves the running scene untouched.
  if (!builder) {
    Log::error("scene \"" + std::string(name) + "\" has no builder");
    return false;
  }
  Engine* outer = g_current;
  g_current = this;
  // A copy, so the call does not depend on the registered builder staying where it is.
  SceneManager::Builder build = *builder;
  // The old scene is gone before scene_name_ changes, so its destruction hooks still see the old
  // name.
  unload_scene();
  scene_name_ = SceneManager::normalize(name);
  {
    BuildScope scope(*this);
    build(*this);
  }
  g_current = outer ? outer : this;
  return true;
}

}  // namespace platform
