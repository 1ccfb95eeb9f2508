#include "tank/fish/jl_fish.hpp"

#include <algorithm>
#include <cmath>

#include "content/fish_catalogue.hpp"
#include "foundation/global.hpp"
#include "platform/camera.hpp"
#include "platform/collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/random.hpp"
#include "platform/screen.hpp"
#include "platform/sprite_renderer.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

std::string JLFish::GetRandomString() { return Global::GetRandomString(); }

bool FishTank::IsGamePaused() const { return Global::isGamePaused; }

void JLFish::on_created() {
  gameManager = game_object().engine().find_by_name("GameManager");
}

void JLFish::on_start() {
  InitAvailableSwimArea();
  if (GameObject* canvas = game_object().find("Canvas"))
    if (auto* sr = spriteRenderer())
      for (auto* r : canvas->get_components<platform::Renderer>()) r->sorting_order = sr->sorting_order;
}

void JLFish::InitAvailableSwimArea() {
  platform::Engine& engine = game_object().engine();
  Vec2 mark{};
  if (GameObject* m = engine.find("Canvas/GUI/LeftVMenuBar/AvailableSwimTopLeftPosMark"))
    mark = m->transform().position();
  else if (GameObject* m2 = engine.find("Canvas/GUI/XNiMenuBar/AvailableSwimTopLeftPosMark"))
    mark = m2->transform().position();
  Vec2 half{};
  if (auto* sr = spriteRenderer()) {
    platform::Rect b = sr->world_bounds();
    half = Vec2{b.width / 2, b.height / 2};
  }
  float bottom = 0, right = 0;
  if (platform::Camera* cam = platform::Camera::main()) {
    const platform::ScreenState& s = engine.screen();
    bottom = cam->screen_to_world_point({0, 0}).y;
    right = cam->screen_to_world_point({s.safe_area.x + s.safe_area.width, 0}).x;
  }
  float xMin = mark.x + half.x, yMin = bottom + half.y, xMax = right - half.x, yMax = mark.y - half.y;
  availableSwimArea = {xMin, yMin, xMax - xMin, yMax - yMin};
}

platform::SpriteRenderer* JLFish::spriteRenderer() const { return game_object().get_component<platform::SpriteRenderer>(); }

FishTank* JLFish::tank() const {
  GameObject* gm = gameManager.get();
  return gm ? gm->get_component<FishTank>() : nullptr;
}

void JLFish::Flip(bool isFlip) {
  platform::Transform& t = transform();
  std::vector<platform::Transform*> children = t.children();
  for (auto* c : children) c->set_parent(nullptr, true);
  Vec3 s = t.local_scale();
  float x = std::fabs(s.x);
  t.set_local_scale({isFlip ? -x : x, s.y, t.lossy_scale().z});
  for (auto* c : children) c->set_parent(&t, true);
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
  if (!t || !t->TryAlienBite(other)) return;
  isDead = true;
  Vec2 p = transform().position();
  game_object().set_active(false);
  t->ShowFishBlood(p);
  t->PlaySound("BigEat");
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
    float sx = std::fabs(s.x) > 1e-6f ? 1.f / s.x : 1.f, sy = std::fabs(s.y) > 1e-6f ? 1.f / s.y : 1.f;
    icon.transform().set_local_scale({sx, sy, 1});
    icon.transform().set_local_position({0, (h / 2 + 0.05f) * sy, 1});
    for (auto* r : icon.get_components<platform::Renderer>()) r->sorting_order = order;
    jiEIconObject = &icon;
  }
  if (!jiEIconObject->active_self()) jiEIconObject->set_active(true);
}

void JLFish::DismissJiEIcon() {
  if (jiEIconObject && jiEIconObject->active_self()) jiEIconObject->set_active(false);
}
