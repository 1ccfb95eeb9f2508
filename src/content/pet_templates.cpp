#include "content/pet_templates.hpp"

#include <map>
#include <string>
#include <vector>

#include "content/pet_art.hpp"
#include "foundation/asset_manager.hpp"
#include "pets/animal_bian_bian_fish.hpp"
#include "pets/animal_d_xiang.hpp"
#include "pets/animal_fish_bone.hpp"
#include "pets/animal_tortoise.hpp"
#include "pets/animal_water_mother.hpp"
#include "pets/animal_windup_shark.hpp"
#include "pets/animal_wo_liu.hpp"
#include "pets/animal_zheng_zhu_bei.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"

namespace content {
namespace {

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::AnimatorController;
using platform::AnimatorTransition;
using C = AnimatorCondition;

AnimatorTransition To(std::string state, std::vector<AnimatorCondition> conditions) {
  AnimatorTransition t;
  t.to = std::move(state);
  t.conditions = std::move(conditions);
  return t;
}

// The turn clip leaves the picture facing the new way: it flips the drawing at its end, before
// its end event tells the pet, which then only stores its new facing.
AnimationClip TurnClip(const std::string& handler) {
  return AnimationClip("Turn", 0.4f)
      .add_key(0.4f,
               [](platform::GameObject& g) {
                 if (auto* sr = g.get_component<platform::SpriteRenderer>()) sr->flip_x = !sr->flip_x;
               })
      .add_end_event(handler);
}

// Swim and turn, each state entered by its own pose parameter.
std::shared_ptr<const AnimatorController> SwimTurn(const std::string& name, const std::string& swim, const std::string& turn,
                                                   const std::string& handler) {
  auto c = std::make_shared<AnimatorController>(name);
  c->add_bool(swim, true).add_bool(turn);
  c->add_state("Swim", AnimationClip("Swim", 1, true));
  c->add_state("Turn", TurnClip(handler));
  c->add_any_state_transition(To("Turn", {C::when(turn)}));
  c->add_any_state_transition(To("Swim", {C::when(swim), C::when_not(turn)}));
  return c;
}

std::shared_ptr<const AnimatorController> Snail() {
  auto c = std::make_shared<AnimatorController>("AnimalWoLiu");
  c->add_bool("isMove", true).add_bool("isTurn").add_bool("isSuoQi").add_bool("isShengChu");
  c->add_state("Move", AnimationClip("Move", 1, true));
  c->add_state("Turn", TurnClip("TurnAnimationDidFinish"));
  // Withdrawn: the body shrinks into the shell.
  c->add_state("SuoQi", AnimationClip("SuoQi", 0.3f).add_key(0.3f, [](platform::GameObject& g) {
    g.transform().set_local_scale({g.transform().local_scale().x, 0.7f, 1});
  }));
  c->add_state("ShengChu", AnimationClip("ShengChu", 0.4f)
                               .add_key(0.4f,
                                        [](platform::GameObject& g) {
                                          g.transform().set_local_scale({g.transform().local_scale().x, 1, 1});
                                        })
                               .add_end_event("WoLiuShengChuTouAnimationDidFinish"));
  for (const char* p : {"isSuoQi", "isShengChu", "isTurn", "isMove"})
    c->add_any_state_transition(To(std::string(p) == "isMove" ? "Move" : std::string(p).substr(2), {C::when(p)}));
  return c;
}

void SetSprite(platform::GameObject& g, platform::SpritePtr s) {
  if (auto* sr = g.get_component<platform::SpriteRenderer>()) sr->sprite = std::move(s);
}

std::shared_ptr<const AnimatorController> Oyster() {
  auto c = std::make_shared<AnimatorController>("AnimalZhengZhuBei");
  c->add_bool("isHuXi", true);
  for (const char* p : {"isOpen", "isCloseNoZhengzhu", "isCloseWithZhengzhu", "isZZCollected", "isOpenMaxWithZZState"})
    c->add_bool(p);
  auto closed = [](platform::GameObject& g) { SetSprite(g, PetSprite(AnimailType::ZhengZhuBei)); };
  c->add_state("HuXi", AnimationClip("HuXi", 1.5f, true).add_key(0, closed));
  c->add_state("Open", AnimationClip("Open", 0.6f)
                           .add_key(0.3f, [](platform::GameObject& g) { SetSprite(g, OysterOpenSprite(true)); })
                           .add_end_event("ZhengzhubeiOpenAnimationDidFinish"));
  c->add_state("OpenEmpty", AnimationClip("OpenEmpty", 0.2f).add_key(0, [](platform::GameObject& g) {
    SetSprite(g, OysterOpenSprite(false));
  }));
  for (const char* s : {"CloseNoZhengzhu", "CloseWithZhengzhu"})
    c->add_state(s, AnimationClip(s, 0.5f).add_key(0.25f, closed).add_end_event("ZhengzhubeiCloseAnimationDidFinish"));
  c->add_any_state_transition(To("OpenEmpty", {C::when("isOpen"), C::when("isZZCollected")}));
  c->add_any_state_transition(To("Open", {C::when("isOpen"), C::when_not("isZZCollected")}));
  c->add_any_state_transition(To("CloseNoZhengzhu", {C::when("isCloseNoZhengzhu")}));
  c->add_any_state_transition(To("CloseWithZhengzhu", {C::when("isCloseWithZhengzhu")}));
  c->add_any_state_transition(To("HuXi", {C::when("isHuXi")}));
  return c;
}

std::shared_ptr<const AnimatorController> Drift() {
  auto c = std::make_shared<AnimatorController>("AnimalWaterMother");
  c->add_state("Drift", AnimationClip("Drift", 1.2f, true));
  return c;
}

std::shared_ptr<const AnimatorController> Build(AnimailType type) {
  switch (type) {
    case AnimailType::WoLiu: return Snail();
    case AnimailType::ZhengZhuBei: return Oyster();
    case AnimailType::WaterMother: return Drift();
    case AnimailType::FishBone: return SwimTurn("AnimalFishBone", "isYouYong", "isTurn", "ZSAnimationDidFinish");
    case AnimailType::WindupShark: return SwimTurn("AnimalWindupShark", "isYouYong", "isTurn", "ZSAnimationDidFinish");
    case AnimailType::DXiang: return SwimTurn("AnimalDXiang", "isYouYong", "isZSheng", "ZShengAnimationDidFinished");
    case AnimailType::BianBianFish: return SwimTurn("AnimalBianBianFish", "isMove", "isTurn", "ZSAnimationDidFinish");
    case AnimailType::Tortoise: return SwimTurn("AnimalTortoise", "isMove", "isZS", "ZSAnimationDidFinish");
    default: return nullptr;
  }
}

template <class Pet>
void AddPet(platform::GameObject& root) {
  root.add_component<Pet>();
}

}  // namespace

std::shared_ptr<const AnimatorController> PetAnimatorController(AnimailType type) {
  static std::map<AnimailType, std::shared_ptr<const AnimatorController>> built;
  auto it = built.find(type);
  if (it == built.end()) it = built.emplace(type, Build(type)).first;
  return it->second;
}

platform::GameTemplate PetTemplate(AnimailType type) {
  void (*addPet)(platform::GameObject&) = nullptr;
  switch (type) {
    case AnimailType::WoLiu: addPet = AddPet<AnimalWoLiu>; break;
    case AnimailType::ZhengZhuBei: addPet = AddPet<AnimalZhengZhuBei>; break;
    case AnimailType::WaterMother: addPet = AddPet<AnimalWaterMother>; break;
    case AnimailType::FishBone: addPet = AddPet<AnimalFishBone>; break;
    case AnimailType::WindupShark: addPet = AddPet<AnimalWindupShark>; break;
    case AnimailType::BianBianFish: addPet = AddPet<AnimalBianBianFish>; break;
    case AnimailType::Tortoise: addPet = AddPet<AnimalTortoise>; break;
    case AnimailType::DXiang: addPet = AddPet<AnimalDXiang>; break;
    default: return {};
  }
  platform::SpritePtr picture = PetSprite(type);
  auto controller = PetAnimatorController(type);
  return {picture->name, [type, picture, controller, addPet](platform::GameObject& root) {
            root.set_tag(type == AnimailType::ZhengZhuBei ? "AnimalZhengZhuBei" : "Animal");
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = picture;
            sr.sorting_layer = "Game";
            sr.sorting_order = 30;
            auto& body = root.add_component<platform::CircleCollider2D>(picture->size.y * 0.45f);
            body.is_trigger = true;
            root.add_component<platform::Animator>(controller);
            if (type == AnimailType::WoLiu || type == AnimailType::BianBianFish) {
              // The floor pets crawl below the line where drops come to lie: a reach upward
              // lets them touch what lies or sinks above them.
              auto& reach = root.add_component<platform::BoxCollider2D>(platform::Vec2{picture->size.x * 0.6f, 1.3f});
              reach.offset = {0, 0.6f};
              reach.is_trigger = true;
            }
            if (type == AnimailType::DXiang) {
              // Where valuables come out: the tip of the trunk.
              root.engine().create_object("PushJinBiPosMark", &root).transform().set_local_position(
                  {-picture->size.x * 0.45f, -picture->size.y * 0.25f, 0});
            }
            addPet(root);
          }};
}

void FillPetTemplates(AssetManager& am) {
  JLAnimal::InstallSeams();
  am.animalTemplates.clear();
  for (int v = 0; v <= static_cast<int>(AnimailType::QEi); ++v) {
    if (v == static_cast<int>(AnimailType::BOSS)) continue;
    am.animalTemplates.push_back(PetTemplate(static_cast<AnimailType>(v)));
  }
}

}  // namespace content
