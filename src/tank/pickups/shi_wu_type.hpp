#pragma once
// The kinds of food, stored in records as their numbers.
enum class ShiWuType : int { Little = 0, Medium = 1, biggest = 2, yaoshui = 3, JTui = 4, BQL = 5, Pisa = 6 };

