#pragma once
// Counts a rich-text label visibly to a new number, one step per 1/CountFPS s of game time,
// writing each step with thousands grouping.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class RichText;
}

class NumberCountUpdater : public platform::Behaviour {
 public:
  platform::Ref<platform::RichText> txt;
  int CountFPS = 60;
  float Duration = 1;
  std::string NumberFormat = "N0";
  int value = 0;
  TimerId countTask = 0;

  void SetValue(int newValue);
  void UpdateText(int newValue);

 protected:
  void on_created() override;

 private:
  void write(long long n);
};
