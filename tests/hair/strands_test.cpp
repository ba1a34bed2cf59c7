/*
 * Plays short visits to check how the strands service dresses, tracks, reveals and deletes
 * strands. Play patches the first stage's states, launches the visit and runs on until a state
 * begins, which has to come before a strand is spawned. Materials are read through each strand's
 * renderer, as the reveal and colour overrides live there and not on the hair's material.
 */
#include "hair/model/i_hair_service.hpp"
#include "hair/strands/i_strands_service.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

using testing::ElementsAre;

class StrandsTest : public VisitTest {
 protected:
  void Play(std::string_view states) {
    PatchStage(0, fmt::format(R"({{"states": {}, "customerRequest": null}})", states));
    LaunchVisit();
    RunToState();
  }

  static IStrandsService& Strands() { return Resolve<IStrandsService>(); }
  static const Material& HairMaterial() { return *Resolve<IHairService>().HairColorConfig()->material; }
  static Material& MaterialOf(Ref<StrandView> strand) { return *strand->meshRenderer->SharedMaterial(); }
  static float Shown(Ref<StrandView> strand) { return MaterialOf(strand).GetFloat(kRevealProperty); }

  // The three flags ask for the hair's whole material, for its colour alone, and for the service
  // to handle the strand, meaning that it is listed, wiped in and out, and deleted. SpawnAt sets
  // the first and the last. A new strand starts at (0, -10, 0), so the position must follow.
  static Ref<StrandView> SpawnAt(Vec3 position, int priority = 0) {
    StrandView& strand = Strands().SpawnStrand("Rose_Middle", true, false, true);
    strand.Owner().SetPosition(position);
    strand.priority = priority;
    return strand;
  }
};

TEST_F(StrandsTest, AStrandTakesTheHairsMaterialOrOnlyItsColour) {
  // A material unlike the hair's lets the test tell a full match from a mere tint.
  Patch("configs/strands/rose_middle.json", R"({"material": "materials/hair/emerald.json"})");
  Play(R"(["HairExtensionPath"])");
  const Color green = Strands().GetStrandConfig("Rose_Middle")->material->GetColor("_ColorSpecular");

  StrandView& matching = Strands().SpawnStrand("Rose_Middle", true, false, false);
  EXPECT_EQ(matching.Owner().Parent(), &Resolve<IHairService>().Hair()->Owner());
  EXPECT_THAT(matching.Owner().Position(), IsNear(Vec3(0, -10, 0)));
  EXPECT_EQ(MaterialOf(matching).GetColor("_ColorSpecular"), HairMaterial().GetColor("_ColorSpecular"));
  EXPECT_FALSE(HairMaterial().Find(kRevealProperty)) << "the wipe is the strand's alone";

  StrandView& tinted = Strands().SpawnStrand("Rose_Middle", false, true, false);
  EXPECT_EQ(MaterialOf(tinted).GetColor("_ColorSpecular"), green);
  // The left colour leaves kColorProperty alone; the right one replaces it.
  tinted.OverrideLeftColor(green);
  EXPECT_EQ(MaterialOf(tinted).GetColor(kColorProperty), HairMaterial().GetColor(kColorProperty));
  tinted.OverrideRightColor(green);
  EXPECT_EQ(MaterialOf(tinted).GetColor(kColorProperty), green);
  EXPECT_ANY_THROW(Strands().SpawnStrand("Unknown", true, false, false));
}

TEST_F(StrandsTest, HandledStrandsAreWipedInAnnouncedAndWipedOutAfterTheirState) {
  Play(R"(["HairExtensionPath"])");
  StrandList spawned, announced;
  Strands().OnStrandSpawned.Add(&listener, [&](StrandView& strand) { spawned.emplace_back(strand); });
  Strands().OnStrandsForPhaseDefined.Add(&listener, [&](const StrandList& strands) { announced = strands; });

  // The loose strand is not handled, so it must stay fully shown and appear in none of the three
  // lists below.
  const Ref<StrandView> handled = SpawnAt(kUp), loose = Strands().SpawnStrand("Rose_Low", true, false, false);
  EXPECT_EQ(Shown(handled), 0);
  EXPECT_THAT(SecondsUntil([&] { return Shown(handled) == 1; }), TakesSeconds(1 / 3.0f));
  EXPECT_EQ(MaterialOf(handled).GetFloat("_SwitchDir"), 1);

  States().WinCurrentState();
  // The strand stays whole for a while after the win; the wait ends at the first drop below 1, not
  // at the end of the wipe.
  EXPECT_THAT(SecondsUntil([&] { return Shown(handled) < 1; }), TakesSeconds(1.26f));
  EXPECT_EQ(MaterialOf(handled).GetFloat("_SwitchDir"), 0);
  EXPECT_EQ(Shown(loose), 1);
  for (const StrandList& list : {spawned, announced, Strands().SpawnedStrands()})
    EXPECT_THAT(list, ElementsAre(handled));
  // The stage had a single state, and it has just been won.
  EXPECT_ANY_THROW(SpawnAt(kUp)) << "no state is being played";
}

TEST_F(StrandsTest, EachStrandIsDeletedOnceWhenItsStateOrTheNextStageComes) {
  Play(R"(["HairExtensionPath", "HairCutting"])");
  StrandList deleted;
  Strands().OnStrandDeleted.Add(&listener, [&](Ref<StrandView> strand) { deleted.push_back(strand); });
  const Ref<StrandView> early = SpawnAt(kUp), late = SpawnAt(kUp);
  // This strand goes as soon as HairCutting begins; the other one waits for the next stage.
  early->deleteOnStateStart = EGameplayState::HairCutting;

  States().WinCurrentState();
  RunToState();
  EXPECT_FALSE(early);
  EXPECT_THAT(Strands().SpawnedStrands(), ElementsAre(late));

  SpawnAt(kUp);  // the config does not list this state, so it goes with the hair
  FinishStage();
  Stages().SpawnCurrentStage();
  // The strand spawned during HairCutting is missing here: it vanishes with the hair and is not
  // reported as deleted.
  EXPECT_THAT(deleted, ElementsAre(early, late));
  EXPECT_TRUE(Strands().SpawnedStrands().empty());
}

TEST_F(StrandsTest, OfStrandsInOnePlaceTheHighestPriorityStays) {
  Play(R"(["HairExtensionPath"])");
  // Braces evaluate their elements from left to right, so the list matches the order of spawning.
  // Equal priorities both stay, 0.02 counts as another place, and at kUp the strand with -1 stays
  // beside the one with 0.
  const StrandList survivors{SpawnAt(kZero, 2), SpawnAt(kZero, 2), SpawnAt(kUp * 0.02f, 1), SpawnAt(kUp, 0),
                             SpawnAt(kUp, -1)};
  // At 0.009 from the origin this is still the same place, so priority 1 loses to 2, as does the 0
  // after it.
  SpawnAt(kRight * 0.009f, 1);
  SpawnAt(kZero, 0);
  Strands().RemoveDuplicateStrands();
  EXPECT_EQ(Strands().SpawnedStrands(), survivors);
}

TEST_F(StrandsTest, AStylesFinalLookStrandCopiesTheNearestKTipThatIsLeft) {
  Patch("templates/hair/styles/lifted_bun.json", R"({
      "components": {"HairBaseView": {"strands": ["Plain", "Look"]}},
      "children": [{"name": "Plain", "template": "templates/strands/rose_low.json"},
                   {"name": "Look", "template": "templates/strands/rose_low.json",
                    "components": {"FinalLookStrandView": {"strandView": "."}}}]})");
  Play(R"(["KTipExtension"])");
  const StrandList& own = Resolve<IHairService>().Hair()->GetHairStrands(EHairType::Lifted);
  EXPECT_EQ(MaterialOf(own[0]).GetColor(kColorProperty), HairMaterial().GetColor(kColorProperty));

  const Vec3 place = own[1]->Owner().Position();
  const Color red{1, 0, 0, 1};
  // Three candidates stand 1, 0.1 and 0 away. The closest is deleted before the look is applied,
  // so the red one at 0.1 must be chosen.
  SpawnAt(place + kUp);
  SpawnAt(place + kUp * 0.1f)->OverrideBaseColor(red);
  Strands().DeleteStrand(SpawnAt(place));
  // The frame in between lets the deletion take effect before the search.
  host->Step();
  Strands().ApplyLookToFinalStrands();
  EXPECT_EQ(MaterialOf(own[1]).GetColor(kColorProperty), red);
  // The override touched the base colour alone, so this property still has the hair's colour.
  EXPECT_EQ(MaterialOf(own[1]).GetColor("_ColrorBot"), HairMaterial().GetColor(kColorProperty));
}

TEST_F(StrandsTest, EveryListedStrandHangsDownAndAwayFromTheHead) {
  Play(R"(["HairExtensionPath"])");
  // An empty list would let the loop pass without checking a single strand.
  ASSERT_FALSE(Resolve<StrandsConfig>().strands.empty());
  for (const Asset<StrandConfig>& config : Resolve<StrandsConfig>().strands) {
    const StrandView& strand = Strands().SpawnStrand(*config, true, false, false);
    const Bounds bounds = strand.meshRenderer->mesh->LocalBounds();
    EXPECT_LT(bounds.min.y, -0.1f) << config->id;
    // Neither the top nor the front may pass 0.02, so the mesh hangs below its root and extends
    // towards negative z.
    EXPECT_LT(std::max(bounds.max.y, bounds.max.z), 0.02f) << config->id;
    EXPECT_EQ(strand.tipTransform, strand.pathController->anchorPoints.back()) << config->id;
  }
}

}  // namespace
}  // namespace tresses
