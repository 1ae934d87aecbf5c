// The combat stress, in the shape of the Godot 3 peer (../shared/peers/godot-stress): N enemies walking
// down a lane as trigger spheres, 5N projectiles flying at the first enemy, each contact counted and
// the projectile put back at the spawn line, 1/60 s frames, 60 warm-up frames, then the mean wall time
// of 300 frames. The enemies are the game's `enemy` with a path agent under a wave parent, the
// projectiles the game's `bullet` (piercing, so that a contact does not end the flight), both through
// the engine's physics. Prints ms per frame for N = 125 ... 8,000, wall time and this thread's processor
// time, each the best of three runs, with the growth per doubling of N, and the processor time per
// contact: the denser lane of a larger N brings more contacts per projectile, so the work itself grows
// faster than N, and time per contact shows what each costs.
//
//   bench_combat_stress [--n=N] [--frames=F] [--runs=R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "combat/bullet.h"
#include "combat/enemy.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/path_agent.h"
#include "engine/physics/physics.h"
#include "game/component_list.h"
#include "support/growth_run.h"

using combat::bullet;
using combat::enemy;

using namespace engine;

namespace {

constexpr int kEnemyLayer = 8, kShotLayer = 9;
constexpr float kEnemySpeed = 3, kShotSpeed = 20, kEnemyRadius = 0.5f, kShotRadius = 0.1f;
constexpr float kLaneEnd = 0, kLaneStart = 30, kSpawnLine = -10, kFarEdge = 32;
constexpr float kEndless = 1e9f;
constexpr int kWarmUpFrames = 60;

struct Stress;

// Counts a contact of its projectile and puts it back at the spawn line; it hears the contact after
// the projectile's own `bullet`, which has dealt the damage.
class Return : public Component {
 public:
  Stress* stress = nullptr;
  void on_trigger_enter(Collider& other) override;
};

// What the peer's frame does besides the engine's work: walk the enemies round the lane, aim the
// projectiles at the first enemy, bring back those that flew past or whose flight ended.
class Lane : public Component {
 public:
  Stress* stress = nullptr;
  void update() override;
};

struct Stress {
  World world{7};
  Physics& physics = world.service<Physics>();
  std::mt19937 rng{11};
  std::uniform_real_distribution<float> across{-6, 6}, along{kLaneEnd, kLaneStart};
  GameObject* wave = nullptr;
  std::vector<enemy*> enemies;
  std::vector<bullet*> shots;
  long hits = 0;

  explicit Stress(int n) {
    for (auto [a, b] : {std::pair{kShotLayer, kShotLayer}, {kEnemyLayer, kEnemyLayer}})
      physics.set_layers_meet(a, b, false);
    world.create("Lane").add_component<Lane>().stress = this;
    wave = &world.create("WavePos");
    for (int i = 0; i < n; ++i) enemies.push_back(&make_enemy());
    for (int i = 0; i < 5 * n; ++i) shots.push_back(&make_shot());
    world.step();  // every start has run: the enemies take their own speed and an endless walk
    for (enemy* e : enemies) {
      e->speed = kEnemySpeed;
      e->agent->speed = kEnemySpeed;
      e->agent->set_destination({e->transform().position().x, 0, -kEndless});
    }
  }

  enemy& make_enemy() {
    GameObject& o = world.create("Enemy", wave);
    o.layer = kEnemyLayer;
    o.transform().set_local_position({across(rng), 0, along(rng) - wave->transform().position().z});
    auto& body = o.add_component<SphereCollider>();
    body.radius = kEnemyRadius;
    body.trigger = true;
    o.add_component<PathAgent>();
    auto& e = o.add_component<enemy>();
    e.hp = kEndless;
    return e;
  }

  bullet& make_shot() {
    GameObject& o = world.create("Shot");
    o.layer = kShotLayer;
    o.transform().set_local_position(spawn_point());
    auto& body = o.add_component<SphereCollider>();
    body.radius = kShotRadius;
    body.trigger = true;
    auto& b = o.add_component<bullet>();
    b.speed = kShotSpeed;
    b.damage = 1;
    b.piercecount = 1 << 30;
    o.add_component<Return>().stress = this;
    return b;
  }

  Vec3 spawn_point() { return {across(rng), 0, kSpawnLine}; }
  void put_back(GameObject& shot) { physics.teleport(shot, spawn_point()); }
};

void Return::on_trigger_enter(Collider& other) {
  if (other.layer() != kEnemyLayer) return;
  ++stress->hits;
  stress->put_back(object());
}

void Lane::update() {
  Stress& s = *stress;
  for (enemy* e : s.enemies) {
    Vec3 p = e->transform().position();
    if (p.z < kLaneEnd) s.physics.teleport(e->object(), {p.x, 0, kLaneStart});
  }
  GameObject* first = s.wave->child_count() > 0 ? s.wave->child(0) : nullptr;
  Vec3 target = first ? first->transform().position() : Vec3{0, 0, kLaneStart};
  for (bullet* b : s.shots) {
    GameObject& o = b->object();
    if (!o.active_self()) {
      s.put_back(o);
      o.set_active(true);
    }
    Transform& t = o.transform();
    if (t.local_position().z > kFarEdge) s.put_back(o);
    t.look_at(target);
  }
}

struct Figure {
  int n;
  double ms_per_frame;   // wall time
  double cpu_per_frame;  // this thread's processor time: what a shared machine's other work leaves out
  long hits;
};

Figure run_once(int n, int frames) {
  Stress stress(n);
  for (int i = 0; i < kWarmUpFrames; ++i) stress.world.step(World::kDefaultFrame);
  long hits_before = stress.hits;
  double cpu0 = bench_support::thread_cpu_ms();
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) stress.world.step(World::kDefaultFrame);
  auto t1 = std::chrono::steady_clock::now();
  double cpu1 = bench_support::thread_cpu_ms();
  return {n, std::chrono::duration<double, std::milli>(t1 - t0).count() / frames, (cpu1 - cpu0) / frames,
          stress.hits - hits_before};
}

}  // namespace

int main(int argc, char** argv) {
  game::register_game_components(TypeRegistry::global());
  std::optional<bench_support::GrowthRun> run =
      bench_support::read_growth_run(argc, argv, {{125, 250, 500, 1000, 2000, 4000, 8000}});
  if (!run) return 2;
  const std::vector<int>& sizes = run->sizes;
  const int frames = run->frames, runs = run->runs;
  std::printf("combat stress: best of %d runs of %d frames after %d warm-up frames\n", runs, frames, kWarmUpFrames);
  std::printf("%8s %8s %12s %10s %12s %10s %10s %10s %14s\n", "n", "shots", "ms/frame", "x/doubling", "cpu ms",
              "x/doubling", "hits", "x/doubling", "cpu us/contact");
  Figure previous{0, 0, 0, 0};
  for (int n : sizes) {
    Figure best{n, 1e30, 1e30, 0};
    for (int r = 0; r < runs; ++r) {
      Figure f = run_once(n, frames);
      best.ms_per_frame = std::min(best.ms_per_frame, f.ms_per_frame);
      best.cpu_per_frame = std::min(best.cpu_per_frame, f.cpu_per_frame);
      best.hits = f.hits;
    }
    bool doubled = previous.n > 0 && n == 2 * previous.n;
    auto growth = [&](double now, double before) {
      return doubled ? std::to_string(now / before).substr(0, 4) : std::string();
    };
    double contacts_per_frame = double(best.hits) / frames;
    std::printf("%8d %8d %12.3f %10s %12.3f %10s %10ld %10s %14.3f\n", n, 5 * n, best.ms_per_frame,
                growth(best.ms_per_frame, previous.ms_per_frame).c_str(), best.cpu_per_frame,
                growth(best.cpu_per_frame, previous.cpu_per_frame).c_str(), best.hits,
                growth(double(best.hits), double(previous.hits)).c_str(),
                contacts_per_frame > 0 ? best.cpu_per_frame * 1e3 / contacts_per_frame : 0.0);
    std::fflush(stdout);
    previous = best;
  }
  return 0;
}
