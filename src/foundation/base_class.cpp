/*
 * Gives scene objects their movement limits, the fist push, the guided bomb marker and small
 * visual helpers. on_start sets up audio and then measures the swim area, which reads the sprite,
 * a mark in the canvas and the main camera, so these should exist by then. A push goes from
 * collider to contact to tween, and isPushingByQuanTou refuses a second one until the first
 * completes. The lock marker is created when first needed and reused while it lives.
 */
#include "foundation/base_class.hpp"

#include <cmath>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/graphics/screen.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"

void BaseClass::on_start() {
  AudioManager::Initialize();
  InitAvailableSwimArea();
}

// Taken from world bounds, so the object's scale is included. Without a renderer the size is zero
// and the swim area is not inset.
platform::Vec2 BaseClass::own_sprite_size() const {
  auto* renderer = game_object().get_component<platform::SpriteRenderer>();
  if (!renderer) return {};
  platform::Rect b = renderer->world_bounds();
  return {b.width, b.height};
}

void BaseClass::InitAvailableSwimArea() {
  platform::Engine& engine = game_object().engine();
  platform::Vec2 mark{};
  // The mark gives the left and top limits. The first path found wins, and with neither present
  // the mark stays at the origin.
  if (auto* m = engine.find("Canvas/GUI/LeftVMenuBar/AvailableSwimTopLeftPosMark"))
    mark = m->transform().position();
  else if (auto* x = engine.find("Canvas/GUI/XNiMenuBar/AvailableSwimTopLeftPosMark"))
    mark = x->transform().position();
  const platform::Vec2 half = own_sprite_size() / 2;
  float bottom = 0, right = 0;
  if (auto* cam = platform::Camera::main()) {
    // The right limit follows the safe area, while the bottom one is the screen's own lower edge.
    const platform::Rect safe = engine.screen().safe_area;
    bottom = cam->screen_to_world_point({0, 0}).y;
    right = cam->screen_to_world_point({safe.x + safe.width, 0}).x;
  }
  // Insets each side by half the sprite. With the mark at (-6, 3), half size (0.5, 0.25), bottom
  // -5 and right 8, x runs from -5.5 to 7.5 and y from -4.75 to 2.75.
  const float x_min = mark.x + half.x, y_min = bottom + half.y;
  const float x_max = right - half.x, y_max = mark.y - half.y;
  // Left as it comes out even when inverted: nothing then counts as inside.
  availableSwimArea = {x_min, y_min, x_max - x_min, y_max - y_min};
}

platform::Behaviour::TimerId BaseClass::Delay(float seconds, std::function<void()> callback) {
  return delay(seconds, std::move(callback));
}

platform::Behaviour::TimerId BaseClass::WaitForRealTime(float seconds, std::function<void()> callback) {
  if (seconds <= 0) {
    // The callback finishes before this returns, so whatever it reads must be set before the call.
    // The 0 stands for no timer.
    if (callback) callback();
    return 0;
  }
  return delay_real(seconds, std::move(callback));
}

void BaseClass::Flip(bool isFlip) {
  platform::Transform& t = transform();
  std::vector<platform::Transform*> children = t.children();
  // Children are detached with their world placement kept, so the sign change below does not reach
  // them, and are attached again afterwards. The list is a local copy because detaching changes
  // the parent's own.
  for (auto* c : children) c->set_parent(nullptr, true);
  platform::Vec3 s = t.local_scale();
  // The sign is set outright, not toggled, so calling Flip(true) twice leaves the object mirrored.
  const float x = isFlip ? -std::fabs(s.x) : std::fabs(s.x);
  t.set_local_scale({x, s.y, t.lossy_scale().z});
  for (auto* c : children) c->set_parent(&t, true);
}

bool BaseClass::PushByAnimalQEiQuanTouCollider(platform::Collider2D& collider) {
  if (isPushingByQuanTou || !quanTouContactOf) return false;
  std::optional<QuanTouContact> contact = quanTouContactOf(collider);
  return contact && PushByQuanTou(*contact);
}

bool BaseClass::PushByQuanTou(const QuanTouContact& contact) {
  // The flag is tested here as well because this method can be called directly with a contact.
  if (isPushingByQuanTou || contact.tag != "AnimalQEi") return false;
  if (!contact.isFire || !contact.isBoxCollider) return false;
  const float width = own_sprite_size().x;
  const platform::Vec3 from = transform().position();
  // The centre ends half a width beyond the fist: with the mark at 2 and a width of 1, a push to
  // the left stops at 1.5 and the other at 2.5.
  const float x = contact.theDirection == Direction::Left ? contact.fistMarkX - width / 2 : contact.fistMarkX + width / 2;
  const platform::Vec3 to{x, from.y, 0};
  isPushingByQuanTou = true;
  // A zero-length push completes on the tween's next update, so the flag never sticks.
  push_tween_ = platform::Tweens::move(transform(), to, platform::Vec3::distance(from, to) / kPushSpeed)
                    .on_complete([self = platform::Ref<BaseClass>(this)] {
                      // The weak reference lets the tween finish harmlessly after the object is
                      // gone.
                      if (self) self->isPushingByQuanTou = false;
                    });
  return true;
}

void BaseClass::CreateLockMarkerObject() {
  if (lockMarkerObject) return;
  const platform::GameTemplate& tmpl = AssetManager::GetAssetManager().lockMarkerTemplate;
  if (!tmpl) return;
  platform::GameObject& marker = game_object().engine().instantiate(tmpl, transform().position());
  marker.transform().set_parent(&transform(), true);
  marker.set_active(false);
  lockMarkerObject = &marker;
}

void BaseClass::DisplayLockOfGuidedBomb() {
  CreateLockMarkerObject();
  isLockedByGuideBomb = true;
  if (lockMarkerObject) lockMarkerObject->set_active(true);
}

void BaseClass::DismissLockOfGuidedBomb() {
  if (!lockMarkerObject) return;
  isLockedByGuideBomb = false;
  lockMarkerObject->set_active(false);
}

std::string BaseClass::GetSceneNameBy(LevelType type) {
  const int n = static_cast<int>(type);
  // Level values count from 0 and scene names from 1, so value 4 gives RiskLV5 and 19 gives
  // RiskLV20.
  if (n >= 0 && n <= 19) return "RiskLV" + std::to_string(n + 1);
  if (type == LevelType::LVBoss) return "BossLevel";
  return "RiskLV1";
}

void BaseClass::SetColorTransparent(platform::Image& image, bool transparent) { image.set_alpha(transparent ? 0.f : 1.f); }
void BaseClass::SetColorTransparent(platform::Button& button) {
  if (auto* img = button.image()) img->set_alpha(0);
}
void BaseClass::SetColorTransparent(platform::SpriteRenderer& renderer, bool transparent) {
  renderer.set_alpha(transparent ? 0.f : 1.f);
}
void BaseClass::SetColorTransparent(platform::RichText& label) { label.set_alpha(0); }
void BaseClass::SetColorTransparent(platform::Text& label, bool transparent) { label.set_alpha(transparent ? 0.f : 1.f); }

void BaseClass::SetADTransitionSceneData(const std::string& nextSceneName) {
  AdTransitionSceneData data;
  data.nextSceneName = nextSceneName;
  // With no hook installed the answer is Interstitial. The type is fixed now, not when the ad
  // scene opens.
  data.type = isRewardedVideoLoaded && isRewardedVideoLoaded() ? ADType::Rewarded : ADType::Interstitial;
  DataManager::KeepADTransitionSceneNextSceneData(data);
}
