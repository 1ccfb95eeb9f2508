/*
 * Gives every fish its link to the tank, its mirrored facing, its hunger icon and its death by
 * alien bite. At creation a fish finds the "GameManager" object and makes sure a FishTank sits on
 * it; later calls reach that through tank(), which falls back to FindTank when its cache is stale.
 * The bite and the icon act on the fish's own game object and report to the tank for blood and
 * sound.
 */
#include "tank/fish/jl_fish.hpp"

#include <algorithm>
#include <cmath>

#include "content/fish_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "tank/fish/game_manager_fish_tank.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/screen.hpp"
#include "platform/graphics/sprite_renderer.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

std::string JLFish::GetRandomString() { return Global::GetRandomString(); }


// The first fish adds the adapter and later ones find it there. A FishTank already on the object
// is kept, and without a GameManager component none is added, so tank() can return null.
void JLFish::on_created() {
  GameObject* gm = game_object().engine().find_by_name("GameManager");
  gameManager = gm;
  if (gm && !gm->get_component<FishTank>() && gm->get_component<GameManager>()) gm->add_component<GameManagerFishTank>();
}

void JLFish::on_start() {
  BaseClass::on_start();
  DisplayName();
  SetNameCanvasSortingOrder();
}

platform::SpriteRenderer* JLFish::spriteRenderer() const { return game_object().get_component<platform::SpriteRenderer>(); }

// Call through tank(), which has ruled out a null gameManager; this body does not check it.
FishTank* JLFish::FindTank() const {
  GameObject* gm = gameManager.get();
  cachedTank = gm->get_component<FishTank>();
  // FishTank is not itself a Component, so the cast crosses to the component side of the same
  // object. That reference tells tank() when cachedTank has died and must not be used.
  tankComponent = dynamic_cast<platform::Component*>(cachedTank);
  return cachedTank;
}

// A virtual-aquarium fish that swims backward is mirrored the other way round.
void JLFish::Flip(bool isFlip) {
  // The inequality acts as an exclusive or: for a backward swimmer true becomes false and false
  // becomes true; for others isFlip passes unchanged.
  BaseClass::Flip(isFlip != IsXNiFishHaveSwimBackTShuPropery());
}

void JLFish::SetSpriteRendererTransparent(bool transparent) {
  if (auto* sr = spriteRenderer()) sr->set_alpha(transparent ? 0.f : 1.f);
}

void JLFish::CheckFishAndAlienCollider(platform::Collider2D& other) {
  if (isXNiLevelFish || isDead) return;
  const GameObject& og = other.game_object();
  if (!og.compare_tag("Alien") && !og.compare_tag("AlienLongBoneRoundHead") && !og.compare_tag("AlienLongBoneSharpHead"))
    return;
  if (other.kind() != platform::ColliderKind::Circle) return;
  FishTank* t = tank();
  // This comes after the tag and shape checks because a successful bite uses up the alien's bite.
  if (!t || !t->TryAlienBite(other)) return;
  // Set directly, without calling Dead(), so a subclass's death handling does not run for a bitten
  // fish.
  isDead = true;
  Vec2 p = transform().position();
  game_object().set_active(false);
  t->ShowFishBlood(p);
  t->PlaySound(SoundType::BigEat);
}

void JLFish::DisplayJiEIcon() {
  if (!jiEIconObject) {
    platform::Engine& engine = game_object().engine();
    GameObject& icon = engine.instantiate(content::HungerIconTemplate(), transform().position());
    icon.transform().set_parent(&transform(), false);
    float h = 0;
    int order = 0;
    if (auto* sr = spriteRenderer()) {
      h = sr->world_bounds().height;
      order = sr->sorting_order;
    }
    // The icon sits above the head, unmirrored and at its own size whatever the fish's scale.
    Vec3 s = transform().lossy_scale();
    // Inverse scale cancels the parent's: a fish scaled (-2, 2) gives (-0.5, 0.5), so the icon
    // shows unmirrored at size 1. A scale near zero uses 1 to avoid dividing by zero.
    float sx = std::fabs(s.x) > 1e-6f ? 1.f / s.x : 1.f, sy = std::fabs(s.y) > 1e-6f ? 1.f / s.y : 1.f;
    icon.transform().set_local_scale({sx, sy, 1});
    // World height is turned into local units: with h = 1 and scale 2, 0.55 * 0.5 = 0.275 local,
    // which the parent scales back to 0.55 above the centre.
    icon.transform().set_local_position({0, (h / 2 + 0.05f) * sy, 1});
    for (auto* r : icon.get_components<platform::Renderer>()) r->sorting_order = order;
    jiEIconObject = &icon;
  }
  if (!jiEIconObject->active_self()) jiEIconObject->set_active(true);
}

void JLFish::DismissJiEIcon() {
  if (jiEIconObject && jiEIconObject->active_self()) jiEIconObject->set_active(false);
}
