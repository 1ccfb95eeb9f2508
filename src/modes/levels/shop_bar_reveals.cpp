/*
 * Turns reveal data into calls on the shop bar. The list version feeds its entries one by one to
 * the single version, which tells the observer first and then the bar.
 */
#include "modes/levels/shop_bar_reveals.hpp"

#include "level/left_v_menu_bar.hpp"

void ShopBarReveals::Apply(LeftVMenuBar* bar, const std::vector<ShopReveal>& reveals) {
  for (const ShopReveal& r : reveals) Apply(bar, r);
}

void ShopBarReveals::Apply(LeftVMenuBar* bar, const ShopReveal& reveal) {
  if (observer) observer(reveal);
  // The test comes after the observer call, so the order of a chain can be watched with no bar at
  // all.
  if (!bar) return;
  // Egg, weapon and random pet pass their price on; for the other operations the price is ignored.
  switch (reveal.op) {
    case ShopRevealOp::Fish: bar->ShowGMZJFishButton(); break;
    case ShopRevealOp::Mother: bar->ShowGMFishMomButton(); break;
    case ShopRevealOp::Food: bar->ShowGMShiWuTypeButton(ShiWuType::Little); break;
    case ShopRevealOp::Count: bar->ShowGMShiWuMaxCountButton(1); break;
    case ShopRevealOp::Egg: bar->ShowUpdateJiDanButton(reveal.price, EggLevel::Level0); break;
    case ShopRevealOp::Weapon: bar->ShowGMWQTypeButton(reveal.price, WQLevel::l0); break;
    case ShopRevealOp::XiaoSRY: bar->ShowGMXiaoSRYButton(); break;
    case ShopRevealOp::BigSRY: bar->ShowGMBigSRYButton(); break;
    case ShopRevealOp::Potion: bar->ShowGMYaoShuiButton(); break;
    case ShopRevealOp::FourLegged: bar->ShowGMFourLeggedFishButton(); break;
    case ShopRevealOp::TwoTongs: bar->ShowGMTwoTongsFishButton(); break;
    case ShopRevealOp::BigHead: bar->ShowGMBigHeadFishButton(); break;
    case ShopRevealOp::RandomPet: bar->ShowGMSJianModeRandomAnimalButton(reveal.price); break;
  }
}
