#pragma once
// The virtual aquarium's tank, scene "XNiScene": a goal-free tank of the fish bought in the shop,
// paid for in shells. It places the fish bought since the last visit, shows the ornaments bought
// in the shop (the bubble machine and the alien portal), sends one alien at a time out of the
// portal, feeds the fish that need special food from its feed panel and opens the aquarium's
// other scenes from its menu bar.
#include <vector>

#include "level/game_manager.hpp"
#include "virtual_aquarium/xni_menu_type.hpp"

class AlienCSM;
class XNiFeedPanel;

class XNiGameLevel : public GameManager {
 public:
  platform::Ref<AlienCSM> theAlienCSM;
  static constexpr float kFeedRefreshSeconds = 3;

  LevelType GetLevelType() const override { return LevelType::XNi; }
  void OnXNiMenuBarItemClick(XNIMenuType menuType) override;
  void ShowAlien(bool alienComeOutAtOnce) override;
  void PreNameCooookieFishDropShiWu(ZJFish& coookiesFish) override;

  void InitThePurasedXNiFishes();
  void DisplayAlienCSMIfCan();
  void DisplayPPQIfCan();
  void OnBKeDidCollected(BKe& bke) { CollectTheBke(bke); }

  // --- feeding
  XNiFeedPanel* ObtainFeedPanel() const;
  void RefreshFeedPanel();
  // One entry per fish that needs special food, repeats included.
  std::vector<RequiredShiWuType> ObtainRequireShiWuTypeList() const;
  void OnFeedPanelItemSelected(RequiredShiWuType type);
  int ObtainNeedShiWuCountByType(RequiredShiWuType type) const;
  int ObtainCurrentShiWuCountInWaterByType(RequiredShiWuType type) const;
  void CreateRequiredShiWuByType(RequiredShiWuType type, float x, float y, bool isFromPreNameCoookiesFish);

 protected:
  void on_start() override;
  void on_destroyed() override;

 private:
  void ComeOutOfThePortal();
};
