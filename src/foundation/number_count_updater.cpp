#include "foundation/number_count_updater.hpp"

#include <algorithm>
#include <cstdlib>

#include "foundation/count_numbers.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rich_text.hpp"

void NumberCountUpdater::on_created() { txt = game_object().get_component<platform::RichText>(); }

void NumberCountUpdater::write(long long n) {
  if (!txt) txt = game_object().get_component<platform::RichText>();
  if (txt) txt->set_text(CountNumbers::FormatGrouped(n));
}

void NumberCountUpdater::UpdateText(int newValue) {
  if (countTask) cancel(countTask);
  countTask = 0;
  countTask = CountNumbers::Run(*this, value, newValue, Duration, CountFPS, [this](long long n) { write(n); },
                                 [this] { countTask = 0; });
}

void NumberCountUpdater::SetValue(int newValue) {
  if (newValue < 100) Duration = 1;
  if (!txt) txt = game_object().get_component<platform::RichText>();
  value = txt ? CountNumbers::ParseLenient(txt->text()) : 0;
  UpdateText(newValue);
}
