/*
 * Keeps a pool of shells in bkeList: creation first looks for an inactive one of the same kind and
 * instantiates a template only if there is none. Saving joins the shells' records with '|';
 * loading splits on the same sign and sends each record back through CreateBKeByType. While the
 * game runs, a press lifted over a shell raises onBKeCollectedEvent, and the shell itself is left
 * unchanged here.
 */
#include "tank/pickups/bke_manager.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/records/bke_data_object.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/pickups/bke.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

void SetSorting(BKe& bke, const std::string& layer, int order) {
  if (platform::SpriteRenderer* sr = bke.Sprite()) {
    sr->sorting_layer = layer;
    sr->sorting_order = order;
  }
}

}  // namespace

void BKeManager::on_created() { assetManager = &AssetManager::GetAssetManager(); }

void BKeManager::on_start() { BaseClass::on_start(); }

int BKeManager::GetBKeWorthValueByType(BKeType type) { return BKe::WorthOf(type); }

BKe* BKeManager::CreateBKeByType(BKeType type, Vec2 position, const std::string& sortingLayerName, int sortingOrder) {
  for (auto& ref : bkeList) {
    GameObject* go = ref.get();
    // Inactive means free for reuse, since shells deactivate themselves when their last fade ends.
    if (!go || go->active_self()) continue;
    BKe* bke = go->get_component<BKe>();
    if (!bke || bke->type != type) continue;
    bke->Reuse(position);
    // A shell that was collected still carries the GUI layer and the flight order, which Reuse
    // does not reset.
    SetSorting(*bke, sortingLayerName, sortingOrder);
    return bke;
  }
  // Stops GoldenBug (5), None (6) and stray numbers before they are used as a template index.
  if (type < BKeType::Gray || type > BKeType::Bag) return nullptr;
  const AssetManager& am = assetManager ? *assetManager : AssetManager::GetAssetManager();
  const platform::GameTemplate* tmpl = AssetManager::At(am.bkeTemplates, static_cast<int>(type));
  if (!tmpl) return nullptr;
  GameObject& go = game_object().engine().instantiate(*tmpl, {position.x, position.y, 0});
  bkeList.emplace_back(&go);
  BKe* bke = go.get_component<BKe>();
  if (bke) {
    bke->type = type;
    SetSorting(*bke, sortingLayerName, sortingOrder);
  }
  return bke;
}

std::string BKeManager::ObtainAllBKeData() const {
  std::string out;
  for (const auto& ref : bkeList) {
    const GameObject* go = ref.get();
    const BKe* bke = go ? go->get_component<BKe>() : nullptr;
    if (!bke) continue;
    std::string part = bke->GetSaveData();
    if (part.empty()) continue;
    if (!out.empty()) out += '|';
    out += part;
  }
  return out;
}

void BKeManager::InitBkeFromSavedData(const std::string& text) {
  if (text.empty()) return;
  std::size_t begin = 0;
  // The <= lets a trailing '|' yield one last empty piece, which is skipped. For "a|b", size 3,
  // begin takes the values 0, 2 and 4, and the loop ends.
  while (begin <= text.size()) {
    std::size_t end = text.find('|', begin);
    if (end == std::string::npos) end = text.size();
    std::string_view part(text.data() + begin, end - begin);
    BKeDataObject data;
    // A record that cannot be read is dropped alone; the ones after it still load.
    if (!part.empty() && platform::read_record(part, data))
      CreateBKeByType(data.type, data.pos, data.sortingLayerName, data.sortingOrder);
    begin = end + 1;
  }
}

void BKeManager::on_update() {
  if (Global::isGamePaused) return;
  if (!platform::Input::get_mouse_button_up(0)) return;
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return;
  Vec3 w = cam->screen_to_world_point(platform::Input::mouse_position());
  Vec2 p{w.x, w.y};
  if (!availableSwimArea.contains_strict(p)) return;
  platform::Collider2D* hit = platform::Physics2D::overlap_point(p);
  // Only the one collider returned is examined, so if it belongs to something else no shell is
  // reported.
  if (!hit || !hit->game_object().compare_tag("BKe")) return;
  BKe* bke = hit->game_object().get_component<BKe>();
  if (bke && !onBKeCollectedEvent.empty()) onBKeCollectedEvent.raise(*bke);
}
