#pragma once
// Carries a level's reveals to the shop bar's show operations. Each show does nothing when its
// button is already shown, so a repeated reveal never resets a price or a bought upgrade.
#include <functional>
#include <vector>

#include "modes/levels/level_unlock_chain.hpp"

class LeftVMenuBar;

class ShopBarReveals {
 public:
  static void Apply(LeftVMenuBar* bar, const std::vector<ShopReveal>& reveals);
  static void Apply(LeftVMenuBar* bar, const ShopReveal& reveal);

  // Sees every reveal before the bar does; tests watch the order of the chain through it.
  static inline std::function<void(const ShopReveal&)> observer;
};
