/*
 * Builds a state machine from names and, on demand, turns the names into pointers and indices. The
 * add calls append or replace by name and mark the resolved data stale; prepare() then runs
 * resolve(), which writes target pointers and parameter indices into mutable fields of the
 * transitions and conditions. Transitions may name states and parameters that are added later,
 * since nothing but the source state is looked up before resolving. validate() works from the
 * names alone, so it needs no prepare() and changes nothing.
 */
#include "platform/animation/animator_controller.hpp"

#include "platform/core/log.hpp"

namespace platform {

AnimatorController& AnimatorController::add_parameter(std::string name, AnimatorParameterType type, double value) {
  changed();
  // A name added again keeps its index and takes the new type and default. Its key in keys_ still
  // fits, because the name is the same.
  if (int i = parameter_index(name); i >= 0) {
    parameters_[static_cast<std::size_t>(i)] = {std::move(name), type, value};
  } else {
    // The key is taken before the name is moved from. Both vectors grow together, so one index
    // serves keys_ and parameters_.
    keys_.push_back(NameKey::of(name));
    parameters_.push_back({std::move(name), type, value});
  }
  return *this;
}

AnimatorController& AnimatorController::add_bool(std::string name, bool value) {
  return add_parameter(std::move(name), AnimatorParameterType::Bool, value ? 1 : 0);
}
AnimatorController& AnimatorController::add_int(std::string name, int value) {
  return add_parameter(std::move(name), AnimatorParameterType::Int, value);
}
AnimatorController& AnimatorController::add_float(std::string name, float value) {
  return add_parameter(std::move(name), AnimatorParameterType::Float, value);
}
AnimatorController& AnimatorController::add_trigger(std::string name) {
  return add_parameter(std::move(name), AnimatorParameterType::Trigger, 0);
}

AnimatorController& AnimatorController::add_state(std::string name, AnimationClip clip, float speed) {
  changed();
  auto shared = std::make_shared<const AnimationClip>(std::move(clip));
  // Replacing a state swaps its clip and speed but keeps its transitions.
  if (auto* s = state_named(name)) {
    s->clip = std::move(shared);
    s->speed = speed;
    return *this;
  }
  // Growing states_ can move every state, which leaves resolved target pointers dangling until the
  // next resolve(); the changed() above forces that.
  states_.push_back({std::move(name), std::move(shared), speed, {}});
  return *this;
}

// The name may belong to a state added later, as default_state() looks it up on each call. Nothing
// resolved depends on it, so the controller is not marked changed.
AnimatorController& AnimatorController::set_default_state(std::string name) {
  default_state_ = std::move(name);
  return *this;
}

AnimatorController& AnimatorController::add_transition(std::string_view from, AnimatorTransition transition) {
  changed();
  // The source state must already exist, because the transition is stored inside it; otherwise the
  // transition is logged and dropped.
  auto* s = state_named(from);
  if (!s) {
    Log::error("animator controller \"" + name_ + "\": no state \"" + std::string(from) + "\" for a transition");
    return *this;
  }
  s->transitions.push_back(std::move(transition));
  return *this;
}

AnimatorController& AnimatorController::add_any_state_transition(AnimatorTransition transition) {
  changed();
  any_state_.push_back(std::move(transition));
  return *this;
}

// A default name that matches no state falls back to the first state, and validate() reports it.
// Null means there are no states at all.
const AnimatorState* AnimatorController::default_state() const {
  if (!default_state_.empty())
    if (const AnimatorState* s = find_state(default_state_)) return s;
  return states_.empty() ? nullptr : &states_.front();
}

const AnimatorState* AnimatorController::find_state(std::string_view name) const {
  for (const AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

AnimatorState* AnimatorController::state_named(std::string_view name) {
  for (AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// An unknown target resolves to null and an unknown parameter to -1, without a message here.
void AnimatorController::resolve() const {
  auto fill = [this](const AnimatorTransition& t) {
    t.target = find_state(t.to);
    for (const AnimatorCondition& c : t.conditions) {
      c.parameter_index = parameter_index(c.parameter);
      c.is_trigger =
          c.parameter_index >= 0 && parameters_[std::size_t(c.parameter_index)].type == AnimatorParameterType::Trigger;
    }
  };
  for (const AnimatorState& s : states_) {
    // Cleared first, since resolve() can run again after a change.
    s.has_timed_exit = false;
    for (const AnimatorTransition& t : s.transitions) {
      fill(t);
      s.has_timed_exit = s.has_timed_exit || t.has_exit_time;
    }
  }
  any_state_timed_ = false;
  for (const AnimatorTransition& t : any_state_) {
    fill(t);
    any_state_timed_ = any_state_timed_ || t.has_exit_time;
  }
  prepared_.value = true;
}

std::vector<std::string> AnimatorController::validate() const {
  std::vector<std::string> problems;
  std::string where = "animator controller \"" + name_ + "\": ";
  if (!default_state_.empty() && !find_state(default_state_))
    problems.push_back(where + "default state \"" + default_state_ + "\" does not exist");
  // A bool takes If and IfNot, a trigger only If, an int the four comparisons, and a float only
  // Greater and Less.
  auto check = [&](const std::string& from, const AnimatorTransition& t) {
    if (!find_state(t.to)) problems.push_back(where + from + " -> \"" + t.to + "\": no such state");
    for (const AnimatorCondition& c : t.conditions) {
      int i = parameter_index(c.parameter);
      if (i < 0) {
        problems.push_back(where + from + " -> " + t.to + ": no parameter \"" + c.parameter + "\"");
        // Without a valid index there is no type to check the mode against.
        continue;
      }
      AnimatorParameterType type = parameters_[static_cast<std::size_t>(i)].type;
      bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
      bool flag_mode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
      bool fits = flag ? (flag_mode && !(type == AnimatorParameterType::Trigger && c.mode == ConditionMode::IfNot))
                       : (!flag_mode && !(type == AnimatorParameterType::Float &&
                                          (c.mode == ConditionMode::Equals || c.mode == ConditionMode::NotEqual)));
      if (!fits) problems.push_back(where + from + " -> " + t.to + ": condition does not fit \"" + c.parameter + "\"");
    }
  };
  for (const AnimatorState& s : states_)
    for (const AnimatorTransition& t : s.transitions) check("\"" + s.name + "\"", t);
  for (const AnimatorTransition& t : any_state_) check("any state", t);
  return problems;
}

}  // namespace platform
