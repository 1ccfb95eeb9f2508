/*
 * Takes the answer for each check from the queue if one waits there, else the standing one, and
 * delivers it through post_after_frames.
 */
#include "platform/services/scripted_connectivity_probe.hpp"

#include "platform/core/post_later.hpp"

namespace platform {

ScriptedConnectivityProbe::ScriptedConnectivityProbe(Engine& engine, Answer answer) : engine_(engine), answer_(answer) {}

void ScriptedConnectivityProbe::check(Callback done, Ref<Object> owner) {
  ++checks_;
  Answer a = answer_;
  if (!queued_.empty()) {
    a = queued_.front();
    queued_.pop_front();
  }
  // The check is already counted and its queued answer used up.
  if (a == Answer::Never) return;
  bool connected = a == Answer::Connected;
  post_after_frames(engine_, delay_frames_, [done = std::move(done), connected] { if (done) done(connected); }, Ref<Object>(owner));
}

}  // namespace platform
