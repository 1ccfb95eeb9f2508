#pragma once
// The scene's shell manager: makes and reuses shells, keeps them listed, writes and restores
// their records, and reports a shell under the finger when it is lifted inside the swim area.
// Whoever listens collects it.
#include <string>
#include <vector>

#include "foundation/base_class.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/fish/fish_event.hpp"
#include "tank/pickups/bke_type.hpp"

class AssetManager;
class BKe;

class BKeManager : public BaseClass {
 public:
  std::vector<platform::Ref<platform::GameObject>> bkeList;
  const AssetManager* assetManager = nullptr;
  bool isPlayBKeCollectedSound = false;  // set by the bonus round; nothing here reads it
  FishEvent<BKe&> onBKeCollectedEvent;    // OnBKeCollected (theCollectedBKe)

  // The shell made or taken again; none for a kind without a template.
  BKe* CreateBKeByType(BKeType type, platform::Vec2 position, const std::string& sortingLayerName, int sortingOrder);
  std::string ObtainAllBKeData() const;
  void InitBkeFromSavedData(const std::string& text);
  static int GetBKeWorthValueByType(BKeType type);

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
};
