/*
 * Lays out the tadpole panel as a dimmed layer with a title, a cancel button and three groups of
 * pet buttons. Each group sizes itself from its number of pets and places one slot per pet, in the
 * order of the list given. The slots start locked, with picture and name hidden, and carry the
 * pet's type for the panel's own components. The panel component is added after the slots, and the
 * whole layer is then hidden.
 */
#include "content/k_dou_b_sheng_panel_builder.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "content/menu_widgets.hpp"
#include "content/pet_menu_art.hpp"
#include "pets/k_dou_b_sheng_panel.hpp"
#include "pets/k_dou_bs_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"

namespace content {
namespace {

namespace mw = menu_widgets;
using platform::GameObject;
using platform::Vec2;

constexpr float kItem = 76;
// Distance between the centres of neighbouring slots, which leaves 84 - 76 = 8 units between them.
constexpr float kStep = 84;

// A pet's button: an empty slot until the pet is hatched, then its picture and name.
void Item(platform::Engine& e, GameObject& items, AnimailType type, Vec2 at) {
  const char* path = KDouBShengPanel::ItemPathOf(type);
  // The button takes the part after the last slash of its path, so the name matches the path the
  // panel uses; the path needs a slash in it. A type with no path is called "Item".
  const char* name = path ? std::strrchr(path, '/') + 1 : "Item";
  GameObject& go = mw::ui(e, name, items, {0, 1}, {0.5f, 0.5f}, at, {kItem, kItem});
  go.add_component<platform::Image>().sprite =
      mw::face(std::string(name) + "Face", {kItem, kItem}, platform::Color::rgb(70, 120, 170), platform::Color::rgb(30, 60, 100),
               platform::Color::rgb(20, 40, 70));
  auto& b = go.add_component<platform::Button>();
  // Locked together with the hidden picture and name below, so an empty slot cannot be pressed.
  b.set_interactable(false);
  go.add_component<KDouBSItem>().itemType = type;
  GameObject& pic = mw::ui(e, "Pet", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {kItem - 14, kItem - 26});
  mw::picture(pic, PetMenuSprite(type));
  pic.set_active(false);
  GameObject& label = mw::ui(e, "Name", go, {0.5f, 0}, {0.5f, 0}, {0, 2}, {kItem, 20});
  platform::Text& text = mw::label(label, PetDisplayName(type), 13, platform::Color::white());
  text.wrap = false;
  text.fit = platform::TextFit::Shrink;
  text.min_font_size = 7;
  label.set_active(false);
}

GameObject& Group(platform::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 pos,
                  const std::vector<AnimailType>& kinds, bool column) {
  // Seven pets in a column make 92 by 84 * 7 + 8 = 596 units; ten in a row make 848 by 92.
  const Vec2 size = column ? Vec2{kItem + 16, kStep * static_cast<float>(kinds.size()) + 8}
                           : Vec2{kStep * static_cast<float>(kinds.size()) + 8, kItem + 16};
  GameObject& group = mw::ui(e, name, parent, anchor, pivot, pos, size);
  group.add_component<platform::Image>().set_color(platform::Color::rgb(10, 30, 55, 200));
  GameObject& items = mw::stretch(e, "Items", group);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const float k = static_cast<float>(i);
    // Measured from the group's top left corner, with y going down as negative. In a column the
    // first centre is at -46 and the seventh at -550, which leaves 8 units free at both ends of
    // the 596.
    const Vec2 at = column ? Vec2{size.x / 2, -(4 + kStep / 2 + kStep * k)} : Vec2{4 + kStep / 2 + kStep * k, -size.y / 2};
    Item(e, items, kinds[i], at);
  }
  return group;
}

}  // namespace

GameObject& BuildKDouBShengPanel(platform::Engine& e, GameObject& gui) {
  using A = AnimailType;
  GameObject& root = mw::overlay_layer(e, "KDouBShengCanvas", gui);
  mw::backdrop(e, root, 0.45f);
  GameObject& top = mw::ui(e, "TopPanel", root, {0.5f, 1}, {0.5f, 1}, {0, -90}, {760, 70});
  GameObject& title = mw::ui(e, "Title", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {560, 50});
  mw::label(title, "Turn the tadpole into...", 34, mw::colours::gold);
  mw::text_button(e, "BtnCancel", top, {1, 0.5f}, {1, 0.5f}, {0, 0}, {150, 56}, "Cancel", mw::Look::Grey, 28);
  Group(e, "LeftPanel", root, {0, 0.5f}, {0, 0.5f}, {10, -20},
        {A::WoLiu, A::ZhengZhuBei, A::JianFish, A::FishMother, A::SeaHorse, A::WaterMother, A::FishBone}, true);
  // On a canvas 1280 wide this row starts at 640 - 424 = 216, clear of the left column, which ends
  // at 10 + 92 = 102. Another pet adds 84 units to the width.
  Group(e, "BottomPanel", root, {0.5f, 0}, {0.5f, 0}, {0, 8},
        {A::DaZhaXie, A::BeautyFish, A::Whale, A::Tortoise, A::WindupShark, A::LampFish, A::WhiteHaiTun, A::Conch,
         A::BianBianFish, A::FlashFish},
        false);
  // Its x is set at the panel's start, against the safe area's right edge.
  Group(e, "RightPanel", root, {1, 0.5f}, {1, 0.5f}, {-10, -20},
        {A::RedShark, A::RelifeFish, A::KDou, A::DXiang, A::BZi, A::XiaoKL, A::QEi}, true);
  // Goes on once the title, the cancel button and the groups exist, so that it can find them.
  root.add_component<KDouBShengPanel>();
  root.set_active(false);
  return root;
}

}  // namespace content
