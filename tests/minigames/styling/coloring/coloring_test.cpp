/*
 * Plays the hair colouring game with real drags and taps, and checks the verdict, the stars, the
 * trays and the colours that end up on the rendered hair. A game runs from Launch through Choose,
 * which opens the trays of a style, and Spin, which brings a swatch under the pointer, to Finish.
 * A swatch is addressed by how many places it lies from the customer's own colour, so the
 * constants hold only while her hair is cherry and a tray has not been moved yet. Stage and
 * request are patched before the launch that is to use them. Later tests count pixels of a
 * rendered picture, and feed the audit requests that no player could meet.
 */
#include <fmt/format.h>

#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/styling/coloring/coloring_rules.hpp"
#include "minigames/styling/coloring/window/coloring_window.hpp"
#include "platform/audit.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/ui.hpp"
#include "support/allocation_counter.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

using testing::HasSubstr;

constexpr std::string_view kColoringStage = "configs/stages/coloring_solid.json";
constexpr std::string_view kRequest = "configs/requests/all_pink.json";
/// Her hair is cherry, so every tray runs Cherry, Honey, Copper, Bubblegum, Lilac, Indigo, Sky, Mint...
constexpr int kHoney = 1, kCopper = 2, kLilac = 4, kIndigo = 5, kSky = 6, kColors = 12;

// Builds the patch for a request. RequestFor("Ombre", {"lilac", "honey"}, 2) lists two colour
// files and two "#FFFFFF" prompt entries. The number of entries is passed apart from the colours,
// so that a request in which the two disagree can be made as well.
std::string RequestFor(std::string_view style, const std::vector<std::string_view>& colors, size_t entries) {
  std::vector<std::string> ids;
  ids.reserve(colors.size());
  for (const auto color : colors) ids.push_back(fmt::format(R"("configs/hair/colors/{}.json")", color));
  return fmt::format(R"({{"conditionId": "{}", "colorIds": [{}], "promptImagesColors": [{}]}})", style,
                     fmt::join(ids, ","), fmt::join(std::vector<std::string>(entries, R"("#FFFFFF")"), ","));
}

class ColoringTest : public PictureTest {
 protected:
  // The default for all tests here is one stage, cherry hair and a request for solid lilac. Tests
  // that need something else patch over it before they launch.
  ColoringTest() {
    Patch("configs/stages.json", fmt::format(R"({{"stages": ["{}"]}})", kColoringStage));
    Patch(kColoringStage, R"({"hairColor": "configs/hair/colors/cherry.json"})");
    Patch(kRequest, RequestFor("Solid", {"lilac"}, 1));
  }

  void RunUntil(const std::function<bool()>& done) {
    if (!host->RunUntil(done, 30)) Fail("it never happened");
  }
  void RunToState(EGameplayState state = EGameplayState::HairColoring) {
    RunUntil([=] { return States().CurrentState() == state; });
  }
  void Launch() {
    LaunchGame();
    RunToState();
  }
  /// Call it as soon as the game has ended. Only a stage that lost a star can be tried again.
  void PlayAgain() {
    Resolve<IStarsService>().MissStars(1);
    Tap(At("Canvas/Comparison/Choices/TryAgain"));
    RunToState();
  }

  /// Waits until the button has slid in.
  void Tap(const SceneObject& button) {
    // The point lies near the top of the button, at 0.9 of its height. A button that slides in
    // must be on the screen up to there, and be what the UI finds at that point, so one that is
    // still covered is waited for too.
    const auto topEdge = [&] { return ScreenBoundsOf(button).At({0.5f, 0.9f}); };
    RunUntil([&] { return topEdge().y > 0 && Ui::At(topEdge()) == &button; });
    host->Run(0.3f);
    host->Tap(ScreenBoundsOf(button).Center());
  }
  void Choose(std::string_view id) {
    Tap(Style(id).Owner());
    // Gives the colour window time to open, since the next call is usually a Spin on one of its
    // trays.
    host->Run(0.6f);
  }
  void Finish() { Tap(Window()._button->Owner()); }

  /// Drags that many swatches through the pointer, and lets go without momentum.
  void Spin(std::string_view tray, int swatches) {
    // A positive count drags to the left and brings up later swatches, a negative one goes the
    // other way. The tray's snap is the width of one swatch, so Spin("Top", 4) moves by four of
    // them. With 0 the finger is pressed and lifted in place.
    const SceneObject& scroll = Sheet(tray, "Scroll");
    const Vec2 from = ScreenBoundsOf(scroll).Center();
    const Vec2 way(-scroll.Require<ScrollArea>().snap * swatches, 0);
    host->Press(from);
    // Thirty small moves make a drag of it, where one jump would not be like a finger's.
    for (int step = 1; step <= 30; ++step) host->MoveTo(from + way * (step / 30.0f));
    // Resting the finger before the release takes the speed out of the drag. Without it the tray
    // would run on past the swatch that was counted out.
    host->Run(0.2f);
    host->Release();
    host->Run(0.4f);
  }

  static IGameplayStatesService& States() { return Resolve<IGameplayStatesService>(); }
  static IHairColoringService& Game() { return Resolve<IHairColoringService>(); }
  static int Stars() { return Resolve<IStarsService>().AmountCollectedOnStage(); }
  static HairColoringWindow& Window() { return At("Canvas/Coloring").Require<HairColoringWindow>(); }
  static SceneObject& Sheet(std::string_view tray, std::string_view part) {
    return At(fmt::format("Canvas/Coloring/Colors/Sheet/{}/{}", tray, part));
  }
  static HairColorStyleButtonView& Style(std::string_view id) {
    for (const auto& view : Window()._colorStyleContent->GetAllInChildren<HairColorStyleButtonView>()) {
      if (view->hairColorStyleConfig->id == id) return *view;
    }
    Fail("there is no button for \"{}\"", id);
  }
  static HairColoringButtonView& UnderPointer(std::string_view tray) {
    // Finds the swatch whose centre is less than 2 from the pointer. A tray still between two
    // swatches has none, so this also checks that the tray has come to rest.
    for (const auto& swatch : Sheet(tray, "Scroll").GetAllInChildren<HairColoringButtonView>()) {
      if (std::abs(swatch->Owner().Position().x - Sheet(tray, "Pointer").Position().x) < 2) return *swatch;
    }
    Fail("no swatch rests under the pointer");
  }
  static Color HairColor() {
    // Reads the colour from the material of the last renderer of the final hair, not from the
    // service, so it is what the hair really shows.
    const auto& renderers = Resolve<IHairService>().Hair()->GetHairRenderers(EHairType::Final);
    return renderers.back()->SharedMaterial()->GetColor(kColorProperty);
  }
};

TEST_F(ColoringTest, TheFinishJudgesStyleAndColoursAndAlwaysWins) {
  // What the rows show: one wrong colour is enough to fail; a wrong style costs a star but brings
  // no verdict; a tray left at 0 counts as choosing cherry. Of three colours asked for, two trays
  // can match the first, and that succeeds even with copper below. One colour for a style with two
  // trays fails. A request meant for another state is not judged here, so all 3 stars stay.
  const struct {
    std::string request;
    std::string_view style;
    int top, bottom, stars;
    std::string verdict;
  } cases[] = {
      {RequestFor("Ombre", {"lilac", "honey"}, 2), "Ombre", kLilac, kHoney, 3, "success"},
      {RequestFor("Ombre", {"lilac", "honey"}, 2), "Ombre", kLilac, kCopper, 2, "failure"},
      {RequestFor("Ombre", {"lilac", "honey"}, 2), "Ombre", 0, 0, 2, "failure"},
      {RequestFor("Ombre", {"lilac", "honey"}, 2), "Balayage", kLilac, kHoney, 2, ""},
      {RequestFor("Ombre", {"cherry", "honey"}, 2), "Ombre", 0, kHoney, 3, "success"},
      {RequestFor("Ombre", {"lilac", "honey", "sky"}, 3), "Ombre", kLilac, kCopper, 3, "success"},
      {RequestFor("Ombre", {"lilac"}, 0), "Ombre", kLilac, 0, 2, "failure"},
      {R"({"promptState": "Accessory", "promptImages": []})", "Balayage", 0, 0, 3, ""},
  };
  // Each row patches the request and launches anew, so stars and trays start fresh.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.request);
    Patch(kRequest, row.request);
    Launch();
    const Object listener;
    std::string verdict;
    bool won = false;
    Resolve<ICustomerRequestsService>().OnSuccess.Add(&listener, [&] { verdict += "success"; });
    Resolve<ICustomerRequestsService>().OnFailure.Add(&listener, [&] { verdict += "failure"; });
    States().OnStateFinished.Add(&listener, [&](EGameplayState, bool success) { won = success; });
    Choose(row.style);
    Spin("Top", row.top);
    Spin("Bottom", row.bottom);
    Finish();
    // The state is won in all the rows; a poor result shows in the stars and the verdict alone.
    EXPECT_TRUE(won);
    EXPECT_EQ(Stars(), row.stars);
    EXPECT_EQ(verdict, row.verdict);
  }
}

TEST_F(ColoringTest, NothingOfOneGameReachesTheNext) {
  Launch();
  Choose("Solid");
  // The count is 24, two buttons for each of the 12 colours. After the retry it must be back at 0
  // until a style is chosen, or buttons would pile up from game to game.
  EXPECT_EQ(Resolve<IHairColorButtonService>().ButtonCount(), 2u * kColors);
  Spin("Solo", kLilac);
  Finish();
  EXPECT_EQ(Stars(), 3);

  PlayAgain();
  EXPECT_EQ(Resolve<IHairColorButtonService>().ButtonCount(), 0u);
  Choose("Solid");
  // The last game ended on lilac. The tray has to start at her own colour again, and the hair must
  // have lost its dye.
  EXPECT_EQ(UnderPointer("Solo").hairColorConfig->id, "Cherry");
  EXPECT_THAT(HairColor(), LooksLike("#BE1832", 0));
  Finish();
  // Nothing was spun, so cherry is judged against the lilac asked for and a star goes.
  EXPECT_EQ(Stars(), 2);

  PlayAgain();
  Choose("HalfNHalf");
  EXPECT_EQ(Window()._topText->text + Window()._botText->text, "LeftRight");
  Spin("Top", kSky);
  // Ends the game without the Finish button, so clearing up must not depend on that tap.
  States().WinCurrentState();

  PlayAgain();
  Choose("Balayage");
  EXPECT_EQ(Window()._topText->text + Window()._botText->text, "BaseHighlights");
  // One step back from Cherry, the first colour, comes round to the last, as the tray has no end.
  Spin("Top", -1);
  EXPECT_EQ(Game().topHairColorConfig()->id, "PlumRose");
}

TEST_F(ColoringTest, TheStylesComeWithinReachOnlyOnceThePointersAreArmed) {
  Launch();
  // Waits for the first moment at which the top of a style's button rises above the bottom edge of
  // the screen. By then the pointer must already be able to collide, since from here on a player
  // could tap.
  RunUntil([] { return ScreenBoundsOf(Style("Solid").Owner()).max.y > 0; });
  EXPECT_TRUE(Window()._hairColoringTriggerPointerSolo->canCollide);
}

TEST_F(ColoringTest, TheHairHasTheColourUnderThePointerHoweverTheTrayIsFlung) {
  // The frame rate changes how far the tray moves between two frames, and so which swatches might
  // slip past the pointer unseen. The drags go both ways, by uneven distances and with momentum.
  for (const int framesPerSecond : {20, 60, 120}) {
    Launch();
    host->frameSeconds = 1.0f / framesPerSecond;
    Choose("Solid");
    EXPECT_FALSE(UnderPointer("Solo").ScaleIt);
    const Vec2 middle = ScreenBoundsOf(Sheet("Solo", "Scroll")).Center();
    for (const float pixels : {-70.0f, 250.0f, 260.0f, 265.0f, 45.0f, -30.0f, -268.0f, -52.0f}) {
      host->Drag(middle, middle + Vec2(pixels, 0), 0.1f);
      // Three seconds let the flung tray come to rest; until then UnderPointer may find nothing.
      host->Run(3);
      const HairColoringButtonView& swatch = UnderPointer("Solo");
      EXPECT_EQ(HairColor(), swatch.hairColorConfig->topColor) << framesPerSecond << " " << pixels;
      EXPECT_NEAR(swatch.Owner().LocalScale().x, 1.3f, 0.01f);
    }
  }
}

TEST_F(ColoringTest, ATrayHasNoEndAndSpinsWithoutAllocating) {
  Launch();
  Choose("Solid");
  for (const int direction : {1, -1, -1}) {
    // Twelve drags of 3 swatches are 36, three full rounds of the 12 colours, so each direction
    // has to end on Cherry again. The second round backwards goes beyond the starting point.
    for (int drag = 0; drag < kColors; ++drag) Spin("Solo", 3 * direction);
    EXPECT_EQ(UnderPointer("Solo").hairColorConfig->id, "Cherry");
  }
  const Vec2 middle = ScreenBoundsOf(Sheet("Solo", "Scroll")).Center();
  // Counted after all the spinning above, so that what is set up once does not enter into it. The
  // drag then measured has momentum, and the second after it covers the run-out.
  const size_t before = AllocationCount();
  host->Drag(middle, middle - Vec2(200, 0), 0.2f);
  host->Run(1);
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(ColoringTest, TheStylesAreShownOnTheCustomerWhereThereArePicturesOfHer) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"customer": "configs/customers/sofia.json", "hairColor": "configs/hair/colors/honey.json"})",
       "pictures/looks/sofia/honey/"},
      {R"({"customer": "configs/customers/mia.json", "hairColor": "configs/hair/colors/cherry.json"})",
       "pictures/coloring/"}};  // of nobody in particular
  // Takes the path of the picture on the style's button, which shows from which folder it was
  // drawn.
  const auto icon = [](std::string_view id) {
    return std::string(Style(id)._button->Owner().Require<CanvasImage>().picture.Path());
  };
  for (const auto& [stage, folder] : cases) {
    Patch(kColoringStage, stage);
    Launch();
    EXPECT_EQ(icon("Ombre"), fmt::format("{}ombre.png", folder));
    EXPECT_EQ(icon("Locked"), fmt::format("{}locked.png", folder));
  }
}

TEST_F(ColoringTest, LockedAndUnsuitableStylesAreRefused) {
  Patch(kColoringStage, R"({"hairFinal": "configs/hair/styles/oregano_long.json"})");
  Launch();
  EXPECT_TRUE(Style("HalfNHalf")._blockOverlay->IsActive());
  EXPECT_FALSE(Style("Ombre")._blockOverlay->IsActive());
  // The window is checked before each choice, so the order matters: it must still be closed after
  // the taps on Locked and HalfNHalf, and only Ombre, which comes last, may open it.
  for (const auto id : {"Locked", "HalfNHalf", "Ombre"}) {
    EXPECT_FALSE(Window()._colorSelectionWindow->IsActive());
    Choose(id);
  }
  EXPECT_TRUE(Window()._colorSelectionWindow->IsActive());
}

TEST_F(ColoringTest, HintsLeadFromTheTopTrayToTheBottomUntilTheNextLaunch) {
  Launch();
  Choose("Ombre");
  EXPECT_TRUE(Window().ftuePanelTop->IsActive());
  Spin("Top", 1);
  // The second hint keeps the player waiting: 1.5 seconds after the top tray was used neither hint
  // shows, and after 3 seconds the bottom one does.
  host->Run(1.5f);
  EXPECT_FALSE(Window().ftuePanelTop->IsActive() || Window().ftuePanelBot->IsActive());
  host->Run(1.5f);
  EXPECT_TRUE(Window().ftuePanelBot->IsActive());
  Spin("Bottom", 1);
  EXPECT_FALSE(Window().ftuePanelBot->IsActive());
  Finish();

  PlayAgain();
  Choose("Ombre");
  Spin("Top", 1);
  EXPECT_FALSE(Window().ftuePanelTop->IsActive());

  // A launch, unlike a retry, builds the game anew, so only the stored value can tell it that the
  // hints were seen.
  Launch();
  EXPECT_EQ(Store::GetInt(HairColoringPrefsStrings::kFirstTimeColoring), 1);
  Choose("Ombre");
  EXPECT_FALSE(Window().ftuePanelTop->IsActive());
}

/// The share of yellow among the plainly yellow and plainly purple pixels around a point of the hair.
float SecondColorShare(const Image& picture, Vec3 point) {
  // The point is given in the world and turned into a pixel through the main camera, so the camera
  // must stand as it did when the picture was taken.
  const glm::ivec2 middle = Camera::Main()->WorldToScreenPoint(point);
  int first = 0, second = 0;
  for (int y = -16; y <= 16; ++y) {
    for (int x = -30; x <= 30; ++x) {
      const Color pixel = picture.At(middle.x + x, middle.y + y);
      // Purple needs blue above red and above twice the green; yellow needs red above green and
      // green above 1.5 times the blue. No pixel can be both, and skin, background or shadow that
      // is neither is left out of the share.
      first += pixel.b > 2 * pixel.g && pixel.b > pixel.r;
      second += pixel.r > pixel.g && pixel.g > 1.5f * pixel.b;
    }
  }
  // The window is 61 by 33, that is 2013 pixels. With fewer than 300 of them dyed the share would
  // say little, and with none it would divide by zero.
  if (first + second < 300) Fail("there is no dyed hair at ({}, {})", middle.x, middle.y);
  return static_cast<float>(second) / static_cast<float>(first + second);
}

TEST_F(ColoringTest, EachStyleLaysItsTwoColoursInPlacesOfItsOwn) {
  const testing::Matcher<float> first = testing::Lt(0.05f), second = testing::Gt(0.95f);
  // Mixed hair may lean far to one side, from 0.2 to 0.9, but must clearly hold both colours.
  const testing::Matcher<float> both = testing::AllOf(testing::Gt(0.2f), testing::Lt(0.9f));
  // Left and right are the screen's.
  const Vec3 places[] = {{0.13f, 1.39f, 0}, {-0.1f, 1.4f, 0}, {0.15f, 0.93f, 0.12f}, {-0.15f, 0.93f, 0.12f}};
  // The first two places are high on the head and the last two at the lengths; places 0 and 2 have
  // a positive x, 1 and 3 a negative one. Ombre therefore divides by height, HalfNHalf by side,
  // and Balayage mixes the colours at the lengths only.
  const std::pair<std::string_view, std::array<testing::Matcher<float>, 4>> cases[] = {
      {"Solid", {first, first, first, first}},
      {"Ombre", {first, first, second, second}},
      {"Balayage", {first, first, both, both}},
      {"HalfNHalf", {first, second, first, second}},
  };
  for (const auto& [style, expected] : cases) {
    Launch();
    Choose(style);
    // Indigo gives the purple and honey the yellow that SecondColorShare tells apart. Solid has a
    // single tray under another name and never gets a second colour.
    Spin(style == "Solid" ? "Solo" : "Top", kIndigo);
    if (style != "Solid") Spin("Bottom", kHoney);
    ForgetGpuCopies();
    const Image picture = Picture();
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_THAT(SecondColorShare(picture, places[i]), expected[i]) << style << " at place " << i;
    }
  }
}

TEST_F(ColoringTest, TheAuditReportsARequestThatCannotBeMet) {
  // This hair does not suit HalfNHalf, so a request for that style cannot be met on this stage
  // even though the style is not locked elsewhere.
  Patch(kColoringStage, R"({"hairFinal": "configs/hair/styles/oregano_long.json"})");
  const std::pair<std::string, std::string> cases[] = {
      {RequestFor("Locked", {"lilac"}, 1), R"("Locked" cannot be chosen)"},
      {RequestFor("HalfNHalf", {"lilac", "sky"}, 2), R"("HalfNHalf" cannot be chosen)"},
      {RequestFor("Ombre", {"lilac", "emerald"}, 2), R"(no tray offers the colour "Emerald")"},
      {RequestFor("Solid", {"lilac", "sky"}, 2), R"(no tray offers the colour "Sky")"},
      {RequestFor("Ombre", {"lilac"}, 2), "for each colour"},
      {RequestFor("Solid", {"lilac"}, 0), "for each colour"},
  };
  // Sky is refused for Solid because that style has one tray, and so no place for a second colour.
  // The last two rows have 2 and 0 prompt entries for one colour, which is a mismatch in either
  // direction.
  for (const auto& [request, fault] : cases) {
    Patch(kRequest, request);
    StartEngine();
    // Both parts must stand in the same message, so the fault is reported together with the stage
    // it belongs to.
    EXPECT_THAT(ContentAudit::Run(),
                testing::Contains(testing::AllOf(HasSubstr(kColoringStage), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace tresses
