/*
 * Drives the panel from which the tadpole's new form is chosen. At start it turns the profile's
 * list of hatched kinds into buttons: each number becomes a kind, the kind a path, the path an
 * item, which is enabled and wired to OnItemClick. A click then closes the panel and passes the
 * kind on through onKDouBShengDidSelectedItemEvent. Showing and hiding also switch the advertising
 * banner, so both should go through Display and Hide rather than set_active alone.
 */
#include "pets/k_dou_b_sheng_panel.hpp"

#include <string>
#include <string_view>

#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "pets/k_dou_bs_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/screen.hpp"
#include "platform/ui/button.hpp"

// The paths are relative to the panel and must match the object names in the scene. A kind missing
// here gives null, and on_start then leaves it without a listener.
const char* KDouBShengPanel::ItemPathOf(AnimailType type) {
  switch (type) {
    case AnimailType::WoLiu: return "LeftPanel/Items/WLiuItem";
    case AnimailType::ZhengZhuBei: return "LeftPanel/Items/ZZBeiItem";
    case AnimailType::JianFish: return "LeftPanel/Items/JianFishItem";
    case AnimailType::FishMother: return "LeftPanel/Items/FishMotherItem";
    case AnimailType::SeaHorse: return "LeftPanel/Items/SeaHorseItem";
    case AnimailType::WaterMother: return "LeftPanel/Items/WaterMotherItem";
    case AnimailType::FishBone: return "LeftPanel/Items/FishBoneItem";
    case AnimailType::DaZhaXie: return "BottomPanel/Items/DaZhaXieItem";
    case AnimailType::BeautyFish: return "BottomPanel/Items/BeautyFishItem";
    case AnimailType::Whale: return "BottomPanel/Items/WhaleItem";
    case AnimailType::Tortoise: return "BottomPanel/Items/TortoiseItem";
    case AnimailType::WindupShark: return "BottomPanel/Items/WindupSharkItem";
    case AnimailType::LampFish: return "BottomPanel/Items/LampFishItem";
    case AnimailType::WhiteHaiTun: return "BottomPanel/Items/WhiteHaiTunItem";
    case AnimailType::Conch: return "BottomPanel/Items/ConchItem";
    case AnimailType::BianBianFish: return "BottomPanel/Items/BianBianFishItem";
    case AnimailType::FlashFish: return "BottomPanel/Items/FlashFishItem";
    case AnimailType::RedShark: return "RightPanel/Items/RedSharkItem";
    case AnimailType::RelifeFish: return "RightPanel/Items/RelifeFishItem";
    case AnimailType::KDou: return "RightPanel/Items/KDouItem";
    case AnimailType::DXiang: return "RightPanel/Items/DXiangItem";
    case AnimailType::BZi: return "RightPanel/Items/BZiItem";
    case AnimailType::XiaoKL: return "RightPanel/Items/XiaoKLItem";
    case AnimailType::QEi: return "RightPanel/Items/QEiItem";
    default: return nullptr;
  }
}

void KDouBShengPanel::on_created() {
  if (platform::GameObject* go = game_object().find("TopPanel/BtnCancel")) {
    btnCancel = go->get_component<platform::Button>();
    if (platform::Button* b = btnCancel.get()) b->on_click.add_listener([this] { OnBtnCancelClick(); });
  }
}

void KDouBShengPanel::on_start() {
  // The hatched pets of this profile, fixed for the rest of the level.
  for (int n : Global::StarListNumbers(DataManager::ObtainHasFuHuaAnimalsList())) {
    // The range is checked before the cast, so a number outside the known kinds is skipped and the
    // rest of the list still counts.
    if (n < 0 || n > static_cast<int>(AnimailType::BonusAnimal)) continue;
    platform::GameObject* item = GetItemObjectByAnimalType(static_cast<AnimailType>(n));
    KDouBSItem* button = item ? item->get_component<KDouBSItem>() : nullptr;
    if (!button) continue;
    button->onKDouBShengItemSelectedEvent.add_listener([this](AnimailType type) { OnItemClick(type); });
    button->Enable();
  }
  // The right group sits against the safe area's right edge, moved out by a share of its left inset.
  platform::GameObject* right = game_object().find("RightPanel");
  platform::Camera* cam = platform::Camera::main();
  if (right && cam) {
    const platform::Rect safe = game_object().engine().screen().safe_area;
    // With a safe area at x 50 and width 1100, the point lies at 50 + 1100 + 50 / 2.5 = 1170
    // pixels; with no left inset it is exactly the right edge.
    const platform::Vec2 point{safe.x + safe.width + safe.x / 2.5f, (2 * safe.y + safe.height) / 2};
    platform::Vec3 p = right->transform().position();
    // Only x is taken from the converted point; the group keeps its own height and depth.
    p.x = cam->screen_to_world_point(point).x;
    right->transform().set_position(p);
  }
}

platform::GameObject* KDouBShengPanel::GetItemObjectByAnimalType(AnimailType type) const {
  const char* path = ItemPathOf(type);
  return path ? game_object().find(path) : nullptr;
}

void KDouBShengPanel::Display() {
  game_object().set_active(true);
  GAdMobManager::HideBannerIfAny();
}

void KDouBShengPanel::Hide() {
  game_object().set_active(false);
  // The banner hidden by Display is requested again here, if there is an ad manager.
  if (GAdMobManager* ads = GAdMobManager::Get()) ads->LoadAdmobBannerAD(120, 0);
}

void KDouBShengPanel::OnBtnCancelClick() { Hide(); }

void KDouBShengPanel::OnItemClick(AnimailType type) {
  // Hiding comes first, so listeners of the choice run with the panel already closed.
  Hide();
  onKDouBShengDidSelectedItemEvent.invoke(type);
}
