#pragma once
// The guide: four pages of how to play, paged with next and previous. Opened from the menu it
// returns there; opened on the way into the first level (a one-shot device flag set by the menu)
// it offers skip, which goes on into that level.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class Help : public platform::Behaviour {
 public:
  static constexpr int kPageCount = 4;
  static constexpr const char* kGuideOneShotKey = "isGuideSceneGuoDuMode";
  static constexpr const char* kLevelScene = "RiskLV1";
  static constexpr const char* kMenuScene = "MainScene";

  // The title of a page, 1 to 4.
  static std::string TitleOfPage(int page);

  bool isGuoduScene = false;
  platform::Ref<platform::Text> howToPlayText;
  platform::Ref<platform::GameObject> detailText1;
  platform::Ref<platform::GameObject> detailText2;
  platform::Ref<platform::GameObject> detailText3;
  platform::Ref<platform::Button> btnSkip;
  platform::Ref<platform::Button> btnPrev;
  platform::Ref<platform::Button> btnNext;
  int step = 1;
  platform::Ref<platform::GameObject> guide1;
  platform::Ref<platform::GameObject> guide2;
  platform::Ref<platform::GameObject> guide3;
  platform::Ref<platform::GameObject> guide4;

  void ShowGuide1();
  void onNextBtnClick();
  void onPrevBtnClick();
  void onReturnBtnClick();
  void onBtnSkipClick();

 protected:
  void on_start() override;

 private:
  // Shows the page of `step` and hides every other page and detail text.
  void ShowStep();
  platform::Button* bind(const char* name, void (Help::*handler)());
  platform::Ref<platform::Button> btnReturn_;
};
