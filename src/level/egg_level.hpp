#pragma once
// Egg pieces bought in a level.
enum class EggLevel : int { Level0 = 0, Level1 = 1, Level2 = 2 };
