#pragma once
// The platform log: one line per call, with a global switch the main menu turns off.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Log {
 public:
  // Lines written while the switch is off are dropped; errors are always written.
  static void info(std::string_view line);
  static void warn(std::string_view line);
  static void error(std::string_view line);
  static void set_enabled(bool on);
  static bool enabled();
  // Tests capture lines by installing a sink; an empty sink restores stderr.
  using Sink = std::function<void(std::string_view level, std::string_view line)>;
  static void set_sink(Sink sink);
};

}  // namespace platform
