/*
 * Keeps the background populated by reacting to departures. Each school gets a route and a
 * listener before it is activated; when it starts to fade, the listener redraws the boat's depth
 * and lowers the count of schools, and a count of zero sends the next one or two. Bubble columns
 * run apart from this on their own timers and take their depth from the boat's current order.
 */
#include "tank/effects/fish_group_manager.hpp"

#include "foundation/asset_manager.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/effects/bubble_manager.hpp"
#include "tank/effects/fish_group.hpp"

using platform::Vec2;
using platform::Vec3;

const std::vector<RouteInfo>& FishGroupManager::FixedRoutes() {
  static const std::vector<RouteInfo> routes = {
      {{9.17f, 2.48f}, {-3.44f, 1.66f}, {-8.45f, -5.3f}, {-0.43f, -3.89f}},
      {{6.71f, 4.49f}, {-3.44f, 1.66f}, {-10.23f, 0.3f}, {-0.3f, -2.19f}},
      {{10.39f, -4.66f}, {1.55f, 0.81f}, {-10.34f, 3.81f}, {-3.67f, -2.94f}},
      {{9.75f, -1.14f}, {4.98f, 2.5f}, {-10.99f, -3.14f}, {-2.03f, 2.84f}},
      {{7.37f, -3.52f}, {4.24f, 1.45f}, {-8.32f, 3.3f}, {-4.66f, -2.78f}},
      {{6.2f, -3.59f}, {3.59f, -3.02f}, {-8.91f, -4.16f}, {-1.37f, 3.39f}},
      {{6.57f, 1.1f}, {3.59f, -3.02f}, {-10.81f, -1.58f}, {-3.16f, -0.66f}},
      {{7.88f, -3.11f}, {-3.16f, -0.66f}, {-7.03f, 3.36f}, {6.44f, 0.72f}},
      {{9.45f, 3.47f}, {6.44f, 0.72f}, {3.77f, -4.95f}, {-0.26f, -0.66f}},
      {{7.08f, 3.47f}, {6.44f, 0.72f}, {-4.92f, -4.5f}, {-0.26f, -0.66f}},
      {{10.19f, 0.68f}, {4.97f, 3.3f}, {-8.82f, -0.95f}, {3.01f, -5.92f}},
      {{9.87f, 3.26f}, {4.97f, 3.3f}, {-8.29f, 1.16f}, {3.01f, -5.92f}},
      {{8.087f, 3.79f}, {4.97f, 3.3f}, {-1.13f, 3.16f}, {3.01f, -5.92f}},
      {{9.03f, -1.58f}, {4.97f, 3.3f}, {-8.55f, 0.73f}, {3.01f, -5.92f}},
      {{9.03f, -1.58f}, {-0.14f, -4.02f}, {-8.55f, 0.73f}, {1.32f, 3.14f}},
      {{9.03f, -1.58f}, {1.97f, 6.41f}, {-8.55f, 0.73f}, {-2.84f, -1.02f}},
      {{8.53f, 1.58f}, {1.97f, 6.41f}, {2.72f, -4.75f}, {-2.84f, -1.02f}},
  };
  // Built on the first call and shared afterwards; InitRoutes copies it, so changes to an
  // instance's routes stay with that instance.
  return routes;
}

void FishGroupManager::InitRoutes() { routes = FixedRoutes(); }

void FishGroupManager::on_start() {
  BaseClass::on_start();
  platform::Engine& engine = game_object().engine();
  if (platform::GameObject* b = engine.find("Bg/boat")) boat = b->get_component<platform::SpriteRenderer>();
  InitRoutes();
  SendOneOrTwo();
  delay(platform::Random::range(1.f, 3.f), [this] { ShowBubbles(); });
  repeatCount_ = 0;
  repeat(1, 1, [this] {
    // Ticks 0, 7, 14 and so on each schedule a column after a random wait of up to 5 s, which
    // keeps the gaps uneven.
    if (repeatCount_ % 7 == 0) delay(platform::Random::range(0.f, 5.f), [this] { ShowBubbles(); });
    ++repeatCount_;
  });
}

void FishGroupManager::SendOneOrTwo() {
  // Only schools that were really made are counted, since a failed one would never send the event
  // that lowers the count.
  if (InitRandomFishGroup()) ++routeCnt;
  if (platform::Random::range(0, 2) == 1)
    if (InitRandomFishGroup()) ++routeCnt;
}

FishGroup* FishGroupManager::InitRandomFishGroup() {
  const int n = static_cast<int>(fishGroupTemplateList.size());
  if (n == 0 || routes.empty()) return nullptr;
  // Drawn again until it differs from the last school's template. With a single template that
  // could never end, hence the n > 1 condition.
  int index = platform::Random::range(0, n);
  while (n > 1 && index == prevFishGourpIndex) index = platform::Random::range(0, n);
  prevFishGourpIndex = index;
  const RouteInfo& route = routes[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(routes.size())))];
  const platform::GameTemplate& tmpl = fishGroupTemplateList[static_cast<std::size_t>(index)];
  if (!tmpl) return nullptr;
  platform::GameObject& go = game_object().engine().instantiate(tmpl, {route.p1.x, route.p1.y, 0});
  FishGroup* group = go.get_component<FishGroup>();
  if (!group) {
    game_object().engine().destroy(&go);
    return nullptr;
  }
  // The school reads its route in its own start, so the route has to be in place before the
  // activation below.
  group->routeInfo = route;
  // The school may outlive this manager; the reference then tests false and the event does
  // nothing.
  platform::Ref<FishGroupManager> self(this);
  group->onFishGroupWillFadeOutEvent.add([self] {
    if (self) self->OnFishGroupWillFadeOutEvent();
  });
  go.set_active(true);
  return group;
}

platform::GameObject* FishGroupManager::ShowBubbles() {
  const platform::GameTemplate* tmpl = AssetManager::At(AssetManager::GetAssetManager().particleTemplates, 0);
  if (!tmpl) return nullptr;
  platform::Engine& engine = game_object().engine();
  Vec3 tr{};
  if (platform::Camera* cam = platform::Camera::main())
    tr = cam->screen_to_world_point(
        {static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)});
  // Half a unit inside either side and 0.2 above the bottom edge: a corner of (9, 5) gives x from
  // -8.5 to 8.5 and y = -4.8.
  const float x = platform::Random::range(0.5f - tr.x, tr.x - 0.5f);
  platform::GameObject& go = engine.instantiate(*tmpl, {x, 0.2f - tr.y, 0});
  if (BubbleManager* bm = go.get_component<BubbleManager>()) {
    // Set before the emitter's start reads them; 3 bubbles at 4 a second make it emit for 3 / 4 +
    // 0.25 = 1 s.
    bm->maxParticles = 3;
    bm->rateOverTime = 4;
    bm->xscale = 0.1f;
    const int boatOrder = boat ? boat->sorting_order : 0;
    // With the boat at 1002 the column gets 1004 or 1000, with the boat at 999 it gets 1001 or
    // 997.
    bm->orderInLayer = boatOrder + (platform::Random::range(0, 2) == 0 ? 2 : -2);
    // On the boat's layer, so that the column rises in front of or behind it as the order says.
    if (boat) bm->sortingLayerName = boat->sorting_layer;
    bm->newMaterial = AssetManager::GetAssetManager().blueBubbleMaterial;
  }
  engine.destroy(&go, kBubbleColumnSeconds);
  return &go;
}

void FishGroupManager::OnFishGroupWillFadeOutEvent() {
  if (platform::SpriteRenderer* b = boat.get())
    b->sorting_order = platform::Random::range(0, 2) == 0 ? kBoatBehindOrder : kBoatFrontOrder;
  // Of two schools the first to leave only brings the count to 1; replacements come when the
  // second goes. The event marks the start of the fade, so old and new schools can overlap.
  --routeCnt;
  if (routeCnt <= 0) {
    routeCnt = 0;
    SendOneOrTwo();
  }
}
