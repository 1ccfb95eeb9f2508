#pragma once
// The pet balls' kinds, stored as their numbers; the three templates differ only in looks.
enum class QiuType : int { Zhu = 0, Lan = 1, ShaTan = 2 };
