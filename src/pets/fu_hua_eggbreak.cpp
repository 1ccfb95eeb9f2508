/*
 * Turns the end of the cracking clip into a single break: shell hidden, fragments shown and
 * thrown, listener told. The fragments stay hidden from creation until that moment. The listener
 * is told in the same call, without waiting for the delayed hiding of the egg.
 */
#include "pets/fu_hua_eggbreak.hpp"

#include "foundation/audio_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/ui/image.hpp"

const std::array<FuHuaEggbreak::PieceKick, 8> FuHuaEggbreak::kPieceKicks{{
    {"eggfragment-8", {155, 230}, -100.5f},
    {"eggfragment-7", {195, 330}, -130.5f},
    {"eggfragment-6", {215, 130}, -80.5f},
    {"eggfragment-5", {5, -150}, -70.5f},
    {"eggfragment-4", {-215, 120}, 110.5f},
    {"eggfragment-3", {-245, 150}, 150.5f},
    {"eggfragment-1", {75, 450}, 250.5f},
    {"eggfragment-2", {-175, 450}, 290.5f},
}};

void FuHuaEggbreak::on_created() {
  if (platform::GameObject* fragments = game_object().find("EggFragments")) fragments->set_active(false);
  add_event_handler("EggBreakAimationDidFinished", [this] { EggBreakAimationDidFinished(); });
}

platform::GameObject* FuHuaEggbreak::GetEggFragment(const std::string& name) const {
  return game_object().find("EggFragments/" + name);
}

// Adds to the linear velocity but replaces the spin. A force of (155, 230) times 0.02 adds (3.1,
// 4.6) to the velocity. A piece without a body is left alone.
void FuHuaEggbreak::SetPieceBreakOut(platform::GameObject& piece, platform::Vec2 force, float angularVelocity) {
  auto* body = piece.get_component<platform::Rigidbody2D>();
  if (!body) return;
  body->velocity = body->velocity + force * kForceStep;
  body->angular_velocity = angularVelocity;
}

void FuHuaEggbreak::EggBreakAimationDidFinished() {
  // The clip may end once per showing; the egg breaks once.
  if (broken_) return;
  // Set before any effect and not reset in this class, so a repeated clip event cannot throw the
  // pieces or notify again.
  broken_ = true;
  if (theFuHuaAnimalType != AnimailType::BOSS) {
    AudioManager::PlaySound(SoundType::JiDanBreak, 1);
    if (platform::GameObject* fragments = game_object().find("EggFragments")) fragments->set_active(true);
    // This kind's shell is a UI image, the others' a sprite. Zero alpha hides the shell alone;
    // deactivating the object would take its child fragments with it.
    if (theFuHuaAnimalType == AnimailType::BonusAnimal) {
      if (auto* img = game_object().get_component<platform::Image>()) img->set_alpha(0);
    } else if (auto* sr = game_object().get_component<platform::SpriteRenderer>()) {
      sr->set_alpha(0);
    }
    for (const PieceKick& kick : kPieceKicks)
      if (platform::GameObject* piece = GetEggFragment(kick.name)) SetPieceBreakOut(*piece, kick.force, kick.angularVelocity);
    Delay(kHideEggAfterSeconds, [this] { game_object().set_active(false); });
  }
  onEggBreakAnimationFinish.invoke();
}
