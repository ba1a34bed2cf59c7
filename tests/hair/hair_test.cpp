/*
 * Follows the three styles of a customer's hair, initial, lifted and final, through a visit,
 * together with the hands and the bun that tie it up. Most tests read the result from the
 * materials: Shown gives how far each style is revealed, and Sway how strongly the initial one
 * moves. The hair service owns the current hair and the tying service announces each change. Other
 * tests work on a style view or a config directly, with the engine started but no visit.
 */
#include "hair/model/i_hair_service.hpp"
#include "hair/tying/hair_tying_views.hpp"
#include "hair/tying/i_hair_tying_service.hpp"
#include "platform/audit.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

class HairTest : public VisitTest {
 protected:
  static IHairService& Service() { return Resolve<IHairService>(); }
  static IHairTyingService& Tying() { return Resolve<IHairTyingService>(); }
  static HairView& Hair() { return *Service().Hair(); }
  static Material& MaterialOf(EHairType type) { return *Hair().GetHairRenderers(type)[0]->SharedMaterial(); }
  static Animator& Hands() { return Scenes::FindAll<HairTyingHands>().at(0)->Owner().Require<Animator>(); }
  static float Sway() { return MaterialOf(EHairType::Initial).GetFloat("_AnimateHair"); }

  /// How much shows of the initial, the lifted and the final style.
  static Vec3 Shown() {
    const auto of = [](EHairType type) {
      // A hidden style counts as 0 whatever amount its material still holds from before.
      return Hair().GetHairView(type).Owner().IsActive() ? MaterialOf(type).GetFloat(kRevealProperty) : 0;
    };
    return {of(EHairType::Initial), of(EHairType::Lifted), of(EHairType::Final)};
  }
};

TEST_F(HairTest, IsTiedUpBeforeTheGameBeginsAndLetDownBeforeSheGetsUp) {
  LaunchVisit();
  // The second round follows a restart, which must bring back the untied hair and let the whole
  // show run again.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_EQ(Shown(), Vec3(1, 0, 0));
    SecondsUntil(Tying().OnHairTyingPlayed);
    SecondsUntil([] { return Shown().y > 0.4f; });
    // One style fades out by as much as the other fades in, for example 0.6 and 0.4, so there is
    // neither a gap nor a double head of hair.
    EXPECT_FLOAT_EQ(Shown().x + Shown().y, 1);
    EXPECT_TRUE(Hands().IsInState("Hold"));

    RunToState();
    EXPECT_EQ(Shown(), Vec3(0, 1, 0));
    EXPECT_TRUE(Hands().IsInState("Tie"));
    EXPECT_THAT(Hair().Owner().GetInChildren<HairTyingBunView>()->Owner().LocalScale(), IsNear(kOne));

    States().WinCurrentState();
    SecondsUntil(Customers().OnCustomerEndReaction);
    EXPECT_EQ(Shown(), Vec3(0, 0, 1));
    EXPECT_TRUE(Hands().IsInState("Hide"));
    Stages().RestartPreviousStage();
  }
}

TEST_F(HairTest, AStyleWithoutAShowSwitchesInOneStepAndEachSwitchHappensOnce) {
  Patch("configs/hair/styles/lifted_bun.json", R"({"revealShow": false})");
  PatchStage(0, R"({"states": ["HairExtensionPath", "KTipExtension", "HairCutting"]})");
  LaunchVisit();
  int changes = 0, shows = 0;
  Tying().OnHairStateChanged.Add(&listener, [&] { ++changes; });
  Tying().OnHairTyingPlayed.Add(&listener, [&] { ++shows; });
  // Stops at the first frame in which the initial style is no longer full. Without the show the
  // lifted one must be complete by then, with no frame in between.
  SecondsUntil([] { return Shown().x < 1; });
  EXPECT_EQ(Shown(), Vec3(0, 1, 0));
  EXPECT_TRUE(Hands().IsInState("Hidden"));
  FinishStage();
  // One change ties the hair up and one lets it down, however many states are played between them.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(shows, 1);
}

TEST_F(HairTest, ACopyAndAColourChangeLeaveTheOtherHairAndTheSharedMaterialAlone) {
  LaunchVisit();
  FinishStage();
  const Ref hair(Hair());
  // Added after the real hair has been announced, so only the copy could set it off.
  Service().OnHairSpawned.Add(&listener, [] { ADD_FAILURE() << "the copy was announced"; });
  CustomerView& copy = Customers().SpawnCustomerCopy();
  Service().SpawnHairCopyForCustomer(copy);
  host->Run(1);
  EXPECT_EQ(Service().Hair(), hair);
  // The hair in play still shows its final style while the copy, checked next, shows its initial
  // one; neither follows the other.
  EXPECT_EQ(Shown(), Vec3(0, 0, 1));
  EXPECT_TRUE(copy.Owner().GetInChildren<HairView>()->GetHairView(EHairType::Initial).Owner().IsActive());

  const HairColorConfig& dye = *Resolve<HairConfig>().hairColors.back();
  const Color before = MaterialOf(EHairType::Initial).GetColor(kColorProperty);
  Service().ChangeHairColor(dye);
  host->Step();
  EXPECT_EQ(MaterialOf(EHairType::Final).GetColor(kColorProperty), dye.material->GetColor(kColorProperty));
  EXPECT_EQ(MaterialOf(EHairType::Initial).GetColor(kColorProperty), before);
  // Properties set for one head belong in that hair's own material. Had they been written to the
  // dye itself, every head that uses it would share them.
  EXPECT_EQ(dye.material->Find("_CenterPos"), nullptr);
}

TEST_F(HairTest, AStyleTakesTheColourInItsFirstSlotOrInAllAndHidesWhenBarelyRevealed) {
  StartEngine();
  const auto color = LoadAsset<Material>("materials/hair/honey.json");
  for (const bool onlyFirst : {true, false}) {
    SceneObject& style =
        Spawn(R"({"components": {"HairBaseView": {"transformCached": ".", "gameObjectCached": "."},
        "SpriteRenderer": {"materials": ["materials/sprite.json", "materials/sprite.json"]}}})");
    auto& view = style.Require<HairBaseView>();
    view.Reset();
    view.Initialize(color, onlyFirst);
    EXPECT_EQ(style.Require<Renderer>().SharedMaterial(0), color);
    // The second slot takes the colour only when all slots are asked for; otherwise it keeps the
    // sprite material.
    EXPECT_EQ(style.Require<Renderer>().SharedMaterial(1) == color, !onlyFirst);
    // An amount of 0.05 still counts as hidden and switches the whole object off; 0.06 has to
    // switch it back on.
    view.SetRevealAmount(0.05f);
    EXPECT_FALSE(style.IsActive());
    view.SetRevealAmount(0.06f);
    EXPECT_TRUE(style.IsActive());
  }
}

TEST_F(HairTest, AStyleIsFoundByTypeAndIdAndOneWithoutATypeNeverIs) {
  StartEngine();
  const auto style = [](EHairType type) {
    auto base = Asset<HairBaseConfig>::Create();
    base->id = "Bob";
    base->type = type;
    return base;
  };
  HairConfig config;
  config._hairBases = {style(EHairType::None), style(EHairType::Final)};
  // The lookups are built from the list, so it must be filled before this call.
  config.Initialize();
  EXPECT_EQ(config.GetHairBase(EHairType::Final, "Bob"), config._hairBases[1]);
  // The two kinds of miss differ: asking for None gives null, while an unknown id of a real type
  // throws.
  EXPECT_EQ(config.GetHairBase(EHairType::None, "Bob"), nullptr);
  EXPECT_ANY_THROW(config.GetHairBase(EHairType::Initial, "Bob"));
  EXPECT_EQ(config.GetHairBase(*config._hairBases[1]), config._hairBases[0])
      << "the first listed, of any type";

  // Two of one type may not share an id; the audit says so before anything is played.
  Patch("configs/hair/styles/nettle_tousled.json", R"({"id": "Thyme_Plain"})");
  // Starts the engine anew so that the audit sees the patched style.
  StartEngine();
  EXPECT_THAT(ContentAudit::Run(),
              testing::Contains(testing::HasSubstr(R"("Initial Thyme_Plain" stands twice)")));
}

TEST_F(HairTest, SwaysWithMotionAndPushesButOnlyWhileItsWindowIsOpen) {
  SaveStageId(1);
  LaunchVisit();
  host->Run(1.5f);
  EXPECT_GT(Sway(), 0.3f);
  host->Run(5);
  // By now she has stood for a while, and the window for swaying has closed. Sending her off on
  // another path does not open it again, so the hair hangs still.
  Customers().SetCustomersPath("DeskToDespawn");
  host->Run(3);
  EXPECT_LT(Sway(), 0.01f);

  // A push of strength 0.75 that lasts 1 second and begins after 2. It is still at full strength
  // at 2.9 s and fading at 3.9 s.
  Hair().PushPhysics(0.75f, 1, 2);
  EXPECT_THAT(SecondsUntil([] { return Sway() > 0.01f; }), TakesSeconds(2));
  host->Run(0.9f);
  EXPECT_FLOAT_EQ(Sway(), 0.75f);
  host->Run(1);
  EXPECT_LT(Sway(), 0.6f);
}

}  // namespace
}  // namespace tresses
