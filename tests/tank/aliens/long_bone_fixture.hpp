#pragma once
// The alien tank of alien_fixture.hpp with a controller stand-in that also counts the long-bone
// alien's death report and hands out real death bubbles, and a chain made from the catalogue
// template as the level controller makes it.
#include <string>
#include <vector>

#include "alien_fixture.hpp"
#include "content/long_bone_templates.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "tank/aliens/alb_segment.hpp"
#include "tank/aliens/alien_long_bone.hpp"

namespace alien_test {

class LongBoneHost : public FakeHost {
 public:
  int longBoneDeaths = 0;
  std::vector<platform::Ref<platform::GameObject>> bubbles;

  void LongBonesAlienDidDead() override { ++longBoneDeaths; }
  platform::GameObject* ShowAlienDieQiPao(platform::Vec2 pos, int order) override {
    FakeHost::ShowAlienDieQiPao(pos, order);
    platform::GameObject& b = game_object().engine().create_object("AlienDieQiPao");
    b.transform().set_position({pos.x, pos.y, 0});
    b.add_component<platform::SpriteRenderer>().sorting_order = order;
    bubbles.emplace_back(&b);
    return &b;
  }
};

class LongBoneTest : public AlienTest {
 protected:
  LongBoneHost* lb = nullptr;

  void SetUp() override {
    AlienTest::SetUp();
    // The plain stand-in goes; this one answers under the same name.
    engine.destroy(engine.find_by_name("GameManager"));
    lb = &engine.create_object("GameManager").add_component<LongBoneHost>();
    host = lb;
    frames(1);
  }

  // Made from its template as the controller makes it; a record, when given, lands before start.
  AlienLongBone& SpawnChain(platform::Vec2 pos, const std::string& record = "") {
    platform::GameObject& go = engine.instantiate(content::LongBoneAlienTemplate(), {pos.x, pos.y, 0});
    auto& chain = *go.get_component<AlienLongBone>();
    chain.InitFromSavedData(record);
    return chain;
  }
  // A fresh chain once it has come out of its portal.
  AlienLongBone& ReadyChain(platform::Vec2 pos) {
    AlienLongBone& chain = SpawnChain(pos);
    seconds(1.3);
    EXPECT_TRUE(chain.isReady);
    return chain;
  }

  static ALBSegment& Seg(const platform::Ref<platform::GameObject>& ref) { return *ref->get_component<ALBSegment>(); }
  static ALBSegment& Round(const AlienLongBone& c) { return Seg(c.roundHead); }
  static ALBSegment& Sharp(const AlienLongBone& c) { return Seg(c.sharpHead); }
  static ALBSegment& Bone(const AlienLongBone& c, std::size_t i) { return Seg(c.boneList.at(i)); }
  static platform::Vec2 Pos(const platform::Component& c) { return c.transform().position(); }
  static platform::Vec2 BodyOf(const ALBSegment& s) {
    return s.game_object().get_component<platform::BoxCollider2D>()->bounds().center();
  }
};

}  // namespace alien_test
