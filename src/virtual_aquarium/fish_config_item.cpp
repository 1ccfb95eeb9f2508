/*
 * Fills one tile from a fish's saved record and keeps that record in step with what the player
 * does to the fish. InitTheFish picks a menu template, places its picture in the tile and applies
 * the colour. The later setters change the tile's look, and those for hiding and selling also
 * write the change back into itemInfo. Nothing here goes to storage: the owner of the tile has to
 * copy itemInfo out and save it.
 */
#include "virtual_aquarium/fish_config_item.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/material.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tank/fish/zj_fish_type.hpp"

using platform::GameObject;

// Returns a position in xniMenuTemplates, so these numbers must follow the order of that list. The
// player fish's kind decides first; the record's kind is consulted when the first argument is
// None. For example, None with FourLegged gives 7, while BigHead gives 5 whatever the record says.
int FishConfigItem::MenuTemplateIndexOf(int zjFishType, XNiFishType recordType) {
  // The menu templates: little, medium and biggest fish, small and big piranha, big-head, two-tongs,
  // four-legged, the three fish mothers, the bone sword and round fish, the three balls and the
  // two blue alien fish.
  switch (static_cast<ZJFishType>(zjFishType)) {
    case ZJFishType::Little: return 0;
    case ZJFishType::Medium: return 1;
    case ZJFishType::biggest: return 2;
    case ZJFishType::XiaoSRY: return 3;
    case ZJFishType::BigSRY: return 4;
    case ZJFishType::BigHead: return 5;
    case ZJFishType::LittleFishMom: return 8;
    case ZJFishType::MediumFishMom: return 9;
    case ZJFishType::BiggestFishMom: return 10;
    case ZJFishType::None: break;
    default: return -1;  // a crown or star fish has no picture
  }
  if (zjFishType != static_cast<int>(ZJFishType::None)) return -1;
  switch (recordType) {
    case XNiFishType::TwoTongs: return 6;
    case XNiFishType::FourLegged: return 7;
    case XNiFishType::GuTouJianFish: return 11;
    case XNiFishType::GuTouYuanFish: return 12;
    case XNiFishType::WiffleBallYu: return 13;
    case XNiFishType::SoccerBallYu: return 14;
    case XNiFishType::BeachBallYu: return 15;
    case XNiFishType::XiaoBlueAlienFish: return 16;
    case XNiFishType::DaBlueAlienFish: return 17;
    default: return -1;
  }
}

void FishConfigItem::on_created() { Find(); }

void FishConfigItem::Find() {
  // Both on_created and InitTheFish come through here, so a tile can be filled whichever runs
  // first. The flag keeps the click listener from being added twice, which would report each click
  // twice.
  if (found_) return;
  found_ = true;
  GameObject& root = game_object();
  hiddenIconOb = root.find("ElemnetSubCanvas/Hidden");
  normalBgOb = root.find("NormalBg");
  selectedBgOb = root.find("SelectedBg");
  btn = root.get_component<platform::Button>();
  if (GameObject* n = root.find("Name")) nameText = n->get_component<platform::Text>();
  if (platform::Button* b = btn.get()) b->on_click.add_listener([this] { OnBtnClick(); });
}

void FishConfigItem::InitTheFish(const XNiFishConfigItemInfo& info) {
  Find();
  itemInfo = info;
  assetManager = &AssetManager::GetAssetManager();
  const XNiPurchasedFishData record = itemInfo.ObtainFishData();
  const platform::GameTemplate* tmpl =
      AssetManager::At(assetManager->xniMenuTemplates, MenuTemplateIndexOf(itemInfo.fishType, record.fishType));
  // fishob stays empty on this path, so HasFish is false and OnBtnClick ignores the tile.
  if (!tmpl) return;  // an empty tile: no name, no mark, no selection
  GameObject& pic = game_object().engine().instantiate(*tmpl, transform().position(), &game_object());
  pic.transform().set_local_position({0, -15, 0});
  pic.transform().set_local_scale({100, 100, 1});
  fishob = &pic;
  if (platform::Text* t = nameText.get()) t->set_text(record.name);
  if (GameObject* mark = hiddenIconOb.get()) mark->set_active(record.isHidden);
  auto* image = pic.get_component<platform::Image>();
  if (!image) return;
  image->sorting_layer = "GUI";
  image->sorting_order = 10000;
  // A fish without a colour type keeps the template's own look.
  if (record.clrType == ZJFishColorType::None) return;
  if (const Material* m = Global::GetColorMatericalByType(record.clrType)) {
    image->hue_shift = m->hue_shift;
    image->set_color(m->tint);
  }
  const ZJFishColorType c = record.clrType;
  // The rainbow colours keep moving: each 0.1 s step takes 0.02 off the hue shift, which makes 0.2
  // a second, starting from the material's value.
  if (c == ZJFishColorType::ZJColorCaihong || c == ZJFishColorType::XiaoSRYColorCaihong ||
      c == ZJFishColorType::XiaoSRYColorPellarCaihong) {
    // The repeating step holds a Ref and tests it on each run, because the picture may be
    // destroyed while the tile still repeats.
    platform::Ref<platform::Image> ref(image);
    repeat(kHueSeconds, kHueSeconds, [ref] {
      if (platform::Image* img = ref.get()) img->hue_shift -= kHueStep;
    });
  }
}

void FishConfigItem::SetItemSelected(bool selected) {
  isSelected = selected;
  if (GameObject* n = normalBgOb.get()) n->set_active(!selected);
  if (GameObject* s = selectedBgOb.get()) s->set_active(selected);
}

void FishConfigItem::SetFishHidden(bool hidden) {
  if (GameObject* mark = hiddenIconOb.get()) mark->set_active(hidden);
  // The record is decoded from itemInfo's string, so a changed field counts only once
  // KeepFishDataString has encoded it again.
  XNiPurchasedFishData record = itemInfo.ObtainFishData();
  record.isHidden = hidden;
  itemInfo.KeepFishDataString(record);
}

// Marks the record sold and empties the tile, but leaves the tile itself in place so the others
// keep their positions. isSoldOut then blocks further clicks.
void FishConfigItem::SetFishSoldOut() {
  isSoldOut = true;
  XNiPurchasedFishData record = itemInfo.ObtainFishData();
  record.isSellOut = true;
  itemInfo.KeepFishDataString(record);
  isSelected = false;
  if (GameObject* n = normalBgOb.get()) n->set_active(true);
  if (GameObject* s = selectedBgOb.get()) s->set_active(false);
  if (platform::Text* t = nameText.get()) t->game_object().set_active(false);
  if (GameObject* mark = hiddenIconOb.get()) mark->set_active(false);
  if (GameObject* pic = fishob.get()) pic->set_active(false);
}

void FishConfigItem::OnBtnClick() {
  if (isSoldOut || !fishob) return;
  if (onFishConfigItemClickAction) onFishConfigItemClickAction(*this);
}
