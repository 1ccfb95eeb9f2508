#include "tank/aliens/alien_boss.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "tank/aliens/alien_host.hpp"

void AlienBoss::on_start() {
  DriveableAlien::on_start();
  // An owned wait: it stops with the boss's object.
  repeat(3, 3, [this] {
    if (isDead || !game_object().active_in_hierarchy()) return;
    platform::Vec3 p = transform().position();
    platform::Vec2 at{p.x + platform::Random::range(-0.15f, 0.15f), p.y + platform::Random::range(-0.2f, 0.2f)};
    if (AlienHost* h = host()) h->ShowSmallBlueAlien(at);
  });
}
