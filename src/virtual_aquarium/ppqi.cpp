/*
 * Runs the machine's clip and makes the bubbles that go with it. A one-second count raises the
 * animator's "run" flag, the clip's "ShowQiPao" event releases a burst, and its finish event
 * lowers the flag after 0.08 s. The count begins when StartRunCounter is called, not at start-up.
 */
#include "virtual_aquarium/ppqi.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "tank/effects/bubble_manager.hpp"

void PPQi::on_created() {
  animator = game_object().get_component<platform::Animator>();
  add_event_handler("RunQQPAnimationDidFinished", [this] { RunQQPAnimationDidFinished(); });
  add_event_handler("ShowQiPao", [this] { ShowQiPao(); });
}

void PPQi::RunQQP() {
  if (auto* a = animator.get()) a->set_bool("run", true);
}

void PPQi::RunQQPAnimationDidFinished() {
  Delay(0.08f, [this] {
    if (auto* a = animator.get()) a->set_bool("run", false);
  });
}

void PPQi::StartRunCounter() {
  repeat(1, 1, [this] {
    // runCounter starts at 1, so the first run comes on the 15th tick rather than at once, and the
    // next on the 30th.
    if (runCounter % 15 == 0) RunQQP();
    ++runCounter;
  });
}

void PPQi::ShowQiPao() {
  const platform::GameTemplate* tmpl = AssetManager::At(AssetManager::GetAssetManager().particleTemplates, 0);
  if (!tmpl) return;
  platform::Engine& engine = game_object().engine();
  platform::Vec3 at = transform().position();
  // Without the child the burst starts at the ornament's own position.
  if (platform::GameObject* pos = game_object().find("BubblesPos")) at = pos->transform().position();
  at.z = 0;
  platform::GameObject& go = engine.instantiate(*tmpl, at);
  if (auto* bm = go.get_component<BubbleManager>()) {
    // The fixed 5 on top of the random part means a burst allows at least 12 particles.
    bm->maxParticles = platform::Random::range(7, 14) + 5;
    bm->rateOverTime = 5;
    bm->sortingLayerName = "Game";
    bm->orderInLayer = 2;
    bm->xscale = 0.11f;
  }
  engine.destroy(&go, 15);
  AudioManager::PlaySound(SoundType::Bubbles, 1);
}
