#pragma once
// Counts a plain text label visibly to a new number, one step per 1/CountFPS s of game time,
// writing plain decimals.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Text;
}

class UITextNumberCountUpdater : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> text;
  int CountFPS = 30;
  float Duration = 3;
  std::string NumberFormat = "N0";  // not used: steps are written as plain decimals
  int value = 0;
  TimerId countTask = 0;

  void SetValue(int newValue);
  void UpdateText(int newValue);

 protected:
  void on_created() override;

 private:
  void write(long long n);
};
