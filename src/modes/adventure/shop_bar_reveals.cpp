#include "modes/adventure/shop_bar_reveals.hpp"

#include "level/left_v_menu_bar.hpp"

void ShopBarReveals::Apply(LeftVMenuBar* bar, const std::vector<ShopReveal>& reveals) {
  for (const ShopReveal& r : reveals) Apply(bar, r);
}

void ShopBarReveals::Apply(LeftVMenuBar* bar, const ShopReveal& reveal) {
  if (observer) observer(reveal);
  if (!bar) return;
  // The bar's show operations (ShowGMZJFishButton .. ShowGMSJianModeRandomAnimalButton) come
  // with the shop bar's buttons; until then a reveal reaches only the observer.
}
