/*
 * Filters lines by level, then hands each one to the installed sink or, when there is none, to
 * stderr.
 */
#include "platform/core/log.hpp"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
bool g_enabled = true;
Log::Sink g_sink;
std::mutex g_mutex;

void write(std::string_view level, std::string_view line) {
  std::lock_guard lock(g_mutex);
  // The sink runs while the lock is held, so it must not log or install a sink itself: std::mutex
  // is not recursive.
  if (g_sink) {
    g_sink(level, line);
    return;
  }
  std::fprintf(stderr, "[%.*s] %.*s\n", int(level.size()), level.data(), int(line.size()), line.data());
}
}  // namespace

void Log::info(std::string_view line) { if (g_enabled) write("info", line); }
void Log::warn(std::string_view line) { if (g_enabled) write("warn", line); }
void Log::error(std::string_view line) { write("error", line); }
void Log::set_enabled(bool on) { g_enabled = on; }
bool Log::enabled() { return g_enabled; }
void Log::set_sink(Sink sink) {
  std::lock_guard lock(g_mutex);
  g_sink = std::move(sink);
}

}  // namespace platform
