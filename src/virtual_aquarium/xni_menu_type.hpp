#pragma once
// The buttons of the virtual tank's menu bar.
enum class XNIMenuType : int { SDian = 0, WY = 1, FishesConfig = 2, LevelConfig = 3, AnimalPick = 4, Return = 5 };
