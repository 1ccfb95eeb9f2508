/*
 * Keeps the single catalogue behind two function-local statics, the loader and the loaded
 * instance, and serves checked lookups from it. The instance is made on first request; SetLoader
 * and Unload destroy it, so references and raw pointers taken from it earlier must not be used
 * afterwards.
 */
#include "foundation/asset_manager.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace {
std::function<std::unique_ptr<AssetManager>()>& loader() {
  static std::function<std::unique_ptr<AssetManager>()> fn;
  return fn;
}
std::unique_ptr<AssetManager>& loaded() {
  static std::unique_ptr<AssetManager> instance;
  return instance;
}
}  // namespace

platform::GameObject* AssetManager::InstantiateAtPlace(platform::Engine& engine,
                                                       const std::vector<platform::GameTemplate>& list, int index,
                                                       std::string_view placePath) {
  const platform::GameTemplate* tmpl = At(list, index);
  if (!tmpl) return nullptr;
  platform::Vec3 at{};
  if (platform::GameObject* mark = engine.find(placePath)) at = mark->transform().position();
  at.z = 0;
  return &engine.instantiate(*tmpl, at);
}

AssetManager& AssetManager::GetAssetManager() {
  auto& instance = loaded();
  if (!instance) {
    // The loader must not call GetAssetManager itself, since the instance is still empty while it
    // runs. A null result falls through to the empty catalogue.
    if (loader()) instance = loader()();
    if (!instance) instance = std::make_unique<AssetManager>();
  }
  return *instance;
}

void AssetManager::SetLoader(std::function<std::unique_ptr<AssetManager>()> fn) {
  loader() = std::move(fn);
  loaded().reset();
}

void AssetManager::Unload() { loaded().reset(); }

// Fish colours are searched first and win over a bubble material of the same name.
const Material* AssetManager::FindMaterial(std::string_view name) const {
  for (const auto& m : fishColorMaterials)
    if (m && m->name == name) return m.get();
  for (const auto* m : {&blueBubbleMaterial, &whiteBubbleMaterial})
    if (*m && (*m)->name == name) return m->get();
  return nullptr;
}

platform::AudioClipPtr AssetManager::MGClip(int index) const {
  if (index < 0 || index >= MGClipCount()) return nullptr;
  if (MGClips.size() < static_cast<std::size_t>(MGClipCount())) MGClips.resize(static_cast<std::size_t>(MGClipCount()));
  auto& clip = MGClips[static_cast<std::size_t>(index)];
  // A null result is not remembered as final; the next request asks the maker again.
  if (!clip && mgClipMaker) clip = mgClipMaker(index);
  return clip;
}
