/*
 * Plays a stage in which a bangs style is chosen for a customer and its strands are drawn out by
 * dragging rollers, then checks the screen, the services and the saved store. The fixture cuts the
 * game down to one stage; a test launches it, taps the button of a style and drags with simulated
 * touches. Time passes as the host runs frames, so a check depends on the seconds run before it.
 * What one launch saves is still there in the next launch of the same test. Two tests need no
 * running stage: one sorts style ids and the other audits edited content.
 */
#include "flow/customers/i_customers_service.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/styling/coloring/i_coloring_services.hpp"
#include "minigames/styling/coloring/window/coloring_buttons.hpp"
#include "minigames/styling/wig_master/pulling/follow_path.hpp"
#include "minigames/styling/wig_master/pulling/follow_path_group.hpp"
#include "minigames/styling/wig_master/wig_master_config.hpp"
#include "minigames/styling/wig_master/window/wig_master_buttons.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audit.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/scroll_area.hpp"
#include "platform/ui/ui.hpp"
#include "support/allocation_counter.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kBangsStage = "configs/stages/bangs_blunt.json";
// The first is free and is the answer the customer's request takes as right. The second counts as
// wrong, and gives two groups with a roller each.
constexpr auto kRequested = "Bangs_Middle_Blunt", kTwoRollers = "Bangs_Middle_Curtain";
// Both start locked. With 100 gold the first can be bought and the second cannot.
constexpr auto kCosts100 = "Bangs_Middle_Wispy", kCosts250 = "Bangs_Middle_Swept";
// The length a group shows before it is pulled, and the floor it returns to when pushed back up.
// Fully drawn is 1, so a pull has 0.36 to add.
constexpr float kShortest = 0.64f;

class WigMasterTest : public ScreensTest {
 protected:
  WigMasterTest() { Patch("configs/stages.json", fmt::format(R"({{"stages": ["{}"]}})", kBangsStage)); }

  // Waits for the next state to start, so it must be called before that happens. The extra second
  // gives the screen time to settle before a button is tapped.
  void RunToChoice() {
    SecondsUntil(States().OnStateStarted);
    host->Run(1);
  }
  void Launch() {
    LaunchGame();
    RunToChoice();
  }
  void TapOn(const SceneObject& button) { host->Tap(ScreenBoundsOf(button).Center()); }
  /// Runs until the camera has come to rest.
  void Choose(std::string_view id) {
    TapOn(Style(id).Owner());
    host->Run(2);
  }
  /// Down for positive pixels.
  void Pull(const FollowPathGroup& group, float pixels, float seconds) {
    // Screen y grows upwards, so subtracting moves the finger down. The start is read anew for
    // each pull, because the roller moves along with the hair.
    host->Drag(RollerOf(group), RollerOf(group) - Vec2(0, pixels), seconds);
  }

  static IWigMasterService& Game() { return Resolve<IWigMasterService>(); }
  static int Gold() { return Resolve<IGoldService>().GoldAmount(); }
  static int Stars() { return Resolve<IStarsService>().AmountCollectedOnStage(); }
  static SceneObject& Hair() { return Resolve<IHairService>().Hair()->Owner(); }
  // Looks the groups up on each call, so a test that launches again or chooses another style gets
  // the present hair and no stale reference. An index without a group throws.
  static FollowPathGroup& Group(size_t index = 0) {
    return *Hair().GetAllInChildren<FollowPathGroup>().at(index);
  }
  static Vec2 RollerOf(const FollowPathGroup& group) {
    return Vec2(Camera::Main()->WorldToScreenPoint(group.pullNode->Position()));
  }
  static bool Blinks(const FollowPathGroup& group) {
    return group.pullNode->GetInChildren<MeshRenderer>()->SharedMaterial()->GetFloat("_ShouldBlink") == 1;
  }
  static auto Styles() { return Shown("Bangs").GetAllInChildren<WigMasterStyleSelectionButton>(); }
  static WigMasterStyleSelectionButton& Style(std::string_view id) {
    for (const auto& button : Styles()) {
      if (button->bangStyleId == id) return *button;
    }
    // Reached when no button matched. Fail has to leave by throwing, as there is no button to
    // return a reference to.
    Fail("there is no button for \"{}\"", id);
  }
};

TEST(WigMasterPartitionTest, FollowsTheIdOfTheFinalStyle) {
  // The word must match in case, so "side_slick" falls back to Middle, as does an id with no such
  // word. Where both words occur Slick wins over Side, as "Side_Slick" shows.
  const std::pair<const char*, EPartition> cases[] = {{"Oregano_Long", EPartition::Middle},
                                                      {"side_slick", EPartition::Middle},
                                                      {"Rose_Side_Waves", EPartition::Side},
                                                      {"Side_Slick", EPartition::Slick}};
  for (const auto& [id, partition] : cases) {
    HairBaseConfig style;
    style.id = id;
    EXPECT_EQ(PartitionOf(style), partition) << id;
  }
}

TEST_F(WigMasterTest, OnlyAWrongAnswerToARequestForBangsCostsAStar) {
  // State prompted by the request, style chosen, verdicts heard, stars left. The last case gives
  // the answer that was wrong in the second, but to a request that asks for no bangs: there is no
  // verdict and all three stars stay.
  const std::tuple<const char*, const char*, const char*, int> cases[] = {
      {"WigMaster", kRequested, "right", 3},
      {"WigMaster", kTwoRollers, "wrong", 2},
      {"None", kTwoRollers, "", 3}};
  for (const auto& [state, choice, expected, stars] : cases) {
    Patch("configs/requests/bangs_blunt.json", fmt::format(R"({{"promptState": "{}"}})", state));
    Launch();
    // Verdicts are appended, so one raised twice would read "rightright" and fail. The handlers
    // hold this string by reference; it is declared before their owner and therefore outlives it.
    std::string verdicts;
    const Object owner;
    Resolve<ICustomerRequestsService>().OnSuccess.Add(&owner, [&] { verdicts += "right"; });
    Resolve<ICustomerRequestsService>().OnFailure.Add(&owner, [&] { verdicts += "wrong"; });
    Choose(choice);
    EXPECT_EQ(verdicts, expected);
    EXPECT_EQ(Stars(), stars) << state << choice;
  }
}

TEST_F(WigMasterTest, TheStylesAreShownOnTheCustomerInHerColour) {
  Launch();
  std::vector<std::string> icons;
  for (const auto& button : Styles()) icons.emplace_back(button->_iconCached->picture.Path());
  EXPECT_THAT(icons, ElementsAre("pictures/looks/yuna/cherry/middle_blunt_icon.png",
                                 "pictures/looks/yuna/cherry/middle_curtain_icon.png",
                                 "pictures/looks/yuna/cherry/middle_wispy_icon.png",
                                 "pictures/looks/yuna/cherry/middle_swept_icon.png"));
}

TEST_F(WigMasterTest, AStyleIsBoughtOnceWithEnoughGoldAndStaysBoughtAfterARestart) {
  Patch("configs/gold.json", R"({"startingGold": 100})");
  Launch();
  EXPECT_FALSE(Style(kRequested)._locked->IsActive());
  EXPECT_EQ(Style(kCosts250).txt_cost->text, "250");
  EXPECT_TRUE(Style(kCosts250)._noCash->IsActive());
  EXPECT_FALSE(Style(kCosts100)._noCash->IsActive());

  // Tapping a style that costs more than the player has must change nothing: the gold stays at
  // 100, the style stays locked and no hair is ready to be pulled.
  Choose(kCosts250);
  EXPECT_EQ(Gold(), 100);
  EXPECT_TRUE(Style(kCosts250).isLocked);
  EXPECT_FALSE(Game().IsReadyForMove());

  Choose(kCosts100);
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(Game().IsReadyForMove());

  // The second launch reads the saved state. Gold must still be 0 and not the starting 100 again,
  // and of the two locked styles the bought one alone is open.
  Launch();
  EXPECT_EQ(Gold(), 0);
  EXPECT_FALSE(Style(kCosts100).isLocked);
  EXPECT_TRUE(Style(kCosts250).isLocked);
  // The free style was never bought, so nothing may be saved under its id.
  EXPECT_FALSE(Store::HasKey(kRequested));
}

TEST_F(WigMasterTest, APurchaseThatAnswersOnceItsButtonIsGoneTouchesNothing) {
  /// Answers a purchase when the test says so, as a shop that waits for a payment would.
  struct LateShop final : IWigMasterService {
    void FinishLevel() override {}
    void RemoveFTUE() override {}
    void SelectBangStyle(std::string) override {}
    void StyleSelectionDone() override {}
    int TotalNodesAmount() const override { return 0; }
    bool IsReadyForMove() const override { return false; }
    const std::vector<Ref<Renderer>>& strandRenderers() const override { return Game().strandRenderers(); }
    const std::vector<Ref<StrandView>>& strandViews() const override { return Game().strandViews(); }
    const WigMasterConfig& GetCurrentConfig() const override { return Game().GetCurrentConfig(); }
    int GetUnlockCost(std::string_view) const override { return 0; }
    const UnlockedItemIds& UnlockedBangs() const override { return Game().UnlockedBangs(); }
    // Copies the callback, since the reference it comes by need not last beyond the call. No
    // answer is given here; the test calls it later.
    void UnlockBangs(const std::string&, const std::function<void(bool)>& callback) override {
      answer = callback;
    }
    std::function<void(bool)> answer;
  };
  Launch();
  LateShop shop;
  WigMasterStyleSelectionButton& button = Style(kCosts100);
  // Replaces the services the button got at launch, so that its request goes to the late shop.
  button.Construct(shop, Resolve<IGoldService>());
  button.UnlockBangs();
  // From here on the reference to the button must not be used. The answer comes a frame later,
  // when a callback that still reached for the button would touch a destroyed object.
  Destroy(button.Owner());
  host->Step();
  EXPECT_NO_THROW(shop.answer(true));
}

TEST_F(WigMasterTest, AChoiceClosesThePanelAndHintsLastUntilTheyAreFollowed) {
  Launch();
  EXPECT_TRUE(Shown("Bangs/Styles/Hint").IsActive());
  // A bare tap, because Choose would run two seconds of its own and spoil the measured three.
  TapOn(Style(kRequested).Owner());
  EXPECT_THAT(SecondsUntil([] { return Shown("Bangs/Pass").IsActive(); }), TakesSeconds(3));
  EXPECT_FALSE(Shown("Bangs/Styles").IsActive());
  EXPECT_NE(Hair().Find("PullHint"), nullptr);
  // Ten pixels in a tenth of a second are enough: the hint goes at the first pull, long before the
  // hair is fully drawn.
  Pull(Group(), 10, 0.1f);
  EXPECT_EQ(Hair().Find("PullHint"), nullptr);
  EXPECT_EQ(Store::GetInt("firstBangSelected"), 1);

  Launch();
  EXPECT_FALSE(Shown("Bangs/Styles/Hint").IsActive());
}

TEST_F(WigMasterTest, ARollerDrawsItsOwnGroupOutAndBackAtAnyFrameRate) {
  // Twenty frames a second make steps six times as long as 120 do, so a length added per frame
  // instead of per second would fail one of the two passes.
  for (const float fps : {20, 120}) {
    Launch();
    host->frameSeconds = 1 / fps;
    Choose(kTwoRollers);
    host->Drag({270, 200}, {270, 100}, 0.5f);
    EXPECT_FLOAT_EQ(Group().ShownLength(), kShortest) << "a touch beside the rollers";

    const float top = RollerOf(Group()).y;
    Pull(Group(), 50, 0.4f);
    // Length grows by 0.4 for each second of pulling, so 0.4 seconds give 0.64 + 0.16 = 0.80. At
    // 20 frames a second one frame adds 0.02, and the tolerance allows about half of that.
    EXPECT_NEAR(Group().ShownLength(), kShortest + 0.4f * 0.4f, 0.011f);
    EXPECT_LT(RollerOf(Group()).y, top - 10);
    EXPECT_TRUE(Blinks(Group()));

    // Another second would add 0.4 to 0.80, but the length stops at 1. The blinking ends there,
    // while the second group, which nobody touched, still blinks at its shortest.
    Pull(Group(), 50, 1);
    EXPECT_NEAR(Group().ShownLength(), 1, 1e-4f);
    EXPECT_FALSE(Blinks(Group()));
    EXPECT_FLOAT_EQ(Group(1).ShownLength(), kShortest);
    EXPECT_TRUE(Blinks(Group(1)));

    host->Run(1);
    // A drag of no pixels holds the finger still on the roller. If holding counted as pulling,
    // half a second would bring the length from 0.99 back to 1.
    Pull(Group(), 0, 0.5f);
    EXPECT_NEAR(Group().ShownLength(), 0.99f, 0.001f)
        << "it gives a little back, and a still finger adds none";
    Pull(Group(), -50, 1.5f);
    EXPECT_FLOAT_EQ(Group().ShownLength(), kShortest);
    EXPECT_TRUE(Blinks(Group()));
  }
}

TEST_F(WigMasterTest, HerEyesFollowTheRollerThatIsPulledAndThenWanderAgain) {
  Launch();
  Choose(kTwoRollers);
  Animator& eyes = *Resolve<ICustomersService>().CurrentCustomer()->animatorCached;
  // Reads the animator's values at each call, so one lambda serves for the gaze during the pulls
  // and after them.
  const auto gaze = [&] { return Vec2(eyes.GetFloat("EyeLeftRight"), eyes.GetFloat("EyeTopBotom")); };
  const float middle =
      Vec2(Camera::Main()->WorldToScreenPoint(
               Resolve<ICustomersService>().CurrentCustomer()->eyesCenterTransform->Position()))
          .x;
  // Going back to the first roller shows that the eyes turn both ways and do not stay with the
  // last one.
  for (const size_t index : {0u, 1u, 0u}) {
    const FollowPathGroup& group = Group(index);
    Pull(group, 30, 0.4f);
    // She faces the camera: a roller on the right of the screen is on her left.
    const float side = RollerOf(group).x > middle ? 1 : -1;
    EXPECT_GT(gaze().x * side, 0.3f) << "roller " << index;
    EXPECT_GT(gaze().y, 0.3f) << "the rollers sit above her eyes";
    EXPECT_FALSE(eyes.GetBool("EyeRandom"));
  }
  // With no pull for three seconds the gaze must come back to within about 0.32 of the centre, the
  // root of 0.1, and the random wandering is switched on again.
  host->Run(3);
  EXPECT_LT(SqrLength(gaze()), 0.1f);
  EXPECT_TRUE(eyes.GetBool("EyeRandom"));
}

TEST_F(WigMasterTest, PullingOverALengthThatWasDrawnBeforeAllocatesNothing) {
  Launch();
  Choose(kRequested);
  // Draws the hair fully out first: 1.2 seconds at 0.4 a second add up to 0.48, more than the 0.36
  // needed. Whatever this first pass allocates is not counted.
  Pull(Group(), 50, 1.2f);
  const Vec2 roller = RollerOf(Group());
  host->Press(roller);
  host->MoveTo(roller + Vec2(0, 1));
  // Counted after the press and the first move, so the cost of starting a drag is left out. The
  // loop holds nothing but moves, because the roller's place was read earlier.
  const size_t before = AllocationCount();
  for (int step = 2; step < 30; ++step) host->MoveTo(roller + Vec2(0, step));
  EXPECT_EQ(AllocationCount() - before, 0u);
  // Proves that the moves really pushed the hair back; a drag that missed the roller would
  // allocate nothing either.
  EXPECT_LT(Group().ShownLength(), 0.9f);
}

TEST_F(WigMasterTest, TheBangsOutliveTheGameButNotTheirRollerAndAreForgottenWithTheStage) {
  Launch();
  Choose(kRequested);
  Pull(Group(), 50, 1.2f);
  Tap("Bangs/Pass");
  EXPECT_EQ(States().CurrentState(), EGameplayState::None);
  EXPECT_FALSE(Group().pullNode->IsActive());
  EXPECT_EQ(Game().strandViews().size(), 11u);
  // The roller is hidden, so a push at its old place must do nothing. The limit is 0.98 and not 1
  // because a released group gives back about 0.01.
  Pull(Group(), -50, 0.3f);
  EXPECT_GT(Group().ShownLength(), 0.98f);

  SecondsUntil(Stages().OnStageFinished);
  EXPECT_TRUE(Game().strandViews().empty());
}

TEST_F(WigMasterTest, AStageThatStartsOverLeavesNothingOfTheLastTry) {
  Launch();
  // Starts over before anything is chosen. Four buttons and not eight show that the first panel's
  // styles are gone.
  Stages().SpawnCurrentStage();
  RunToChoice();
  EXPECT_EQ(Styles().size(), 4u);

  // No time is run after the tap, so the stage starts over while the choice is still being carried
  // out. Neither its strands nor its pass button may turn up in the new try.
  TapOn(Style(kRequested).Owner());
  Stages().SpawnCurrentStage();
  EXPECT_TRUE(Game().strandViews().empty());
  RunToChoice();
  EXPECT_FALSE(Shown("Bangs/Pass").IsActive());
  Choose(kRequested);
  Pull(Group(), 50, 1.2f);
  EXPECT_FALSE(Blinks(Group()));
}

TEST_F(WigMasterTest, ALaterColouringDyesTheBangs) {
  Patch(kBangsStage,
        R"({"states": ["WigMaster", "HairColoring"], "hairFinal": "configs/hair/styles/clover_bob.json"})");
  // Whether the style puts its two colours side by side. If not, the bangs take the first colour
  // throughout.
  const std::pair<const char*, bool> cases[] = {{"HalfNHalf", true}, {"Ombre", false}, {"Solid", false}};
  for (const auto& [style, sideBySide] : cases) {
    Launch();
    Choose(kRequested);
    Tap("Bangs/Pass");
    SecondsUntil([] { return States().CurrentState() == EGameplayState::HairColoring; });
    host->Run(3);
    for (const auto& view : Shown("Coloring").GetAllInChildren<HairColorStyleButtonView>()) {
      if (view->hairColorStyleConfig->id == style) TapOn(view->Owner());
    }
    host->Run(1);
    // Carried from tray to tray: the first is dragged by 1.5 snaps and a second by 3, so that they
    // come to rest on different colours. With equal colours the check of the dyes could not tell
    // the sides apart.
    float swatches = 0;
    for (const auto& tray : Shown("Coloring/Colors").GetAllInChildren<ScrollArea>()) {
      const Vec2 from = ScreenBoundsOf(tray->Owner()).Center();
      host->Drag(from, from - Vec2(tray->snap * (swatches += 1.5f), 0), 1);
      host->Run(1.5f);
    }

    const auto& coloring = Resolve<IHairColoringService>();
    const Color first = coloring.FirstColor(), second = coloring.SecondColor();
    ASSERT_NE(first, second) << style;
    // Stops the test if the strands are missing, as the loop below would then pass without
    // checking any.
    ASSERT_EQ(Game().strandViews().size(), 11u);
    for (const auto& strand : Game().strandViews()) {
      const Color dye = strand->meshRenderer->SharedMaterial()->GetColor("_Color");
      // The small margin counts a tip at x = 0 as on the right, so a middle strand takes the
      // second colour.
      const bool onTheRight = strand->tipTransform->LocalPosition().x < 0.001f;  // for one who faces her
      EXPECT_EQ(dye, sideBySide && onTheRight ? second : first) << style << strand->Owner().name;
    }
  }
}

// Builds a strand by hand with round numbers: 0.25 a step, between 0.1 and 0.9. Each move of the
// finger stands for one frame.
TEST_F(WigMasterTest, ASingleStrandIsPulledByAStepForEachFrame) {
  Launch();
  SceneObject& root = Spawn(R"({"children": [{"name": "Roller"}, {"name": "Nodes"}, {
    "name": "Strand", "template": "templates/strands/strand.json",
    "components": {
      "BezierMeshGenerator": {"segmentResulotion": 20},
      "FollowPath": {"pullNode": "Roller", "spawnPointsHolder": "Nodes", "_wigMasterPathPointsConfig": {
        "pf_pathPoint": "templates/minigames/bangs/node.json", "heightRevealAmt": 0.25, "minHeight": 0.1,
        "maxHeight": 0.9, "restingWidth": 0.04, "stretchWidth": 0.02, "widthRetractionSpeed": 100}}},
    "children": [{"name": "Root"}, {"name": "Tip", "position": [0, 0, 1]}]}]})");
  auto& path = *root.GetInChildren<FollowPath>();
  const auto& ribbon = path.Owner().Require<BezierMeshGenerator>();
  const auto nodes = [&] { return root.Find("Nodes")->Children(); };
  host->Press({20, 600});
  host->MoveTo({20, 590});
  ASSERT_EQ(nodes().size(), 10u);
  EXPECT_FLOAT_EQ(ribbon.PrecentDrawn, 0.1f) << "nobody holds the roller";

  path.readyForDrag = true;
  host->MoveTo({20, 580});
  EXPECT_FLOAT_EQ(ribbon.PrecentDrawn, 0.35f);
  EXPECT_FLOAT_EQ(ribbon.width, 0.02f);
  // Three more steps from 0.35 would make 1.10, and the length stops at the maximum of 0.9.
  for (const float y : {570, 560, 550}) host->MoveTo({20, y});
  EXPECT_FLOAT_EQ(ribbon.PrecentDrawn, 0.9f);
  EXPECT_THAT(path.pullNode->Position(), IsNear(nodes()[7]->Position())) << "on the way down it trails";
  // Fifty pixels up in one move are still a single step back, so the roller is at node 5 and not
  // at the start.
  host->MoveTo({20, 600});
  EXPECT_THAT(path.pullNode->Position(), IsNear(nodes()[5]->Position()));
  host->Release();
  // With the retraction speed at 100, one frame is enough to bring the width back to rest.
  host->Step();
  EXPECT_FLOAT_EQ(ribbon.width, 0.04f);

  // Gives the node at place 2 the index 3. The result is 3 of 10 nodes, 0.3, which shows that the
  // index of the point counts and not its place among the children.
  nodes()[2]->Require<Point>().SetIndex(3);
  path.CalculatePercentageDrawn({.collider = Ref<Collider>(nodes()[2]->Add<SphereCollider>())});
  EXPECT_FLOAT_EQ(ribbon.PrecentDrawn, 0.3f);
}

TEST(WigMasterContentTest, TheAuditReportsStagesThatCannotBeWonAndIdsThatWouldShareASavedKey) {
  constexpr auto kStyle = "configs/bangs/styles/slick_swept.json";
  // File to patch, changes to it, and a part of the expected report. In the first case the one
  // style offered costs gold, so a player without any could not go on.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {kBangsStage, R"({"wigMasterStrandStyles": ["Bangs_Middle_Wispy"]})", "one of the styles must be free"},
      {kBangsStage, R"({"wigMasterStrandStyles": ["Bangs_Middle_Curtain"]})",
       "\"Bangs_Middle_Blunt\" are not offered"},
      {kBangsStage, R"({"hairFinal": "configs/hair/styles/sage_slick.json"})",
       "has no bangs \"Bangs_Middle_Blunt\""},
      {kStyle, R"({"bangStyleId": "Bangs_Side_Wispy"})", "another item has the id"},
      {kStyle, R"({"bangStyleId": "Gold_Amount"})", "the game's own saved keys"},
      {kStyle, R"({"bangStyleId": "IdleSalonCompletedParis"})", "the game's own saved keys"},
  };
  // A fixture made by hand, so that each case gets a fresh one and no patch carries over to the
  // next. The patch must come before the engine starts and reads the content.
  struct Audit : GameTest {
    std::vector<std::string> With(const char* path, const char* changes) {
      Patch(path, changes);
      StartEngine();
      return ContentAudit::Run();
    }
    // Test declares this pure virtual, so the type could not be created without it.
    void TestBody() override {}
  };
  for (const auto& [path, changes, fault] : cases) {
    EXPECT_THAT(Audit().With(path, changes), Contains(HasSubstr(fault))) << changes;
  }
  // The styles that a failed load brought in are read again, and are then no second item of their ids. The
  // first style of the list fails with the others read and checked.
  constexpr auto kFirstStyle = "configs/bangs/styles/middle_blunt.json";
  // Demands that this is the whole report; a style counted twice would add a line about its id.
  EXPECT_THAT(Audit().With(kFirstStyle, R"({"unlockCost": -5})"),
              testing::ElementsAre(fmt::format("{}: unlockCost: must not be negative", kFirstStyle)));
}

}  // namespace
}  // namespace tresses
