#pragma once
// The catalogue "AssetManagerContainer": templates, pictures, materials, sounds and music, filled
// by the content side and only read by the game (but for the prompts' shown-once flags). Every
// indexed read is checked: outside its list, or at an empty entry, it gives none.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/material.hpp"
#include "foundation/sound_type.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/game_template.hpp"
#include "platform/graphics/sprite.hpp"

struct Sound {
  SoundType type = SoundType::AlienDead;
  platform::AudioClipPtr clip;
};

struct Music {
  MusicType type = MusicType::AlienExistingBg;
  platform::AudioClipPtr clip;
  std::string ob;  // nothing reads it
};

struct BottomPromptInfo {
  int type = 0;  // BottomPromptType
  platform::SpritePtr txtSprite;
  bool isDisplayed = false;
};

// Declared beside the catalogue; nothing makes or reads one.
struct AnimalIntroInfo {
  std::string title;
  std::string detail;
};

using MaterialPtr = std::shared_ptr<const Material>;

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

class AssetManager {
 public:
  std::vector<platform::GameTemplate> zjFishTemplates;      // 13, little fish first
  std::vector<platform::SpritePtr> zjFishNormalSprites;     // 11
  std::vector<platform::SpritePtr> zjFishDeadSprites;       // 9
  std::vector<platform::GameTemplate> shiWuTemplates;       // 7: small .. drumstick, pizza, BQL
  std::vector<platform::GameTemplate> jingBiTemplates;      // 9, in coin-type order
  std::vector<platform::SpritePtr> eggSprites;              // 3
  std::vector<platform::GameTemplate> particleTemplates;    // 3
  std::vector<platform::GameTemplate> animalTemplates;      // 24, pet order without the boss
  std::vector<platform::GameTemplate> animalMenuTemplates;  // 25, the boss after the tadpole
  platform::GameTemplate eggBreakingTemplate;
  platform::GameTemplate fishBloodTemplate;
  platform::GameTemplate lockMarkerTemplate;
  platform::GameTemplate guidedBombTemplate;
  platform::GameTemplate musicalNoteTemplate;
  platform::GameTemplate energyBallTemplate;
  platform::GameTemplate hungerIconTemplate;
  platform::GameTemplate radarTemplate;
  platform::GameTemplate kdouBShengBubbleTemplate;
  platform::GameTemplate rechargingTipTemplate;
  platform::GameTemplate lastPisaTipTemplate;
  platform::GameTemplate rewardBKeTemplate;
  std::vector<platform::SpritePtr> wqTypeSpriteList;        // indexed by weapon level
  std::vector<platform::GameTemplate> weaponHitTemplates;   // 6
  platform::GameTemplate portalTemplate;
  std::vector<platform::GameTemplate> alienTemplates;       // 10
  MaterialPtr blueBubbleMaterial;
  MaterialPtr whiteBubbleMaterial;
  std::vector<Sound> sounds;
  std::vector<Music> musics;
  std::vector<BottomPromptInfo> bottomPromptInfos;
  std::vector<platform::GameTemplate> bkeTemplates;         // 5
  platform::GameTemplate worthTextTemplate;
  std::vector<platform::SpritePtr> roundBackgrounds;        // 4
  std::vector<platform::GameTemplate> ballTemplates;        // 3
  platform::SpritePtr timeUpImageSprite;
  platform::SpritePtr fiveFenZhongUpImgSprite;
  platform::SpritePtr tenFenZhongUpImgSprite;
  platform::SpritePtr notYetImgSprite;
  platform::SpritePtr tzhanMDNotYetDetalImgSprite;
  platform::SpritePtr newgameTitleSprite;
  platform::SpritePtr newgameDetailSprite;
  std::vector<MaterialPtr> fishColorMaterials;              // 33, zjColorMat01 first
  // The melody clips of the musical fish, made on first use (they take long to make): MGClip
  // fills the list.
  mutable std::vector<platform::AudioClipPtr> MGClips;
  int mgClipCount = 0;
  std::function<platform::AudioClipPtr(int)> mgClipMaker;
  std::vector<platform::GameTemplate> xniTemplates;         // 9
  std::vector<platform::GameTemplate> xniMenuTemplates;     // 18

  // The loaded catalogue; the same instance while it stays loaded. Never none: without a loader
  // it is an empty catalogue.
  static AssetManager& GetAssetManager();
  // How the catalogue is made (the content side installs it); the next Get loads anew.
  static void SetLoader(std::function<std::unique_ptr<AssetManager>()> loader);
  static void Unload();

  // Checked reads: an index outside the list, or an empty entry, gives none.
  template <class T>
  static const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    const T& item = list[static_cast<std::size_t>(index)];
    if constexpr (requires { static_cast<bool>(item); }) {
      if (!static_cast<bool>(item)) return nullptr;
    }
    return &item;
  }
  // Template `index` of `list` made where the object at placePath stands, on the z = 0 plane (at
  // the origin where the scene has no such object); none when the list lacks it.
  static platform::GameObject* InstantiateAtPlace(platform::Engine& engine,
                                                  const std::vector<platform::GameTemplate>& list, int index,
                                                  std::string_view placePath);
  const Material* FindMaterial(std::string_view name) const;
  int MGClipCount() const { return mgClipMaker ? mgClipCount : static_cast<int>(MGClips.size()); }
  // None for an index outside the list.
  platform::AudioClipPtr MGClip(int index) const;
};
