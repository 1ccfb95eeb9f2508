/*
 * Gathers the state of one tank in a flat record: plain counters and flags sit beside texts that
 * hold the tank's objects. The mark that parts the objects inside a text differs by kind, so a
 * text has to be split with the mark it was joined with. fields hands each member with its name to
 * a visitor in declaration order, and the nested texts pass through it as ordinary strings.
 */
#pragma once
// The whole tank in play for one mode; each tank object's own record is joined into the texts.
#include <string>

struct GameManagerDataObject {
  bool isBossLevelSucceed = false;
  bool isBossAlienKilled = false;
  bool isAlienWillOutIn4Seconds = false;
  int showAlienTimerCount = 0;
  // A fresh tank has 200 money; the other counters here begin at 0.
  int money = 200;
  int revivelevelTimes = 0;
  // The one flag that is true in a fresh record; the three above start false.
  bool isThisLevelLoadFromLocalData = true;
  std::string zjFishesDataStr;
  std::string shiwuDataStr;
  // Drops, missiles and energy balls are parted by "@", both kinds of floor fish by "*" and the
  // pets' balls by "|".
  std::string jingbiDataStr;
  std::string twoTongsFishesDataStr;
  std::string fourLeggedFishesDataStr;
  std::string aliensExceptLongBoneAlienDataStr;
  std::string longBoneAlienDataStr;
  std::string guideBombsDataStr;
  std::string energyBallsDataStr;
  std::string xniTYouFishesDataStr;
  std::string pickedAnimalTypeDataStr;
  std::string pickedAnimalsSavedDataStr;
  std::string theAnimalFromKDouBShengDataStr;
  std::string animaBZiThatFromZJFishChangeDataStr;
  std::string qiuSavedDataStr;
  std::string leftVMenuBarDataStr;
  int sjianModeTimeInSecond = 0;
  int tzhanMDTimeCount = 0;
  std::string allBKeDataString;

  template <class V>
  void fields(V& v) {
    v("isBossLevelSucceed", isBossLevelSucceed);
    v("isBossAlienKilled", isBossAlienKilled);
    v("isAlienWillOutIn4Seconds", isAlienWillOutIn4Seconds);
    v("showAlienTimerCount", showAlienTimerCount);
    v("money", money);
    v("revivelevelTimes", revivelevelTimes);
    v("isThisLevelLoadFromLocalData", isThisLevelLoadFromLocalData);
    v("zjFishesDataStr", zjFishesDataStr);
    v("shiwuDataStr", shiwuDataStr);
    v("jingbiDataStr", jingbiDataStr);
    v("twoTongsFishesDataStr", twoTongsFishesDataStr);
    v("fourLeggedFishesDataStr", fourLeggedFishesDataStr);
    v("aliensExceptLongBoneAlienDataStr", aliensExceptLongBoneAlienDataStr);
    v("longBoneAlienDataStr", longBoneAlienDataStr);
    v("guideBombsDataStr", guideBombsDataStr);
    v("energyBallsDataStr", energyBallsDataStr);
    v("xniTYouFishesDataStr", xniTYouFishesDataStr);
    v("pickedAnimalTypeDataStr", pickedAnimalTypeDataStr);
    v("pickedAnimalsSavedDataStr", pickedAnimalsSavedDataStr);
    v("theAnimalFromKDouBShengDataStr", theAnimalFromKDouBShengDataStr);
    v("animaBZiThatFromZJFishChangeDataStr", animaBZiThatFromZJFishChangeDataStr);
    v("qiuSavedDataStr", qiuSavedDataStr);
    v("leftVMenuBarDataStr", leftVMenuBarDataStr);
    v("sjianModeTimeInSecond", sjianModeTimeInSecond);
    v("tzhanMDTimeCount", tzhanMDTimeCount);
    v("allBKeDataString", allBKeDataString);
  }
};
