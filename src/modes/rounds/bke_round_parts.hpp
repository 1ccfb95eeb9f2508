#pragma once
// The small pieces of the shell bonus round: its countdown, its title words and the floating
// worth of a collected shell.
#include <string>

#include "foundation/base_class.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class RichText;
}
class BKePickRoundManager;

// The countdown before the shells fall; its clip ends with TimeCounterAnimationDidFinish.
class BKeTimeCounter : public platform::Behaviour {
 public:
  platform::Ref<BKePickRoundManager> manager;
  platform::UiEvent<> onTimeCounterDidFinisedEvent;
  void TimeCounterAnimationDidFinish() { onTimeCounterDidFinisedEvent.invoke(); }

 protected:
  void on_created() override {
    add_event_handler("TimeCounterAnimationDidFinish", [this] { TimeCounterAnimationDidFinish(); });
  }
};

// The title words: they fade in at the start and out when the countdown ends.
class BRWordsAnimate : public BaseClass {
 public:
  platform::Ref<BKePickRoundManager> manager;
  static constexpr float kFadeInSeconds = 0.65f;
  static constexpr float kFadeInDelay = 0.5f;
  static constexpr float kFadeOutSeconds = 0.3f;
  void FadeIn();
  void FadeOut();

 protected:
  void on_created() override;
  void on_start() override;
};

// The worth of a collected shell, rising from where it was taken and fading away.
class BKeValueText : public platform::Behaviour {
 public:
  platform::Ref<platform::RichText> txt;
  platform::Color txtColor = platform::Color::white();
  std::string txtString;
  static constexpr float kFadeInSeconds = 0.25f;
  static constexpr float kRiseSeconds = 1;
  static constexpr float kRise = 85;  // in the parent's local units
  static constexpr float kFadeOutDelay = 0.8f;
  static constexpr float kFadeOutSeconds = 0.3f;
  static constexpr float kDestroyAfterFade = 0.2f;
  void SetTxtPosition(float x, float y);

 protected:
  void on_created() override;
  void on_start() override;
};
