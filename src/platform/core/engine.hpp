#pragma once
// The engine: owns every object of the loaded scene and the persistent ones, runs the frame loop
// in a fixed order and hands backends what to draw and play.
//
// Frame order: input, start calls, fixed steps (behaviours, then systems), frame calls, owned
// waits, systems' frame update, late frame calls, systems' late frame, destruction, scene load.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/game_template.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_event.hpp"
#include "platform/graphics/screen.hpp"
#include "platform/core/time.hpp"

namespace platform {

class PrefStore;
class Camera;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the static facades (Time, Input, Screen, SceneManager) talk to.
  static Engine& current();
  static Engine* current_or_null();

  // --- objects
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // Builds the template under a fresh root named after it, at a world position.
  GameObject& instantiate(const GameTemplate& tmpl, Vec3 position, GameObject* parent = nullptr);
  // Takes effect at the end of the frame, or after delay seconds of game time; twice is harmless.
  void destroy(GameObject* object, float delay = 0);
  void dont_destroy_on_load(GameObject& object);

  // "A/B/C" from the roots (persistent roots too); inactive objects are found.
  GameObject* find(std::string_view path) const;
  // First object of that name in creation order, active or not.
  GameObject* find_by_name(std::string_view name) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  int root_index(const GameObject& object) const;
  std::vector<GameObject*> all_objects() const;
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const {
    for (auto& o : objects_) {
      if (o->destroying_ || (!include_inactive && !o->active_in_hierarchy())) continue;
      if (auto* t = o->get_component<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->destroying_ || (!include_inactive && !o->active_in_hierarchy())) continue;
      for (T* t : o->get_components<T>()) out.push_back(t);
    }
    return out;
  }

  // While building (a scene or a template), created hooks wait until the whole tree exists.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : e_(e) { ++e_.build_depth_; }
    ~BuildScope() { e_.end_build(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& e_;
  };

  // --- frame
  // One frame of unscaled_dt seconds with the events the backend gathered.
  void step(double unscaled_dt, const std::vector<InputEvent>& events = {});
  // Loads a scene now (between frames); used at start-up and by tests.
  bool load_scene_now(std::string_view name);
  void request_scene(std::string name) { pending_scene_ = std::move(name); has_pending_scene_ = true; }
  const std::string& scene_name() const { return scene_name_; }

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  InputState& input() { return input_; }
  ScreenState& screen() { return screen_; }
  const ScreenState& screen() const { return screen_; }

  PrefStore& prefs();
  void set_prefs(std::shared_ptr<PrefStore> store) { prefs_ = std::move(store); }
  bool has_prefs() const { return prefs_ != nullptr; }

  // Thread-safe: fn runs on the main loop at the start of a later frame, never inside the call
  // that posted it, and not at all if the owner is gone by then. Outside services answer this way.
  void post(std::function<void()> fn, std::optional<Ref<Object>> owner = std::nullopt);

  // --- systems
  template <class T, class... Args>
  T& add_system(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    system_lookups_.clear();
    return ref;
  }
  // Asked on hot paths (every collider and tween reaches its system this way): remembered per class.
  template <class T>
  T* system() const {
    const std::uint32_t id = type_id<T>();
    for (auto& [type, found] : system_lookups_)
      if (type == id) return static_cast<T*>(found);
    T* found = nullptr;
    for (auto& s : systems_)
      if ((found = dynamic_cast<T*>(s.get()))) break;
    system_lookups_.emplace_back(id, found);
    return found;
  }

  // Cameras register themselves; the main one is looked up each call.
  void register_camera(Camera* camera);
  void unregister_camera(Camera* camera);
  Camera* main_camera() const;

  // --- called by GameObject and Transform
  void on_component_added(GameObject& object, Component& component);
  void on_reparented(GameObject& object, bool was_root);
  void on_activation_changed(GameObject& object, bool now_active);

 private:
  friend class Behaviour;
  void end_build();
  void activate_behaviour(Behaviour& b);
  void deactivate_behaviour(Behaviour& b);
  void run_starts();
  void run_fixed_steps();
  void tick_timers();
  void process_destroys();
  void destroy_now(GameObject& object);
  void collect_subtree(GameObject& object, std::vector<GameObject*>& out);
  void unload_scene();
  void watch_timers(Behaviour& b);
  void forget_behaviour(Behaviour& b);
  void pack_hook_lists();

  TimeState time_;
  InputState input_;
  ScreenState screen_;
  std::shared_ptr<PrefStore> prefs_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<GameObject*> roots_;
  // The behaviours overriding each frame hook, in the order they were added; null once freed
  // (packed at the end of the frame). The frame walks only these.
  std::vector<Behaviour*> updaters_;
  std::vector<Behaviour*> late_updaters_;
  std::vector<Behaviour*> fixed_updaters_;
  bool hook_lists_have_holes_ = false;
  std::vector<Ref<Behaviour>> pending_start_;
  std::vector<Ref<Behaviour>> pending_create_;         // waiting for the build to end
  // Behaviours with waits, in the order they first had one; null once freed. Swept only when one
  // ran out of waits or was freed.
  std::vector<Behaviour*> timer_owners_;
  bool timer_owners_changed_ = false;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double remaining;
  };
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<Ref<GameObject>> destroy_queue_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  mutable std::vector<std::pair<std::uint32_t, void*>> system_lookups_;
  std::vector<Camera*> cameras_;
  int build_depth_ = 0;
  double fixed_accumulator_ = 0;
  std::string scene_name_;
  std::string pending_scene_;
  bool has_pending_scene_ = false;
  Engine* previous_ = nullptr;
  struct Posted {
    std::function<void()> fn;
    std::optional<Ref<Object>> owner;
  };
  std::mutex posted_mutex_;
  std::vector<Posted> posted_;
  void run_posted();
};

// Installs the engine's standard systems; defined beside the systems themselves.
void install_default_systems(Engine& engine);

}  // namespace platform
