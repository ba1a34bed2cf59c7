/*
 * Tests path finding first on bare meshes and then through an agent that walks in a running scene.
 * Random pairs of points check that ways keep their distance from obstacles, two closed floors
 * check what happens when there is no way, and the last test puts an obstacle before a walker.
 * Length and Clearance measure the ways for these checks.
 */
#include "platform/core/random.hpp"
#include "platform/navigation/nav_mesh_agent.hpp"
#include "support/allocation_counter.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

constexpr NavMesh::Settings kFloor{{8, 8}, 0.3f, 0.1f};

float Length(std::span<const Vec2> way) {
  float length = 0;
  for (size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
  return length;
}

/// How near the way comes to the obstacle.
float Clearance(std::span<const Vec2> way, const Footprint& obstacle) {
  // Starts above any distance that can occur on this floor of 8 x 8, and samples each leg at 101
  // points, ends included. A way of fewer than two points leaves it at 100.
  float least = 100;
  for (size_t i = 1; i < way.size(); ++i) {
    for (int step = 0; step <= 100; ++step)
      least = std::min(least, obstacle.DistanceTo(Lerp(way[i - 1], way[i], static_cast<float>(step) / 100)));
  }
  return least;
}

TEST(PathFinderTest, WaysKeepClearOfObstaclesAndAreShort) {
  const Footprint obstacles[] = {
      {{-1, 0}, {0.2f, 2}}, {{1.5f, 1}, {1, 0.3f}, {0.6f, 0.8f}}, {{1, -2}, {0.5f, 0.5f}}};
  const NavMesh mesh(kFloor, obstacles), empty(kFloor, {});
  PathFinder finder;
  RandomStream random(1);
  // A random point may lie inside an obstacle or its margin. It is moved to the nearest point of
  // the nearest tile, so that both ends are walkable and the way must reach them exactly.
  const auto anywhere = [&] {
    const float x = random.Range(-3.5f, 3.5f);
    const Vec2 point(x, random.Range(-3.5f, 3.5f));
    return mesh.Tiles()[*mesh.NearestTile(point)].Nearest(point);
  };
  // The stream has a fixed seed, so a failing trial number names the same pair of points on every
  // run.
  for (int trial = 0; trial < 200; ++trial) {
    const Vec2 from = anywhere(), to = anywhere();
    const std::span<const Vec2> way = finder.Find(mesh, from, to);
    ASSERT_THAT(way.front(), IsNear(from));
    ASSERT_THAT(way.back(), IsNear(to));
    for (const Footprint& obstacle : obstacles)
      ASSERT_GE(Clearance(way, obstacle), kFloor.agentRadius - 1e-3f) << trial;
    // With nothing in between, the way must be the straight line: its two ends and no needless
    // corner.
    ASSERT_EQ(finder.Find(empty, from, to).size(), 2) << trial;
  }
  // Round the wall's nearer end, that is about (-1.5, 2.3) and (-0.5, 2.3).
  EXPECT_NEAR(Length(finder.Find(mesh, {-3, 1}, {0, 1})), 4.4f, 0.3f);
}

TEST(PathFinderTest, WhatCannotBeReachedIsApproached) {
  const Footprint wall[] = {{{0, 0}, {0.1f, 5}}}, everything[] = {{{0, 0}, {5, 5}}};
  PathFinder finder;
  // The wall is 0.1 thick to each side and the agent keeps 0.3 away, so x = -0.4 is the closest it
  // could stand. The tolerance of 0.11 round -0.5 allows for the mesh's grain.
  EXPECT_THAT(finder.Find(NavMesh(kFloor, wall), {-3, 0}, {3, 2}).back(), IsNear(Vec2(-0.5f, 2), 0.11f));
  // The second obstacle reaches 5 each way and the floor only 4, so no tile is left and the way is
  // empty.
  EXPECT_TRUE(finder.Find(NavMesh(kFloor, everything), {-3, 0}, {3, 2}).empty());
}

using NavMeshAgentTest = EngineTest;

TEST_F(NavMeshAgentTest, WalksRoundAnObstacleThatAppearsInItsWay) {
  Spawn(R"({"position": [10, 1, 0], "rotation": [0, 90, 0], "components": {"NavMeshSurface": {}}})");
  SceneObject& walker = Spawn(R"({"position": [7, 1, 0], "components": {"NavMeshAgent": {"speed": 2}}})");
  auto& agent = walker.Require<NavMeshAgent>();
  agent.SetDestination({13, 1, 0});
  host->Step();
  // Counted after the first step, in which the way is found; merely walking along it must not
  // allocate.
  const size_t allocations = AllocationCount();
  host->Step(29);
  EXPECT_EQ(AllocationCount(), allocations);
  // One step and 29 more are half a second, which at a speed of 2 is one metre: from 7 to 8.
  EXPECT_THAT(walker.Position(), IsNear(Vec3(8, 1, 0), 0.15f));
  EXPECT_THAT(walker.Forward(), IsNear(kRight, 0.15f));

  Spawn(R"({"position": [10, 1, 0], "components": {"NavMeshObstacle": {"size": [1, 3]}}})");
  // The obstacle reaches 1.5 to each side of the straight way. The walker must swing out past
  // that, plus its own clearance, but not much further: about 1.9.
  float widest = 0;
  EXPECT_TRUE(host->RunUntil(
      [&] {
        widest = std::max(widest, std::abs(walker.Position().z));
        return !agent.IsWalking();
      },
      5));
  EXPECT_NEAR(widest, 1.9f, 0.15f);
  EXPECT_THAT(walker.Position(), IsNear(Vec3(13, 1, 0)));
}

}  // namespace
}  // namespace tresses
