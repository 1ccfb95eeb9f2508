#pragma once
// The probe for tests and offline runs: answers what the test chose, a chosen number of frames
// later, or not at all (a request that never ends).
#include <deque>

#include "platform/services/connectivity_probe.hpp"

namespace platform {

class Engine;

class ScriptedConnectivityProbe : public ConnectivityProbe {
 public:
  enum class Answer { Connected, NotConnected, Never };

  explicit ScriptedConnectivityProbe(Engine& engine, Answer answer = Answer::Connected);

  void check(Callback done, Ref<Object> owner) override;

  // The answer to every later check, unless queued answers come first.
  void set_answer(Answer answer) { answer_ = answer; }
  // Answers for the next checks, one each, before the standing answer applies again.
  void queue_answer(Answer answer) { queued_.push_back(answer); }
  void set_delay_frames(int frames) { delay_frames_ = frames; }
  int checks() const { return checks_; }

 private:
  Engine& engine_;
  Answer answer_;
  std::deque<Answer> queued_;
  int delay_frames_ = 1;
  int checks_ = 0;
};

}  // namespace platform
