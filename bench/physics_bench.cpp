// One world stepped through our physics layer and through plain Box2D code: a 17-point soft ring
// pushed along (springs to the centre, to the neighbour and to the point after it, as a SoftBody
// has), a 200-vertex chain ground, N boxes and circles (100, 300, 1000, 3000) and 20 motored hinges.
// Both worlds are built alike (colliders made at their final size, in the same order), so they do the
// same work. Our step (transform sync, constraint and teleport checks, contact bookkeeping) must stay
// within 1.05 times the plain step: BM_PhysicsLayerVersusPlainBox2D gives the median ratio of thread
// times, BM_PhysicsSteps{Layer,Plain} one side each for scripts/bench-count's instruction counts.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/spring_joint.hpp"

#include "counted.hpp"

namespace {

using engine::Vec2;

constexpr int kRingPoints = 16;
constexpr int kGroundVertices = 200;
constexpr int kHinges = 20;
constexpr float kStep = 0.02f;
constexpr int kStepsPerRun = 250;
constexpr float kRingPush = 40;
constexpr float kSpringHz = 6, kSpringDamping = 0.5f;
constexpr float kHingeSpeed = 90, kHingeTorque = 1000;
// Each ring point's springs: to its neighbour and to the point after that (and each to the centre).
constexpr int kRingSpringSteps[] = {1, 2};

// The shared layout, so both worlds hold the same things in the same order.
Vec2 ground_vertex(int i) {  // right to left, so the chain is solid from above
    float x = 80.0f - i * (100.0f / (kGroundVertices - 1));
    return {x, 0.4f * std::sin(x * 0.7f)};
}
Vec2 ring_point(int i) {
    float a = i * 2 * engine::kPi / kRingPoints;
    return Vec2{0, 3} + Vec2{std::cos(a), std::sin(a)} * 1.2f;
}
Vec2 loose_body(int i) {
    return {-15.0f + (i % 30) * 1.1f, 6.0f + (i / 30) * 1.1f};
}
bool loose_is_box(int i) {
    return i % 2 == 0;
}
Vec2 hinge_pivot(int i) {
    return {-18.0f + i * 2.0f, 20.0f};
}

class LayerWorld {
  public:
    explicit LayerWorld(int loose_bodies) : world_(engine::PhysicsWorld::of(scene_)) {
        // Held, so that every body and collider is made once, at its final size, when released.
        scene_.hold_creation();
        auto& ground = scene_.create_object("ground").add_component<engine::EdgeCollider>();
        std::vector<Vec2> points;
        for (int i = 0; i < kGroundVertices; ++i) points.push_back(ground_vertex(i));
        ground.set_points(points);

        centre_ = &dynamic("centre", {0, 3});
        circle(*centre_, 0.4f);
        std::vector<engine::RigidBody*> ring;
        for (int i = 0; i < kRingPoints; ++i) {
            ring.push_back(&dynamic("point", ring_point(i)));
            circle(*ring.back(), 0.2f);
        }
        for (int i = 0; i < kRingPoints; ++i) {
            spring(*ring[std::size_t(i)], *centre_);
            for (int step : kRingSpringSteps)
                spring(*ring[std::size_t(i)], *ring[std::size_t((i + step) % kRingPoints)]);
        }
        for (int i = 0; i < loose_bodies; ++i) {
            engine::RigidBody& body = dynamic("loose", loose_body(i));
            if (loose_is_box(i))
                body.object().add_component<engine::BoxCollider>().set_size({0.8f, 0.8f});
            else
                circle(body, 0.4f);
        }
        for (int i = 0; i < kHinges; ++i) {
            engine::RigidBody& bar = dynamic("bar", hinge_pivot(i) + Vec2{0.5f, 0});
            bar.object().add_component<engine::BoxCollider>().set_size({1.0f, 0.2f});
            auto& hinge = bar.object().add_component<engine::HingeJoint>();
            hinge.set_anchor({-0.5f, 0});
            hinge.set_motor({kHingeSpeed, kHingeTorque});
            hinge.set_use_motor(true);
        }
        scene_.release_creation();
    }

    void step() {
        centre_->add_force({kRingPush, 0});
        world_.step(kStep);
    }

  private:
    engine::RigidBody& dynamic(const char* name, Vec2 position) {
        engine::SceneObject& o = scene_.create_object(name);
        o.transform().set_position(position);
        auto& body = o.add_component<engine::RigidBody>();
        body.set_use_auto_mass(true);
        return body;
    }
    static void circle(engine::RigidBody& body, float radius) {
        body.object().add_component<engine::CircleCollider>().set_radius(radius);
    }
    static void spring(engine::RigidBody& from, engine::RigidBody& to) {
        auto& spring = from.object().add_component<engine::SpringJoint>();
        spring.set_connected_body(&to);
        spring.set_frequency(kSpringHz);
        spring.set_damping_ratio(kSpringDamping);
    }

    engine::Scene scene_{"physics_bench"};
    engine::PhysicsWorld& world_;
    engine::RigidBody* centre_ = nullptr;
};

class PlainWorld {
  public:
    explicit PlainWorld(int loose_bodies) {
        b2BodyDef ground_def;
        b2Body* ground = world_.CreateBody(&ground_def);
        std::vector<b2Vec2> points;
        for (int i = 0; i < kGroundVertices; ++i) points.push_back({ground_vertex(i).x, ground_vertex(i).y});
        b2ChainShape chain;
        chain.CreateChain(points.data(), kGroundVertices, points[0] + (points[0] - points[1]),
                          points.back() + (points.back() - points[kGroundVertices - 2]));
        fixture(ground, chain);
        world_.CreateBody(&ground_def);  // the layer keeps a ground body for joints to the world

        centre_ = dynamic({0, 3});
        circle(centre_, 0.4f);
        std::vector<b2Body*> ring;
        for (int i = 0; i < kRingPoints; ++i) {
            ring.push_back(dynamic(ring_point(i)));
            circle(ring.back(), 0.2f);
        }
        for (int i = 0; i < kRingPoints; ++i) {
            spring(ring[std::size_t(i)], centre_);
            for (int step : kRingSpringSteps)
                spring(ring[std::size_t(i)], ring[std::size_t((i + step) % kRingPoints)]);
        }
        for (int i = 0; i < loose_bodies; ++i) {
            b2Body* body = dynamic(loose_body(i));
            if (loose_is_box(i)) {
                box(body, 0.4f, 0.4f);
            } else {
                circle(body, 0.4f);
            }
        }
        for (int i = 0; i < kHinges; ++i) {
            b2Body* bar = dynamic(hinge_pivot(i) + Vec2{0.5f, 0});
            box(bar, 0.5f, 0.1f);
            b2RevoluteJointDef def;
            def.Initialize(ground, bar, {hinge_pivot(i).x, hinge_pivot(i).y});
            def.enableMotor = true;
            def.motorSpeed = kHingeSpeed * engine::kDegToRad;
            def.maxMotorTorque = kHingeTorque;
            world_.CreateJoint(&def);
        }
    }

    void step() {
        centre_->ApplyForceToCenter({kRingPush, 0}, true);
        world_.Step(kStep, engine::PhysicsWorld::kVelocityIterations,
                    engine::PhysicsWorld::kPositionIterations);
    }

  private:
    b2Body* dynamic(Vec2 position) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {position.x, position.y};
        def.angularDamping = 0.05f;  // the layer's default angular drag
        return world_.CreateBody(&def);
    }
    void spring(b2Body* from, b2Body* to) {
        b2DistanceJointDef def;
        def.bodyA = from;
        def.bodyB = to;
        def.length = b2Distance(from->GetPosition(), to->GetPosition());
        def.minLength = 0;
        def.maxLength = b2_maxFloat;
        b2LinearStiffness(def.stiffness, def.damping, kSpringHz, kSpringDamping, def.bodyA, def.bodyB);
        world_.CreateJoint(&def);
    }
    static void fixture(b2Body* body, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.friction = 0.4f;
        body->CreateFixture(&def);
    }
    // Corners in the order a box collider gives them, so both worlds solve alike.
    static void box(b2Body* body, float half_width, float half_height) {
        b2Vec2 corners[4] = {{-half_width, -half_height},
                             {half_width, -half_height},
                             {half_width, half_height},
                             {-half_width, half_height}};
        b2PolygonShape shape;
        shape.Set(corners, 4);
        fixture(body, shape);
    }
    static void circle(b2Body* body, float radius) {
        b2CircleShape shape;
        shape.m_radius = radius;
        fixture(body, shape);
    }

    b2World world_{b2Vec2(0, -9.81f)};
    b2Body* centre_ = nullptr;
};

template <class World>
double timed_run(World& world) {
    double start = bench::thread_seconds();
    for (int i = 0; i < kStepsPerRun; ++i) world.step();
    return bench::thread_seconds() - start;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The layer reads its collision matrix, which names layers, from the data folder.
void load_layers() {
    engine::paths::set_data_dir(WOBBLE_BENCH_DATA_DIR);
    engine::Layers::load(engine::paths::data("layers.json"));
}

void body_counts(benchmark::internal::Benchmark* b) {
    for (int bodies : {100, 300, 1000, 3000}) b->Arg(bodies);
}

// Each iteration builds both worlds afresh and runs 250 steps of each; the ratio of the two run
// times is taken per iteration and its median reported.
void BM_PhysicsLayerVersusPlainBox2D(benchmark::State& state) {
    load_layers();
    const int bodies = int(state.range(0));
    std::vector<double> ratios, layer_rates, plain_rates;
    for (auto _ : state) {
        state.PauseTiming();
        auto layer = std::make_unique<LayerWorld>(bodies);
        auto plain = std::make_unique<PlainWorld>(bodies);
        state.ResumeTiming();
        // Alternate which runs first, so neither gains from a warmer cache.
        bool plain_first = ratios.size() % 2 == 0;
        double plain_seconds = plain_first ? timed_run(*plain) : 0;
        double layer_seconds = timed_run(*layer);
        if (!plain_first) plain_seconds = timed_run(*plain);
        ratios.push_back(layer_seconds / plain_seconds);
        layer_rates.push_back(kStepsPerRun / layer_seconds);
        plain_rates.push_back(kStepsPerRun / plain_seconds);
        state.PauseTiming();
        layer.reset();
        plain.reset();
        state.ResumeTiming();
    }
    state.counters["ratio_median"] = median(ratios);
    state.counters["layer_steps_per_s"] = median(layer_rates);
    state.counters["plain_steps_per_s"] = median(plain_rates);
}
BENCHMARK(BM_PhysicsLayerVersusPlainBox2D)->Apply(body_counts)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// 250 steps of one side, building excluded: instructions per step through scripts/bench-count.
template <class World>
void steps_of(benchmark::State& state) {
    load_layers();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(int(state.range(0)));
        state.ResumeTiming();
        {
            const bench::Counted counted;
            for (int i = 0; i < kStepsPerRun; ++i) world->step();
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    bench::count_units(state, double(state.iterations()) * kStepsPerRun);
}
void BM_PhysicsStepsLayer(benchmark::State& state) {
    steps_of<LayerWorld>(state);
}
void BM_PhysicsStepsPlain(benchmark::State& state) {
    steps_of<PlainWorld>(state);
}
BENCHMARK(BM_PhysicsStepsLayer)->Apply(body_counts)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PhysicsStepsPlain)->Apply(body_counts)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
