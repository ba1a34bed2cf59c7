/*
 * Plays particle effects in a test engine and compares the particles, and the geometry built from
 * them for a camera, with values worked out by hand. Effects are spawned from JSON fields or
 * loaded from templates, then driven by stepping the host. Counts and positions follow from the
 * time that the host has run, so the order of changes and steps within a test matters.
 */
#include "platform/render/camera.hpp"
#include "platform/render/particles/particle_system.hpp"
#include "support/allocation_counter.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  ParticleSystem& Make(const std::string& fields) {
    // The fields land inside the component's own braces, after the sprite, so they must be a list
    // of JSON members without a trailing comma.
    return Spawn(R"({"components": {"ParticleSystem": {"sprite": "pictures/fx/star.png", )" + fields + "}}}")
        .Require<ParticleSystem>();
  }
  static Vec3 FirstPosition(const ParticleSystem& effect) {
    return effect.Particles().front().WorldPosition(effect, effect.Owner());
  }
};

TEST_F(ParticlesTest, EmitsAndFliesAlikeAtAnyFrameRate) {
  // At 5 frames a second a frame lasts 0.2 s, so the burst at 0.25 falls inside a frame and must
  // still count from its own moment.
  for (const float rate : {5.0f, 20.0f, 120.0f}) {
    host->frameSeconds = 1 / rate;
    ParticleSystem& effect =
        Make(R"("duration": 0.3, "loop": true, "rate": 12.5, "lifetime": 2, "shape": "Box",
        "bursts": [{"count": 2}, {"time": 0.25, "count": 10}], "speed": 4, "gravity": 2, "drag": 1)");
    effect.Play();
    host->Run(1);
    // In one second the 0.3 s loop starts at 0, 0.3, 0.6 and 0.9, which makes four bursts of 2.
    // The later burst comes at 0.25, 0.55 and 0.85, and the steady rate gives 12 whole particles.
    EXPECT_EQ(effect.Particles().size(), 4 * 2 + 3 * 10 + 12) << rate;
    // With drag 1 and gravity 2 the speed after t seconds is 6 / e^t - 2, which adds up to 4 - 6 /
    // e over the first second.
    EXPECT_THAT(FirstPosition(effect), IsNear(kUp * (4 - 6 / std::exp(1.0f)))) << rate;
  }
}

TEST_F(ParticlesTest, StoppingLetsParticlesLiveOutAndSwitchingOffEndsThem) {
  ParticleSystem& effect = Make(R"("duration": 1, "loop": true, "rate": 1000, "maxParticles": 20)");
  host->Step();
  EXPECT_FALSE(effect.IsEmitting());
  effect.Play();
  host->Run(0.2f);
  EXPECT_TRUE(effect.IsEmitting());
  effect.Stop();
  host->Run(0.5f);
  EXPECT_EQ(effect.Particles().size(), 20);
  host->Run(0.5f);
  EXPECT_TRUE(effect.Particles().empty());

  effect.Play();
  host->Step();
  // Switching the owner off drops the particles and the playing state, so switching it on again
  // does not resume the effect.
  effect.Owner().SetActive(false);
  effect.Owner().SetActive(true);
  host->Step();
  EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(ParticlesTest, ChangesReachOnlyNewParticles) {
  ParticleSystem& effect = Make(R"("duration": 1, "rate": 61, "shape": "Box", "playOnEnable": true)");
  host->Step();
  effect.startColor = kBlack;
  effect.rateMultiplier = 30;
  effect.shapeScale = {0, 2, 0};
  effect.shapePosition = {5, -1, 0};
  host->Step();

  // With frames of a sixtieth of a second, the first gives 61 / 60, so one particle, and the
  // second 30.5, so thirty more.
  ASSERT_EQ(effect.Particles().size(), 31);
  EXPECT_EQ(effect.Particles().front().color, kWhite);
  Bounds born;
  for (const Particle& particle : effect.Particles().subspan(1)) {
    EXPECT_EQ(particle.color, kBlack);
    born.Include(particle.origin);
  }
  // The box spans -2 to 0 in height, and the births must come within 0.3 of both ends.
  EXPECT_THAT(born.min, IsNear(Vec3(5, -1.85f, 0), 0.15f));
  EXPECT_THAT(born.max, IsNear(Vec3(5, -0.15f, 0), 0.15f));

  effect.Owner().SetPosition(kForward);
  EXPECT_THAT(FirstPosition(effect), IsNear(kZero));
  effect.worldSpace = false;
  EXPECT_THAT(FirstPosition(effect), IsNear(kForward));
}

TEST_F(ParticlesTest, QuadsFaceTheCameraAndFollowTheirCurves) {
  Camera& camera = CreateObject("Camera").Add<Camera>();
  camera.Owner().SetEuler({0, 90, 0});
  ParticleSystem& effect = Make(R"("bursts": [{"count": 1}], "playOnEnable": true, "size": 2,
      "sizeOverLife": [[0, 0], [1, 1]], "colorOverLife": [{"at": 0}, {"at": 1, "color": "#FFFFFF00"}])");
  host->Run(0.25f);
  const Geometry geometry = effect.GeometryFor(camera);
  // A quarter through its life the quad is 2 * 0.25 = 0.5 wide, so it reaches 0.25 each way. It
  // has no depth along x, where the camera looks.
  EXPECT_THAT(geometry.WorldBounds().Extents(), IsNear(Vec3(0, 0.25f, 0.25f)));
  EXPECT_NEAR(geometry.mesh->Data().colors.front().a, 0.75f, 1e-3);
}

TEST_F(ParticlesTest, HaloFramesTheEmitterEvenlyAsTheCameraSeesIt) {
  CreateObject("Camera").Add<Camera>().Owner().SetEuler({0, 90, 0});
  ParticleSystem& effect =
      Make(R"("bursts": [{"count": 21}], "shape": "Halo", "shapeScale": [2, 2, 1], "hollow": 1)");
  effect.Owner().SetEuler({20, 200, 0});
  effect.Play();
  host->Step();

  Vec3 sum = kZero;
  for (const Particle& particle : effect.Particles()) {
    EXPECT_NEAR(glm::distance(particle.origin, kRight * -0.5f), 1, 1e-3);
    sum += particle.origin;
  }
  // Random places on the ring would leave the mean of 21 points much further from the centre than
  // 0.02, so this asks for even spacing.
  EXPECT_THAT(sum / 21.0f, IsNear(kRight * -0.5f, 0.02f));
}

TEST_F(ParticlesTest, EffectsPlayWholeAndEndWithoutAllocatingOrTouchingTheGamesRandomNumbers) {
  Camera& camera = CreateObject("Camera").Add<Camera>();
  for (const char* name : {"sparkle_burst", "hearts", "confetti", "hair_switch"}) {
    auto& effect = Instantiate(LoadTemplate<ParticleSystem>(fmt::format("templates/fx/{}.json", name)));
    const std::vector<Ref<ParticleSystem>> parts = effect.Owner().GetAllInChildren<ParticleSystem>();
    // Sprites are fetched before the count starts, so that loading them is not taken for an
    // allocation of the effect.
    for (const auto& part : parts) part->sprite.Get();
    host->Step(2);

    const size_t before = AllocationCount();
    effect.Play();
    host->Run(0.3f);
    for (const auto& part : parts) EXPECT_NE(part->GeometryFor(camera).mesh, nullptr) << name;
    host->Run(5);
    for (const auto& part : parts) EXPECT_EQ(part->GeometryFor(camera).mesh, nullptr) << name;
    EXPECT_EQ(AllocationCount(), before) << name;
  }
  // The first draw still equals the first of a fresh stream with the same seed, so the effects
  // drew nothing from the shared one.
  EXPECT_EQ(Random::Range(0, 1 << 30), RandomStream(seed).Range(0, 1 << 30));
}

}  // namespace
}  // namespace tresses
