// Rigid bodies in the fixed step: gravity, velocity, drag, rotation and body-type switches.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace platform {
namespace {

// The expected values below are worked out with this step length, so it has to equal the engine's
// fixed step.
constexpr float kStep = 0.02f;

// Frames are shorter than the fixed step, so n frames do not mean n steps. From a fresh engine,
// one frame (0.0167 s) runs none, two (0.0333 s) run one and six (0.1 s) run five.
void frames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.step(1.0 / 60);
}

struct FallCase {
  const char* name;
  RigidbodyType2D type;
  float gravity_scale;
  Vec2 velocity;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class BodyMotion : public ::testing::TestWithParam<FallCase> {};

// For dynamic_falls, five steps give y = 2 - 9.81 * 15 * 0.0004 = 1.9411 and a vertical speed of
// -0.981. For kinematic_ignores_gravity, 0.1 s at (2, -1) gives (1.2, 1.9).
TEST_P(BodyMotion, FiveFixedStepsInSixFrames) {
  const FallCase& c = GetParam();
  Engine engine;
  GameObject& go = engine.create_object("Body");
  go.transform().set_position({1, 2, 3});
  auto& body = go.add_component<Rigidbody2D>(c.type);
  body.gravity_scale = c.gravity_scale;
  body.velocity = c.velocity;
  frames(engine, 6);

  // Velocity before position each step: after n steps y moves by v0 n dt + g n (n+1) / 2 dt^2.
  const int n = 5;
  float g = c.type == RigidbodyType2D::Dynamic ? -9.81f * c.gravity_scale : 0;
  // The factor also applies to the velocity check: a static body given (2, -1) must read zero
  // vertical speed afterwards, not merely stay in place.
  float moves = c.type == RigidbodyType2D::Static ? 0 : 1;
  Vec3 p = go.transform().position();
  EXPECT_NEAR(p.x, 1 + moves * c.velocity.x * n * kStep, 1e-4);
  EXPECT_NEAR(p.y, 2 + moves * (c.velocity.y * n * kStep + g * n * (n + 1) / 2 * kStep * kStep), 1e-4);
  // Compared exactly, because a 2D body must leave the depth it was given untouched.
  EXPECT_EQ(p.z, 3);
  EXPECT_NEAR(body.velocity.y, moves * (c.velocity.y + g * n * kStep), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Types, BodyMotion,
    ::testing::Values(FallCase{"dynamic_falls", RigidbodyType2D::Dynamic, 1, {}},
                      FallCase{"dynamic_double_gravity", RigidbodyType2D::Dynamic, 2, {1, 0}},
                      FallCase{"dynamic_no_gravity", RigidbodyType2D::Dynamic, 0, {0, 3}},
                      FallCase{"kinematic_ignores_gravity", RigidbodyType2D::Kinematic, 1, {2, -1}},
                      FallCase{"static_stays", RigidbodyType2D::Static, 1, {2, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, SwitchingTypeAtRunTime) {
  // Each block of six frames runs five fixed steps.
  Engine engine;
  GameObject& go = engine.create_object("Body");
  auto& body = go.add_component<Rigidbody2D>(RigidbodyType2D::Kinematic);
  // Six frames use up 0.1 s, five whole steps with nothing left over, which is why each later
  // block of six also gets five.
  frames(engine, 6);
  EXPECT_EQ(go.transform().position().y, 0);

  body.set_body_type(RigidbodyType2D::Dynamic);
  frames(engine, 6);
  EXPECT_LT(go.transform().position().y, 0);
  EXPECT_NEAR(body.velocity.y, -9.81f * 5 * kStep, 1e-4);

  body.set_body_type(RigidbodyType2D::Static);
  // Checked before any frame runs: the switch itself clears the velocity.
  EXPECT_EQ(body.velocity, Vec2{});
  body.velocity = {5, 5};  // a static body does not take it
  float y = go.transform().position().y;
  frames(engine, 6);
  EXPECT_EQ(go.transform().position().y, y);
  EXPECT_EQ(body.velocity, Vec2{});

  body.set_body_type(RigidbodyType2D::Dynamic);  // from rest
  frames(engine, 6);
  // The same speed as after the first fall, so neither that fall nor the refused (5, 5) has
  // carried over.
  EXPECT_NEAR(body.velocity.y, -9.81f * 5 * kStep, 1e-4);
}

// Two frames leave 0.0133 s over, enough for each of the next three single frames to run exactly
// one step. A position written to the transform is where the next step starts from, so 10 becomes
// 10.02.
TEST(Rigidbody, KinematicMovesByItsTransformAndMovePosition) {
  Engine engine;
  GameObject& go = engine.create_object("Body");
  auto& body = go.add_component<Rigidbody2D>(RigidbodyType2D::Kinematic);
  body.velocity = {1, 0};
  frames(engine, 2);  // one step
  go.transform().set_position({10, 0});
  frames(engine, 1);
  EXPECT_NEAR(go.transform().position().x, 10 + kStep, 1e-5);
  body.move_position({-4, 4});
  frames(engine, 1);
  // The step lands exactly on the target, without adding velocity. The request lasts for one step
  // only: the next one moves by velocity again, to -3.98.
  EXPECT_EQ(go.transform().position().xy(), (Vec2{-4, 4}));
  frames(engine, 1);
  EXPECT_NEAR(go.transform().position().x, -4 + kStep, 1e-5);
}

// The spinner turns 90 degrees a second for 0.1 s, which is 9 degrees. Drag divides the speed by 1
// + 5 * 0.02 = 1.1 in each step, so 10 falls to about 6.209 after five.
TEST(Rigidbody, RotationDragAndInactiveBodies) {
  Engine engine;
  GameObject& spinner = engine.create_object("Spinner");
  auto& spin = spinner.add_component<Rigidbody2D>(RigidbodyType2D::Kinematic);
  spin.angular_velocity = 90;
  GameObject& slowed = engine.create_object("Slowed");
  auto& slow = slowed.add_component<Rigidbody2D>();
  slow.gravity_scale = 0;
  slow.velocity = {10, 0};
  slow.drag = 5;
  GameObject& idle = engine.create_object("Idle");
  idle.add_component<Rigidbody2D>();
  idle.set_active(false);
  frames(engine, 6);
  EXPECT_NEAR(spinner.transform().rotation_z(), 90 * 5 * kStep, 1e-4);
  EXPECT_NEAR(slow.velocity.x, 10 * std::pow(1 / (1 + 5 * kStep), 5), 1e-4);
  EXPECT_EQ(idle.transform().position(), Vec3{});
}

// The ball's lower edge starts at -0.5 and the floor's top is at -0.52. Gravity acts first, so the
// speed is -1.1962 and the move 0.0239, which is past the gap. Contacts must therefore be found
// after bodies have moved; found before, the enter would come a step late.
TEST(Rigidbody, BodyFallingIntoATriggerEntersInThatStep) {
  struct Enters : Behaviour {
    void on_trigger_enter(Collider2D&) override { ++count; }
    int count = 0;
  };
  Engine engine;
  GameObject& floor = engine.create_object("Floor");
  floor.transform().set_position({0, -1.02f});  // 0.02 below the ball
  floor.add_component<BoxCollider2D>(Vec2{4, 1}).is_trigger = true;
  auto& enters = floor.add_component<Enters>();  // a contact is made only for a side that listens
  GameObject& ball = engine.create_object("Ball");
  ball.add_component<BoxCollider2D>(Vec2{1, 1});
  auto& body = ball.add_component<Rigidbody2D>();
  body.velocity = {0, -1};
  EXPECT_FALSE(floor.get_component<Collider2D>()->is_touching(*ball.get_component<Collider2D>()));
  frames(engine, 2);  // one step moves the ball about 0.024 down, and reports it there
  EXPECT_TRUE(floor.get_component<Collider2D>()->is_touching(*ball.get_component<Collider2D>()));
  EXPECT_TRUE(engine.system<PhysicsSystem>()->in_contact(*floor.get_component<Collider2D>(),
                                                         *ball.get_component<Collider2D>()));
  EXPECT_EQ(enters.count, 1);
}

}  // namespace
}  // namespace platform
