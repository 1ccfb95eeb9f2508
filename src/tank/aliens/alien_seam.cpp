/*
 * Gives the aliens sounds, catalogue templates, portal and bubble handling and questions about
 * pets as free functions. Its only own state is four static hooks, each held by an accessor below
 * and empty until a setter fills it. The functions test a hook before calling it, since calling an
 * empty std::function throws. Portals and bubble effects are handled through the component found
 * on the object passed in, and an object without it is still accepted.
 */
#include "tank/aliens/alien_seam.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/effects/bubble_manager.hpp"
#include "tank/effects/chuan_yue_door.hpp"

namespace alien_seam {
namespace {

// Built on first use, so a hook can be set during static start-up whatever the order of the source
// files; the returned reference lets the setter replace it in place.
std::function<void(std::string_view)>& sound_hook() {
  static std::function<void(std::string_view)> hook;
  return hook;
}

std::function<void(platform::GameObject&)>& animal_dead_hook() {
  static std::function<void(platform::GameObject&)> hook;
  return hook;
}

std::function<bool(const platform::GameObject&)>& animal_is_dead_hook() {
  static std::function<bool(const platform::GameObject&)> hook;
  return hook;
}

std::function<AnimailType(const platform::GameObject&)>& animal_type_hook() {
  static std::function<AnimailType(const platform::GameObject&)> hook;
  return hook;
}

}  // namespace

void PlaySound(SoundType sound) {
  if (sound_hook())
    sound_hook()(SoundTypeName(sound));
  else
    AudioManager::PlaySound(sound, 1);
}

// Passing an empty function brings back the audio service, because PlaySound tests the hook at
// each call.
void SetSoundHook(std::function<void(std::string_view)> hook) { sound_hook() = std::move(hook); }

const platform::GameTemplate* PortalTemplate() {
  // The pointer leads into the asset manager's own field, so the caller must not delete it.
  const platform::GameTemplate& t = AssetManager::GetAssetManager().portalTemplate;
  return t ? &t : nullptr;
}

const platform::GameTemplate* BubbleEffectTemplate() {
  return AssetManager::At(AssetManager::GetAssetManager().particleTemplates, 0);
}

void ClosePortal(platform::GameObject& portal) {
  // The door closes and goes at the end of its own closing animation.
  if (auto* door = portal.get_component<ChuanYueDoor>())
    door->Close();
  else
    portal.engine().destroy(&portal);
}

void ConfigureBubbleEffect(platform::GameObject& effect, float minSpeed, float maxSpeed, float rateOverTime,
                           int maxParticles, float xscale) {
  // The emitter puts its own settings into the particles when it starts.
  BubbleManager* bm = effect.get_component<BubbleManager>();
  if (!bm) return;
  bm->minSpeed = minSpeed;
  bm->maxSpeed = maxSpeed;
  bm->rateOverTime = rateOverTime;
  bm->maxParticles = maxParticles;
  // Zero counts as a setting: 0.15 or 0 is written, while -1 leaves the scale as it was.
  if (xscale >= 0) bm->xscale = xscale;
}

void SetAnimalDead(platform::GameObject& pet) {
  if (animal_dead_hook()) animal_dead_hook()(pet);
}

void SetAnimalDeadHook(std::function<void(platform::GameObject&)> hook) { animal_dead_hook() = std::move(hook); }

bool IsAnimalDead(const platform::GameObject& pet) { return animal_is_dead_hook() && animal_is_dead_hook()(pet); }

AnimailType GetAnimalType(const platform::GameObject& pet) {
  return animal_type_hook() ? animal_type_hook()(pet) : static_cast<AnimailType>(0);
}

void SetAnimalQueryHooks(std::function<bool(const platform::GameObject&)> isDead,
                         std::function<AnimailType(const platform::GameObject&)> typeOf) {
  animal_is_dead_hook() = std::move(isDead);
  animal_type_hook() = std::move(typeOf);
}

platform::Vec2 ObtainPowerHeadPositon(const platform::GameObject& longBone) {
  if (const AlienLongBone* alien = longBone.get_component<AlienLongBone>()) return alien->ObtainPowerHeadPositon();
  return longBone.transform().position();
}

}  // namespace alien_seam
