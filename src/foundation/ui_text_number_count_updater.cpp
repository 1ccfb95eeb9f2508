/*
 * Reads the number a label shows and hands the count from there to the new value to CountNumbers,
 * which calls back with each number to write.
 */
#include "foundation/ui_text_number_count_updater.hpp"

#include <algorithm>
#include <cstdlib>

#include "foundation/count_numbers.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"

void UITextNumberCountUpdater::on_created() { text = game_object().get_component<platform::Text>(); }

void UITextNumberCountUpdater::write(long long n) {
  if (!text) text = game_object().get_component<platform::Text>();
  if (text) text->set_text(std::to_string(n));
}

void UITextNumberCountUpdater::UpdateText(int newValue) {
  // Two counts running together would both write the label, so the earlier one is stopped first.
  if (countTask) cancel(countTask);
  countTask = 0;
  countTask = CountNumbers::Run(*this, value, newValue, Duration, CountFPS, [this](long long n) { write(n); },
                                 [this] { countTask = 0; });
}

void UITextNumberCountUpdater::SetValue(int newValue) {
  if (!text) text = game_object().get_component<platform::Text>();
  value = text ? CountNumbers::ParseLenient(text->text()) : 0;
  // Widened before subtracting, as the difference of two ints can overflow; a difference of 99
  // sets one second, 100 does not.
  if (std::llabs(static_cast<long long>(newValue) - value) <= 99) Duration = 1;
  UpdateText(newValue);
}
