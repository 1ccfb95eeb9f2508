/*
 * Keeps a process-wide map from scene name to builder and turns load calls into requests on the
 * current engine. Names are normalised both when stored and when looked up, so the two spellings
 * meet at one key. Builders are not run here; the engine is handed only the name.
 */
#include "platform/core/scene_manager.hpp"

#include <map>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {
// A function-local static exists from its first use, so builders can be registered while other
// files initialise.
std::map<std::string, SceneManager::Builder, std::less<>>& registry() {
  static std::map<std::string, SceneManager::Builder, std::less<>> r;
  return r;
}
}  // namespace

std::string SceneManager::normalize(std::string_view name) {
  constexpr std::string_view prefix = "Scenes/";
  if (name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
  return std::string(name);
}

void SceneManager::register_builder(std::string name, Builder builder) {
  // Registering a name again replaces its builder.
  registry()[normalize(name)] = std::move(builder);
}

bool SceneManager::has_builder(std::string_view name) { return find_builder(name) != nullptr; }

const SceneManager::Builder* SceneManager::find_builder(std::string_view name) {
  auto it = registry().find(normalize(name));
  return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneManager::builder_names() {
  std::vector<std::string> names;
  for (auto& [k, v] : registry()) names.push_back(k);
  return names;
}

bool SceneManager::load_scene(std::string_view name) {
  if (!has_builder(name)) {
    Log::error("scene \"" + std::string(name) + "\" has no builder; staying in \"" + active_scene_name() + "\"");
    return false;
  }
  Engine::current().request_scene(normalize(name));
  return true;
}

void SceneManager::reload_current() { Engine::current().request_scene(Engine::current().scene_name()); }

std::string SceneManager::active_scene_name() {
  // Allows for there being no engine, so load_scene can still log an unknown name then.
  Engine* e = Engine::current_or_null();
  return e ? e->scene_name() : std::string{};
}

}  // namespace platform
