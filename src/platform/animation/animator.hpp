#pragma once
// Plays an AnimatorController on its object: parameters set by name, one state at a time, clip
// events sent to the object's behaviours by handler name (once per play, once per loop of a
// looping clip) and keyed values applied at their clip times. Transitions are instant.
//
// It runs on game time unless unscaled_time is set, only while enabled and its object is active.
// Deactivating the object forgets the state and puts the parameters back to their defaults; it
// plays the default state when the object is active again. Values set while it is inactive stay.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.hpp"
#include "platform/core/component.hpp"

namespace platform {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}

  bool enabled = true;  // off: the animator holds its state and time
  float speed = 1;
  bool unscaled_time = false;

  void set_controller(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Unknown names and names of another type are reported and ignored; getters read them as 0.
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_integer(std::string_view name, int value);
  int get_integer(std::string_view name) const;
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  // Stays set until a transition uses it or it is reset.
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool has_parameter(std::string_view name) const;

  // Starts the state at once, at a fraction of its clip; events before that point do not fire.
  void play(std::string_view state, float normalized_time = 0);
  // "" before the first state has started.
  const std::string& current_state_name() const;
  bool is_in_state(std::string_view state) const { return state_ && current_state_name() == state; }
  // Seconds of the current state's clip at the state's own speed.
  float current_state_length() const;
  // Plays done of the current state's clip: 0.5 half-way through the first, 1.5 into the second.
  float normalized_time() const;

  struct ClipInfo {
    std::string name;
    float length = 0;
    bool looping = false;
  };
  // Every clip of the controller, once each, in state order.
  std::vector<ClipInfo> clips() const;
  // 0 for a clip the controller does not have.
  float clip_length(std::string_view clip) const;

  // One frame of dt seconds (before speed); the animator system calls it.
  void update(float dt);

  void describe(DumpFields& out) const override;

 protected:
  void on_attached() override;
  void on_object_activated() override;
  void on_object_deactivated() override;
  void on_component_destroyed() override;

 private:
  int index_of(std::string_view name, AnimatorParameterType type, bool report) const;
  [[gnu::cold, gnu::noinline]] void report_bad_parameter(std::string_view name, AnimatorParameterType type,
                                                         bool exists) const;
  void reset_parameters();
  void enter(const AnimatorState& state, float start_time);
  // Runs events and keys in (cursor_, to] of the current loop; false if they changed the state.
  bool fire(float to, unsigned serial);
  // Runs them from events[e] and keys[k] on, in time order, up to clip time to.
  [[gnu::noinline]] bool run_due(std::size_t e, std::size_t k, float to, unsigned serial);
  void set_cursor(float t);
  bool still_playing(unsigned serial) const;
  bool holds(const AnimatorTransition& t) const;
  bool try_transitions();
  // Stores a parameter value; a change means the transitions are worth trying again.
  void store(int index, double value);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0;     // seconds into the state, every loop counted
  int loop_ = 0;       // loops finished of a looping clip
  float cursor_ = -1;  // clip time up to which events ran in this loop
  // The first event and key after the cursor in the current clip (both lists are in time order).
  std::size_t next_event_ = 0, next_key_ = 0;
  bool updated_ = false;
  unsigned serial_ = 0;  // changes with every state entered
  // Transitions without an exit time depend on the parameters alone: after a try that took none,
  // they are tried again only once a parameter or the state has changed.
  bool reconsider_ = true;
};

}  // namespace platform
