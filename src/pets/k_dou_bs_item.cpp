/*
 * Turns a click on the item's button into an event that carries its pet kind. The button is looked
 * up at creation, so Enable and on_start can rely on it.
 */
#include "pets/k_dou_bs_item.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

void KDouBSItem::on_created() { btn = game_object().get_component<platform::Button>(); }

void KDouBSItem::on_start() {
  if (platform::Button* b = btn.get()) b->on_click.add_listener([this] { OnItemClick(); });
}

void KDouBSItem::Enable() {
  if (platform::Button* b = btn.get()) b->set_interactable(true);
  for (platform::Transform* child : transform().children()) child->game_object().set_active(true);
}

void KDouBSItem::OnItemClick() { onKDouBShengItemSelectedEvent.invoke(itemType); }
