#pragma once
// The closing credits "EndingCurtainCallScene" after a boss win: the title and the closing story
// rise slowly over the bubbles; once they have risen far enough the revive fish swims its three
// passes along the pets' rows and every pet it touches appears. Return leads to the menu.
#include <array>

#include "foundation/base_class.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class Text;
}
class RelifeFishForECCS;

class ECCSManager : public BaseClass {
 public:
  platform::Ref<platform::GameObject> contentObject;
  platform::Ref<platform::Text> txtContent;
  platform::Ref<platform::Text> txtZhuHe;
  platform::Ref<platform::Button> btnReturn;
  bool isAnimalRelifeFishShoundMoveOut = false;
  platform::Ref<RelifeFishForECCS> relifeFish;

  static constexpr float kRiseSpeed = 0.5f;  // world units per second
  static constexpr float kReleaseFishAtY = -57.3f;
  static constexpr const char* kTitle = "SNOITALUTARGNOC";
  static const std::array<const char*, 5> kStory;

  // The story as shown: a line break, then each paragraph turned round and followed by two.
  static std::string StoryText();

  void OnBtnReturnClick();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void CreateBubbles();
};
