/*
 * Builds small parent and child trees and compares local with world values after a move, a scale
 * or a change of parent. Expected world positions follow one order: the child's local position is
 * scaled, then rotated, then shifted by the parent. Other tests cover sibling order, refused
 * cycles, inherited activity, and handles, which read as none once a step has freed their target.
 */
#include <gtest/gtest.h>

#include "engine_fixture.hpp"

using namespace platform;
using testing_support::EngineTest;

namespace {
void expect_near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(EngineTest, WorldValuesComposeThroughParents) {
  GameObject& p = engine.create_object("P");
  p.transform().set_position({1, 1, 0});
  p.transform().set_local_scale({2, 3, 1});
  p.transform().set_local_rotation_z(90);
  GameObject& c = engine.create_object("C", &p);
  c.transform().set_local_position({1, 0, 0});
  c.transform().set_local_scale({0.5f, -1, 1});
  // Local (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then shifted by (1, 1).
  expect_near(c.transform().position(), {1, 3, 0});
  expect_near(c.transform().lossy_scale(), {1, -3, 1});
  EXPECT_NEAR(c.transform().rotation_z(), 90, 1e-4f);
  c.transform().set_position({5, 5, 0});
  expect_near(c.transform().position(), {5, 5, 0});
}

TEST_F(EngineTest, ZeroScaleIsLegal) {
  GameObject& p = engine.create_object("P");
  p.transform().set_local_scale({1, 1, 0});
  GameObject& c = engine.create_object("C", &p);
  c.transform().set_local_position({2, 2, 5});
  // The parent's z scale of 0 flattens the local z of 5.
  expect_near(c.transform().position(), {2, 2, 0});
  p.transform().set_local_scale({0, 0, 0});
  c.transform().set_position({3, 3, 0});  // cannot be reached: no NaN, no crash
  Vec3 w = c.transform().position();
  EXPECT_FALSE(std::isnan(w.x));
}

TEST_F(EngineTest, SetParentKeepsWorldOrLocalAsAsked) {
  GameObject& p = engine.create_object("P");
  p.transform().set_position({10, 0, 0});
  p.transform().set_local_scale({2, 2, 1});
  GameObject& a = engine.create_object("A");
  a.transform().set_position({12, 4, 0});
  a.transform().set_parent(&p.transform(), true);
  expect_near(a.transform().position(), {12, 4, 0});
  // (12 - 10) / 2 and 4 / 2; the local scale must drop to 0.5 to hold the world scale at 1.
  expect_near(a.transform().local_position(), {1, 2, 0});
  expect_near(a.transform().lossy_scale(), {1, 1, 1});
  GameObject& b = engine.create_object("B");
  b.transform().set_position({1, 1, 0});
  b.transform().set_parent(&p.transform(), false);
  // Local (1, 1) is kept, so the world position becomes 10 + 1 * 2 and 0 + 1 * 2.
  expect_near(b.transform().position(), {12, 2, 0});
  // Back to the root keeps the world transform too.
  a.transform().set_parent(nullptr);
  expect_near(a.transform().position(), {12, 4, 0});
  EXPECT_EQ(engine.root_index(a), static_cast<int>(engine.roots().size()) - 1);
}

TEST_F(EngineTest, ChildrenKeepTheirOrderAndCyclesAreRefused) {
  GameObject& p = engine.create_object("P");
  GameObject& a = engine.create_object("A", &p);
  GameObject& b = engine.create_object("B", &p);
  b.transform().set_sibling_index(0);
  EXPECT_EQ(p.transform().child(0), &b.transform());
  EXPECT_EQ(a.transform().sibling_index(), 1);
  // A is already P's child, so this would close a loop; the call leaves P at the root.
  p.transform().set_parent(&a.transform());
  EXPECT_EQ(p.parent(), nullptr);
}

TEST_F(EngineTest, ReparentingUnderAnInactiveParentDeactivates) {
  GameObject& off = engine.create_object("Off");
  off.set_active(false);
  GameObject& a = engine.create_object("A");
  a.transform().set_parent(&off.transform());
  EXPECT_FALSE(a.active_in_hierarchy());
  a.transform().set_parent(nullptr);
  EXPECT_TRUE(a.active_in_hierarchy());
}

TEST(Handles, ReadAsNoneOnceTheTargetIsFreedEvenIfItsSlotIsReused) {
  Engine engine;
  GameObject& a = engine.create_object("A");
  Ref<GameObject> ref(a);
  engine.destroy(&a);
  engine.step(1.0 / 60);
  GameObject& b = engine.create_object("B");  // likely takes A's slot
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(b));
  EXPECT_FALSE(Ref<GameObject>());
}
