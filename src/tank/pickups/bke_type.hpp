#pragma once
// Shell kinds, stored as their numbers. Gray to Bag have templates; None means no shell.
enum class BKeType : int { Gray = 0, Yellow = 1, Blue = 2, Silver = 3, Bag = 4, GoldenBug = 5, None = 6 };
