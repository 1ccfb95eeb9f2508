/*
 * Plays one controller state at a time: update advances the clip time, runs the keys and events it
 * passes and then takes at most one transition. Parameter setters only store a value and raise
 * reconsider_; the state changes at a later transition check. Entering a state, replacing the
 * controller and deactivating the object each raise serial_. Code that runs handlers compares it
 * afterwards, because a handler may do any of these in the middle of an update.
 */
#include "platform/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator_system.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {
// A clip far shorter than a frame must not run its events thousands of times in one update.
constexpr int kMaxLoopsPerUpdate = 100;

const char* type_word(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void Animator::on_attached() {
  if (auto* sys = game_object().engine().system<AnimatorSystem>()) sys->add(*this);
  reset_parameters();
}

// Starts the default state from time 0. It also serves set_controller on an active object and an
// update that finds no state.
void Animator::on_object_activated() {
  if (controller_)
    if (const AnimatorState* s = controller_->default_state()) enter(*s, 0);
}

void Animator::on_object_deactivated() {
  state_ = nullptr;
  // A handler may have deactivated the object; the new serial makes the update that called it
  // stop.
  ++serial_;
  reset_parameters();
}

void Animator::on_component_destroyed() {
  if (auto* sys = game_object().engine().system<AnimatorSystem>()) sys->remove(*this);
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // state_ points into the controller just given up, so it must be cleared before anything reads
  // it.
  state_ = nullptr;
  ++serial_;
  reset_parameters();
  if (game_object().active_in_hierarchy()) on_object_activated();
}

void Animator::reset_parameters() {
  reconsider_ = true;
  values_.clear();
  if (!controller_) return;
  // values_ runs parallel to the controller's parameter list: the same index names the same
  // parameter in both.
  for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.default_value);
}

// ---------------------------------------------------------------- parameters

int Animator::index_of(std::string_view name, AnimatorParameterType type, bool report) const {
  // A parameter counts only if both name and type match. Setters ask for a warning on failure,
  // while getters stay silent and return false or 0.
  int i = controller_ ? controller_->parameter_index(name) : -1;
  if (i >= 0 && static_cast<std::size_t>(i) < values_.size() &&
      controller_->parameters()[static_cast<std::size_t>(i)].type == type)
    return i;
  if (report) report_bad_parameter(name, type, i >= 0);
  return -1;
}

void Animator::report_bad_parameter(std::string_view name, AnimatorParameterType type, bool exists) const {
  std::string where = "animator on \"" + game_object().name() + "\": ";
  if (!exists)
    Log::warn(where + "no parameter \"" + std::string(name) + "\"");
  else
    Log::warn(where + "parameter \"" + std::string(name) + "\" is not a " + type_word(type));
}

void Animator::store(int index, double value) {
  double& slot = values_[static_cast<std::size_t>(index)];
  // Writing the same value again changes nothing and does not wake the transition check, so
  // setting a parameter every frame is cheap.
  if (slot == value) return;
  slot = value;
  reconsider_ = true;
}

void Animator::set_bool(std::string_view name, bool value) {
  if (int i = index_of(name, AnimatorParameterType::Bool, true); i >= 0) store(i, value);
}
bool Animator::get_bool(std::string_view name) const {
  int i = index_of(name, AnimatorParameterType::Bool, false);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}
void Animator::set_integer(std::string_view name, int value) {
  if (int i = index_of(name, AnimatorParameterType::Int, true); i >= 0) store(i, value);
}
int Animator::get_integer(std::string_view name) const {
  int i = index_of(name, AnimatorParameterType::Int, false);
  return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}
void Animator::set_float(std::string_view name, float value) {
  if (!std::isfinite(value)) value = 0;
  if (int i = index_of(name, AnimatorParameterType::Float, true); i >= 0) store(i, value);
}
float Animator::get_float(std::string_view name) const {
  int i = index_of(name, AnimatorParameterType::Float, false);
  return i >= 0 ? static_cast<float>(values_[static_cast<std::size_t>(i)]) : 0.f;
}
void Animator::set_trigger(std::string_view name) {
  // A trigger is stored as 1 and stays set until a transition that uses it is taken, reset_trigger
  // clears it or the parameters are reset.
  if (int i = index_of(name, AnimatorParameterType::Trigger, true); i >= 0) store(i, 1);
}
void Animator::reset_trigger(std::string_view name) {
  if (int i = index_of(name, AnimatorParameterType::Trigger, true); i >= 0) store(i, 0);
}
bool Animator::has_parameter(std::string_view name) const { return controller_ && controller_->parameter_index(name) >= 0; }

// ---------------------------------------------------------------- states

void Animator::play(std::string_view state, float normalized_time) {
  const AnimatorState* s = controller_ ? controller_->find_state(state) : nullptr;
  if (!s) {
    Log::warn("animator on \"" + game_object().name() + "\": no state \"" + std::string(state) + "\"");
    return;
  }
  float length = s->clip ? s->clip->length() : 0;
  if (!std::isfinite(normalized_time) || normalized_time < 0) normalized_time = 0;
  // The start is given as a share of the clip: 0.5 in a 2 s clip starts at 1 s. A state without a
  // clip has length 0 and starts at 0.
  enter(*s, normalized_time * length);
}

void Animator::enter(const AnimatorState& state, float start_time) {
  state_ = &state;
  time_ = start_time;
  updated_ = false;
  reconsider_ = true;
  // Raised even when the same state is entered again, so that a restart from within a handler is
  // noticed too.
  ++serial_;
  float length = state.clip ? state.clip->length() : 0;
  bool looping = state.clip && state.clip->looping() && length > 0;
  // For a looping 2 s clip started at 4.5 s, loop_ is 2 and local is 0.5. time_ keeps the full
  // 4.5, so normalized_time counts whole passes as well.
  loop_ = looping ? static_cast<int>(std::floor(start_time / length)) : 0;
  float local = looping ? start_time - static_cast<float>(loop_) * length : std::min(start_time, length);
  set_cursor(start_time > 0 ? local : -1);  // from the very start, events at time 0 run too
}

const std::string& Animator::current_state_name() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

float Animator::current_state_length() const {
  if (!state_ || !state_->clip) return 0;
  // A state at speed 2 plays a 1 s clip in 0.5 s. Speed 0 would divide by zero, so the clip's own
  // length is given instead; the animator's own speed is not included.
  float s = std::fabs(state_->speed);
  return s > 0 ? state_->clip->length() / s : state_->clip->length();
}

float Animator::normalized_time() const {
  if (!state_) return 0;
  float length = state_->clip ? state_->clip->length() : 0;
  // A state without length counts as finished after its first update, so a transition with an exit
  // time of up to 1 can still leave it.
  if (length <= 0) return updated_ ? 1.f : 0.f;
  // Not held to 1: in a 2 s clip, 3 s gives 1.5.
  return time_ / length;
}

std::vector<Animator::ClipInfo> Animator::clips() const {
  std::vector<ClipInfo> out;
  if (!controller_) return out;
  for (const AnimatorState& s : controller_->states()) {
    if (!s.clip) continue;
    // Several states may share a clip; the first clip of each name is listed.
    bool seen = std::any_of(out.begin(), out.end(), [&](const ClipInfo& c) { return c.name == s.clip->name(); });
    if (!seen) out.push_back({s.clip->name(), s.clip->length(), s.clip->looping()});
  }
  return out;
}

float Animator::clip_length(std::string_view clip) const {
  for (const ClipInfo& c : clips())
    if (c.name == clip) return c.length;
  return 0;
}

// ---------------------------------------------------------------- update

bool Animator::still_playing(unsigned serial) const {
  // False once a handler has entered a state, replaced the controller or deactivated the object;
  // the caller must then drop its clip and its indices.
  return serial == serial_ && state_ && game_object().active_in_hierarchy();
}

namespace {
// The first entry after clip time t; entries are kept in time order.
template <class Entry>
std::size_t first_after(const std::vector<Entry>& list, float t) {
  auto it = std::upper_bound(list.begin(), list.end(), t, [](float v, const Entry& x) { return v < x.time; });
  return static_cast<std::size_t>(it - list.begin());
}
}  // namespace

void Animator::set_cursor(float t) {
  cursor_ = t;
  if (!state_ || !state_->clip) {
    next_event_ = next_key_ = 0;
    return;
  }
  // Both indices point at the first entry later than t. A cursor of -1 therefore includes entries
  // at time 0, and a cursor of 0 leaves them out.
  next_event_ = first_after(state_->clip->events(), t);
  next_key_ = first_after(state_->clip->keys(), t);
}

// Runs the entries later than the cursor and no later than the given time. False means that the
// state was left or restarted, and the caller must not touch the playback fields any more.
bool Animator::fire(float to, unsigned serial) {
  const AnimationClip& clip = *state_->clip;
  const auto& events = clip.events();
  const auto& keys = clip.keys();
  // What lies at or before the cursor ran already; most frames nothing falls in (cursor, to].
  // A handler that re-enters this state starts a new cursor.
  std::size_t e = next_event_, k = next_key_;
  if (to > cursor_) {
    // The cursor and indices move on before any handler runs; moving them afterwards would
    // overwrite those of a state the handler entered.
    cursor_ = to;
    while (next_event_ < events.size() && events[next_event_].time <= to) ++next_event_;
    while (next_key_ < keys.size() && keys[next_key_].time <= to) ++next_key_;
  }
  if (e == next_event_ && k == next_key_) return true;
  return run_due(e, k, to, serial);
}

bool Animator::run_due(std::size_t e, std::size_t k, float to, unsigned serial) {
  const AnimationClip& clip = *state_->clip;
  const auto& events = clip.events();
  const auto& keys = clip.keys();
  while (e < events.size() || k < keys.size()) {
    // Merges the two sorted lists by time, and on a tie the key goes first.
    bool key_next = k < keys.size() && (e >= events.size() || keys[k].time <= events[e].time);
    float t = key_next ? keys[k].time : events[e].time;
    if (t > to) break;
    if (key_next) {
      if (keys[k].apply) keys[k].apply(game_object());
      ++k;
    } else {
      std::string handler = events[e].handler;  // the handler may replace the controller
      ++e;
      game_object().send_message(handler);
    }
    // Checked before the clip is read again, since the controller that held it may be gone.
    if (!still_playing(serial)) return false;
  }
  return true;
}

void Animator::update(float dt) {
  if (!enabled || !controller_ || !game_object().active_in_hierarchy() || game_object().destroying()) return;
  if (!state_) on_object_activated();
  if (!state_) return;
  unsigned serial = serial_;
  float step = dt * speed * state_->speed;
  // Time stands still for a negative or non-finite step; clips are not played backwards.
  if (!std::isfinite(step) || step < 0) step = 0;
  time_ += step;
  updated_ = true;
  if (state_->clip) {
    float length = state_->clip->length();
    if (state_->clip->looping() && length > 0) {
      float local = time_ - static_cast<float>(loop_) * length;
      int budget = kMaxLoopsPerUpdate;
      // Each pass that is completed runs to its end before the next begins. With a 0.5 s clip and
      // local at 1.2, two passes finish and 0.2 remains for the last fire below.
      while (local >= length && budget-- > 0) {
        if (!fire(length, serial)) return;
        ++loop_;
        // Back before time 0, so that entries at the very start run in the next pass too.
        cursor_ = -1;
        next_event_ = next_key_ = 0;
        local -= length;
      }
      // The budget falls below 0 only if passes were still left after the hundredth. With 500
      // passes due, 100 run their events and the other 400 are only counted.
      if (budget < 0) {  // skipped loops: catch the count up without their events
        loop_ = static_cast<int>(std::floor(time_ / length));
        local = time_ - static_cast<float>(loop_) * length;
      }
      if (!fire(local, serial)) return;
    } else {
      // time_ runs on past the end, but the clip is held at its length, so the end event runs once
      // per entry into the state.
      if (!fire(std::min(time_, length), serial)) return;
    }
  }
  // Most frames nothing changed that a transition could hear: skip the call.
  controller_->prepare();
  // A timed exit can come due through passing time alone, with no parameter changed, so such
  // states are checked every update.
  if (reconsider_ || state_->has_timed_exit || controller_->any_state_has_timed_exit()) try_transitions();
}

bool Animator::holds(const AnimatorTransition& t) const {
  // An exit time of 0.75 in a 2 s clip is reached at 1.5 s. A transition with neither exit time
  // nor conditions holds at once.
  if (t.has_exit_time && normalized_time() < t.exit_time) return false;
  for (const AnimatorCondition& c : t.conditions) {
    int i = c.parameter_index;
    // A condition whose parameter does not exist can't hold, so its transition is never taken.
    if (i < 0 || static_cast<std::size_t>(i) >= values_.size()) return false;
    double v = values_[static_cast<std::size_t>(i)];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      case ConditionMode::Equals: ok = v == c.threshold; break;
      case ConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::try_transitions() {
  controller_->prepare();
  if (!reconsider_ && !state_->has_timed_exit && !controller_->any_state_has_timed_exit()) return false;
  // A transition without a target is passed over before its triggers are spent, so a later one can
  // still use them.
  auto take = [&](const AnimatorTransition& t) {
    const AnimatorState* next = t.target;
    if (!next) return false;
    // The triggers it used are spent.
    for (const AnimatorCondition& c : t.conditions)
      if (c.is_trigger && static_cast<std::size_t>(c.parameter_index) < values_.size())
        values_[static_cast<std::size_t>(c.parameter_index)] = 0;
    // enter raises reconsider_ again, so the new state's own transitions are looked at in the next
    // update even if no parameter changes.
    enter(*next, 0);
    return true;
  };
  // Transitions from any state take precedence over the state's own, and within each list the
  // first that holds wins.
  for (const AnimatorTransition& t : controller_->any_state_transitions()) {
    // State names are unique, so the state it leads to is this one exactly when the names match.
    if (!t.can_transition_to_self && t.target == state_) continue;
    if (holds(t) && take(t)) return true;
  }
  for (const AnimatorTransition& t : state_->transitions)
    if (holds(t) && take(t)) return true;
  // Reached only when nothing was taken: until a parameter changes or a timed exit is possible,
  // looking again would give the same answer.
  reconsider_ = false;
  return false;
}

void Animator::describe(DumpFields& out) const {
  out.add("state", current_state_name());
  out.add("normalized_time", normalized_time());
  out.add("enabled", enabled);
  if (!controller_) return;
  const auto& params = controller_->parameters();
  // Bounded by both lists, which are read by the same index.
  for (std::size_t i = 0; i < params.size() && i < values_.size(); ++i) {
    std::string key = "param." + params[i].name;
    switch (params[i].type) {
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger: out.add(key, values_[i] != 0); break;
      case AnimatorParameterType::Int: out.add(key, static_cast<int>(values_[i])); break;
      case AnimatorParameterType::Float: out.add(key, values_[i]); break;
    }
  }
}

}  // namespace platform
