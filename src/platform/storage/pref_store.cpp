/*
 * Picks the data folder from the environment, creates it and returns its path, even when creating
 * it failed.
 */
#include "platform/storage/pref_store.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/log.hpp"

namespace platform {
namespace {
// The XDG rules: an unset, empty or relative value is to be ignored.
std::filesystem::path absolute_env(const char* name) {
  const char* v = std::getenv(name);
  // An empty path stands for "not usable" and sends the caller on to its next choice.
  if (!v || !*v) return {};
  std::filesystem::path p(v);
  return p.is_absolute() ? p : std::filesystem::path{};
}
}  // namespace

std::string default_data_dir() {
  std::filesystem::path dir;
  if (auto xdg = absolute_env("XDG_DATA_HOME"); !xdg.empty()) {
    dir = xdg / "aquarium";
  } else if (auto home = absolute_env("HOME"); !home.empty()) {
    dir = home / ".local" / "share" / "aquarium";
  } else {
    Log::warn("preferences: neither XDG_DATA_HOME nor HOME is set; using the current folder");
    // Being relative, this path depends on the working directory.
    dir = std::filesystem::path("aquarium");
  }
  // With an error code, create_directories reports a file system failure here instead of throwing;
  // a folder that already exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::error("preferences: cannot create the data folder " + dir.string() + ": " + ec.message());
  return dir.string();
}

}  // namespace platform
