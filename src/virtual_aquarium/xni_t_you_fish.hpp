#pragma once
// The virtual aquarium's special fish: the two bone fish, the ball fish with its three stages
// and the blue alien fish with its two. Never bitten, never starving to death, it wants its food
// 13 s after each meal, drops a shell of its kind every 30th fed second and grows into its next
// stage after enough meals.
#include <string>

#include "foundation/records/xni_t_you_fish_data_object.hpp"
#include "tank/fish/base_zj_fish.hpp"

class XNiTYouFish : public BaseZJFish {
 public:
  static constexpr int kWantShiWuDuration = 13;
  static constexpr int kBKeGenerateDuration = 30;

  XNiFishType type = XNiFishType::GuTouYuanFish;
  int needShiWuTimeCounter = 0;
  int dropBKeTimeCounter = 0;

  void EatTheFood(platform::GameObject& food) override;
  std::string GetSaveData() const;
  // A text that does not read as a record changes nothing.
  void InitFromSavedData(const std::string& text);
  void StartAnimation(bool isSwiming, bool isZSheng);
  void ZhuangShengAnimationDidFinish();
  bool IsCanZhangDa() const;
  int ObtainXNiFishGrowBigerNeedShiWuEachStep() const;
  static int ObtainWantShiWuDuration() { return kWantShiWuDuration; }
  static int ObtainBKeGenerateDuration() { return kBKeGenerateDuration; }
  // The identifier of the food being chased; "" when there is none.
  std::string GetShiWuMyTag(const platform::GameObject* food) const;
  // The next stage of a growing kind; the kind itself for the others.
  static XNiFishType NextStageOf(XNiFishType type);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;

 private:
  void Tick();
  void GrowUp();
  bool IsBallFish() const;
};
