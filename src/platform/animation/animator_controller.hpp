#pragma once
// A state machine for an animator, as content describes it: parameters, states each playing one
// clip, transitions with conditions and exit times, transitions from any state, a default state.
// Shared by every animator that uses it and never changed while they play.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.hpp"

namespace platform {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  double default_value = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorState;

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  double threshold = 0;
  // Filled in by the controller before it is played (AnimatorController::prepare).
  mutable int parameter_index = -1;
  mutable bool is_trigger = false;

  // If: a bool is true or a trigger is set; IfNot: a bool is false.
  static AnimatorCondition when(std::string p) { return {ConditionMode::If, std::move(p), 0}; }
  static AnimatorCondition when_not(std::string p) { return {ConditionMode::IfNot, std::move(p), 0}; }
  static AnimatorCondition greater(std::string p, double v) { return {ConditionMode::Greater, std::move(p), v}; }
  static AnimatorCondition less(std::string p, double v) { return {ConditionMode::Less, std::move(p), v}; }
  static AnimatorCondition equals(std::string p, double v) { return {ConditionMode::Equals, std::move(p), v}; }
  static AnimatorCondition not_equal(std::string p, double v) { return {ConditionMode::NotEqual, std::move(p), v}; }
};

struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  // With an exit time the transition waits until the state's normalized time reaches it.
  bool has_exit_time = false;
  float exit_time = 1;
  // Only for transitions from any state: whether it may re-enter the state already playing.
  bool can_transition_to_self = false;
  // The state named by to, filled in by AnimatorController::prepare.
  mutable const AnimatorState* target = nullptr;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  std::vector<AnimatorTransition> transitions;  // tried in order
  // Filled in by AnimatorController::prepare: a transition here waits for an exit time.
  mutable bool has_timed_exit = false;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  AnimatorController& add_bool(std::string name, bool value = false);
  AnimatorController& add_int(std::string name, int value = 0);
  AnimatorController& add_float(std::string name, float value = 0);
  AnimatorController& add_trigger(std::string name);
  // The first state added is the default unless set_default_state names another.
  AnimatorController& add_state(std::string name, AnimationClip clip, float speed = 1);
  AnimatorController& set_default_state(std::string name);
  AnimatorController& add_transition(std::string_view from, AnimatorTransition transition);
  // Tried before the current state's own transitions, every update.
  AnimatorController& add_any_state_transition(AnimatorTransition transition);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& any_state_transitions() const { return any_state_; }
  const AnimatorState* default_state() const;
  const AnimatorState* find_state(std::string_view name) const;
  // Index into parameters(), or -1. Animators ask it on every set and get, so names are compared
  // by a key made of their length and their first and last eight bytes.
  int parameter_index(std::string_view name) const {
    const NameKey key = NameKey::of(name);
    for (std::size_t i = 0; i < keys_.size(); ++i)
      if (keys_[i] == key && (name.size() <= 16 || parameters_[i].name == name)) return static_cast<int>(i);
    return -1;
  }

  // Problems in the data (unknown states or parameters, conditions that do not fit their
  // parameter's type), one line each; empty when the controller is sound.
  std::vector<std::string> validate() const;

  // Resolves every transition's target state and its conditions' parameters once, so that the
  // animators playing it compare no names each frame; again after any change to the controller.
  void prepare() const {
    if (!prepared_.value) resolve();
  }
  // After prepare: a transition from any state waits for an exit time.
  bool any_state_has_timed_exit() const { return any_state_timed_; }

 private:
  void resolve() const;
  void changed() { prepared_.value = false; }
  AnimatorController& add_parameter(std::string name, AnimatorParameterType type, double value);
  AnimatorState* state_named(std::string_view name);

  // Up to sixteen bytes, the length and the two eight-byte ends cover the whole name.
  struct NameKey {
    std::uint64_t head = 0, tail = 0;
    std::size_t size = 0;
    bool operator==(const NameKey&) const = default;
    static NameKey of(std::string_view s) {
      NameKey k;
      k.size = s.size();
      const char* p = s.data();
      if (k.size >= 8) {
        std::memcpy(&k.head, p, 8);
        std::memcpy(&k.tail, p + k.size - 8, 8);
      } else if (k.size >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + k.size - 4, 4);
        k.head = a;
        k.tail = b;
      } else if (k.size > 0) {
        k.head = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[k.size / 2]) << 8 |
                 static_cast<unsigned char>(p[k.size - 1]) << 16;
      }
      return k;
    }
  };

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<NameKey> keys_;  // one per parameter
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> any_state_;
  std::string default_state_;
  // A copy resolves again: what it filled in points into the controller it was copied from.
  struct Prepared {
    bool value = false;
    Prepared() = default;
    Prepared(const Prepared&) {}
    Prepared& operator=(const Prepared&) {
      value = false;
      return *this;
    }
  };
  mutable Prepared prepared_;
  mutable bool any_state_timed_ = false;
};

}  // namespace platform
