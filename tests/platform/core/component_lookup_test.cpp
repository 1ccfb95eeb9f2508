// Component lookup: the first component of a class or of any class derived from it, in the order
// they were added, with answers remembered per class.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"

namespace {
using namespace platform;

struct Marker {
  virtual ~Marker() = default;
};
struct Base : Behaviour {};
struct Derived : Base {};
struct Other : Behaviour {};
struct Marked : Behaviour, Marker {};
struct Plain : Component {};

TEST(ComponentLookup, FindsTheFirstMatchInAddedOrderThroughBasesAndInterfaces) {
  Engine engine;
  GameObject& go = engine.create_object("Go");
  auto& plain = go.add_component<Plain>();
  auto& derived = go.add_component<Derived>();
  auto& base = go.add_component<Base>();
  auto& marked = go.add_component<Marked>();

  for (int round = 0; round < 2; ++round) {  // the second round answers from what was remembered
    SCOPED_TRACE(round);
    EXPECT_EQ(go.get_component<Plain>(), &plain);
    EXPECT_EQ(go.get_component<Base>(), &derived);  // a derived class counts as its base
    EXPECT_EQ(go.get_component<Derived>(), &derived);
    EXPECT_EQ(go.get_component<Behaviour>(), static_cast<Behaviour*>(&derived));
    EXPECT_EQ(go.get_component<Marker>(), static_cast<Marker*>(&marked));  // the second base's address
    EXPECT_EQ(go.get_component<Component>(), &plain);
    EXPECT_EQ(go.get_component<Other>(), nullptr);
    const GameObject& view = go;
    EXPECT_EQ(view.get_component<const Base>(), &derived);
  }
  EXPECT_EQ(go.get_components<Base>(), (std::vector<Base*>{&derived, &base}));
  EXPECT_EQ(static_cast<Component&>(marked).as_behaviour(), static_cast<Behaviour*>(&marked));
  EXPECT_EQ(static_cast<Component&>(plain).as_behaviour(), nullptr);
}

TEST(ComponentLookup, AComponentAddedAfterAMissIsFoundAndEarlierAnswersStand) {
  Engine engine;
  GameObject& go = engine.create_object("Go");
  auto& first = go.add_component<Base>();
  EXPECT_EQ(go.get_component<Other>(), nullptr);
  EXPECT_EQ(go.get_component<Marker>(), nullptr);
  auto& other = go.add_component<Other>();
  go.add_component<Derived>();  // a later Base does not displace the first
  EXPECT_EQ(go.get_component<Other>(), &other);
  EXPECT_EQ(go.get_component<Base>(), &first);
  EXPECT_EQ(go.get_component<Marker>(), nullptr);
  auto& marked = go.add_component<Marked>();
  EXPECT_EQ(go.get_component<Marker>(), static_cast<Marker*>(&marked));
  // Each object has answers of its own.
  GameObject& second = engine.create_object("Second");
  EXPECT_EQ(second.get_component<Other>(), nullptr);
}

}  // namespace
