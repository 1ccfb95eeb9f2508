#pragma once
// The kinds of coin and valuable a tank object drops, stored as their numbers.
enum class JingBiType { YinSe = 0, JingSe = 1, ZhuangShi = 2, ZhenZhu = 3, XingXing = 4, BaoXiang = 5, GoldenBug = 6, BlackBomb = 7, Bti = 8 };
