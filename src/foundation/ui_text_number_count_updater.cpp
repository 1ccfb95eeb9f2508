#include "foundation/ui_text_number_count_updater.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "foundation/count_numbers.hpp"
#include "platform/game_object.hpp"
#include "platform/text.hpp"
#include "platform/time.hpp"

void UITextNumberCountUpdater::on_created() { text = game_object().get_component<platform::Text>(); }

void UITextNumberCountUpdater::write(long long n) {
  if (!text) text = game_object().get_component<platform::Text>();
  if (text) text->set_text(std::to_string(n));
}

void UITextNumberCountUpdater::UpdateText(int newValue) {
  if (countTask) cancel(countTask);
  countTask = 0;
  const long long to = newValue;
  const long long step = CountNumbers::Step(value, to, Duration, CountFPS);
  auto p = std::make_shared<long long>(value);
  if (*p == to) return;
  // One step: towards the target, never past it; true while more are to come.
  auto advance = [this, p, to, step] {
    *p = to > *p ? std::min(to, *p + step) : std::max(to, *p + step);
    write(*p);
    return *p != to;
  };
  if (!advance()) return;  // the first step is written at once
  const double wait = CountFPS > 0 ? 1.0 / CountFPS : 0;
  auto waited = std::make_shared<double>(0);
  countTask = every_frame([this, advance, wait, waited] {
    *waited += platform::Time::delta_time();
    // A little slack so that a step of exactly one frame is taken every frame.
    while (*waited + 1e-6 >= wait) {
      *waited -= wait;
      if (!advance()) {
        countTask = 0;
        return false;
      }
      if (wait <= 0) break;
    }
    return true;
  });
}

void UITextNumberCountUpdater::SetValue(int newValue) {
  if (!text) text = game_object().get_component<platform::Text>();
  value = text ? CountNumbers::ParseLenient(text->text()) : 0;
  if (std::llabs(static_cast<long long>(newValue) - value) <= 99) Duration = 1;
  UpdateText(newValue);
}
