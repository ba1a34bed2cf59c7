/*
 * Runs the built game as a separate process and judges it from outside, by its save file, its
 * error output, its exit code and the raw sound it writes to disk. The fixture gives each test a
 * private copy of the content, and its Start methods append settings to one shared list of words
 * that is put in front of the commands it launches. A test therefore arranges the scene, sound and
 * display first and calls StartGame last, since a running process no longer sees changes to the
 * list. After that it polls with WhilePlaying, which gives up early if the game ends.
 */
#include "app/folders.hpp"
#include "platform/audio/limiter.hpp"
#include "platform/core/text.hpp"
#include "support/child_process.hpp"
#include "support/game_test.hpp"
#include "support/sound_measures.hpp"

namespace tresses {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

/// The build puts it beside the tests.
std::filesystem::path GameProgram() {
  // Resolving the link gives the real path of the running test, whose last component is then
  // swapped for the game's name, so the current directory does not matter.
  return std::filesystem::canonical("/proc/self/exe").replace_filename("tresses");
}

/// Runs the real program, on a copy of the content whose first scene the test chooses.
class DesktopTest : public GameTest {
 protected:
  // The game's own content goes in first, then the sound fixtures straight into its root, which is
  // why a test names one as plain "hum.ogg". The second copy takes no options, so a fixture whose
  // name already exists in that root makes it throw.
  DesktopTest() {
    using Copy = std::filesystem::copy_options;
    std::filesystem::copy(ContentFolders().front(), content.Path(), Copy::recursive);
    std::filesystem::copy(Fixture("sounds"), content.Path());
  }

  // Only the file of the first listed scene is exchanged; the rest of the project stays as the
  // game ships it. The project is read from the copy, so the real content is never written.
  void StartIn(std::string_view scene) {
    content.Write("first.json", scene);
    Json project = Json::Parse(content.Read("project.json"));
    project["scenes"].As<Json::Items>()->front()["file"] = "first.json";
    content.Write("project.json", project.Dump());
  }

  /// Two sources that loop `clip` from the same frame on, each at `volume`.
  void StartWithSound(std::string_view clip, float volume) {
    // The source is started by an animation event that calls Play in the controller's only state.
    // Doubled braces are how fmt writes a single one.
    content.Write("player.json", fmt::format(R"({{"components": {{
        "AudioSource": {{"clip": "{}", "loop": true, "volume": {}}},
        "Animator": {{"controller": {{"layers": [{{"states": [{{"events": [{{"call": "Play"}}]}}]}}]}}}}}}}})",
                                             clip, volume));
    // Both objects come from the same template, so their samples add up: a volume of 0.25 gives
    // half the clip's level, and a volume of 1 gives twice it, which is enough to bring in the
    // limiter.
    StartIn(R"({"objects": [{"template": "player.json"}, {"template": "player.json"}]})");
    // These stand after the none-such driver that the list begins with, and env lets the later
    // assignment of a name win.
    environment.insert(environment.end(),
                       {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + (data.Path() / "mix.raw").string()});
  }

  void StartDisplay() {
    display.emplace(
        Words{"Xvfb", "-displayfd", "1", "-screen", "0", "800x1100x24", "-nolisten", "tcp", "-noreset"});
    // Xvfb picks a free display number itself and writes it with a line break to descriptor 1 once
    // it accepts connections, so the line break is the sign that it is ready. The second condition
    // ends the wait if it fails to start.
    ASSERT_TRUE(Eventually([&] { return display->Output().ends_with('\n') || display->HasEnded(); }));
    ASSERT_FALSE(display->HasEnded()) << display->Errors();
    environment.push_back(fmt::format("DISPLAY=:{}", Trim(display->Output())));
  }

  // The list begins with env and its options, so appending a command gives one complete command
  // line in which env clears and sets the variables and then runs the command.
  Words InEnvironment(const Words& command) const {
    Words words = environment;
    words.insert(words.end(), command.begin(), command.end());
    return words;
  }

  void StartGame() {
    game.emplace(InEnvironment({GameProgram(), "--content", content.Path(), "--data-dir", data.Path()}));
  }

  /// Runs xdotool's `commands`, in which %1 is the game's window.
  void OnWindow(std::string_view commands) {
    // With --sync the search waits until a window of exactly this title exists, so a test may call
    // this straight after StartGame. The commands are split at single spaces, so no argument may
    // contain one.
    Words command{"xdotool", "search", "--sync", "--name", "^Tresses$"};
    for (const std::string_view word : Split(commands, ' ')) command.emplace_back(word);
    ChildProcess xdotool(InEnvironment(command));
    ASSERT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
  }

  // The wait also stops when the game has ended, so the condition is asked once more to tell
  // success from an early exit. On failure the game's own errors become the message.
  testing::AssertionResult WhilePlaying(const std::function<bool()>& done) {
    if (Eventually([&] { return done() || game->HasEnded(); }) && done()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the game said: " << game->Errors();
  }
  testing::AssertionResult Saves(std::string_view text) {
    return WhilePlaying([&] { return data.Read("save.json").find(text) != std::string::npos; });
  }

  /// What the sound device was given, from the last silent frame before the first sound.
  Recording Heard() const {
    // The game may still be writing the file. Dividing the size by that of a frame drops an
    // incomplete frame at the end, and only whole frames are copied.
    const std::string bytes = data.Read("mix.raw");
    Recording frames(bytes.size() / sizeof(AudioFrame));
    std::copy_n(bytes.data(), frames.size() * sizeof(AudioFrame), reinterpret_cast<char*>(frames.data()));
    const auto first =
        std::find_if(frames.begin(), frames.end(), [](AudioFrame frame) { return Loudest(frame) > 0; });
    return first == frames.end() ? Recording() : Recording(first - 1, frames.end());
  }
  // Looks at the last quarter of a second alone, and is false until more than that has been heard.
  // For a level of 0, the whole quarter must therefore have stayed under 0.02.
  bool LastHeardIs(float level) const {
    const Recording heard = Heard();
    return heard.size() > kSampleRate / 4 &&
           std::abs(Peak(std::span(heard).last(kSampleRate / 4)) - level) < 0.02f;
  }

  /// A French machine with neither display nor sound device. Leaks are not looked for: the graphics driver
  /// has some, and is unloaded before a suppression could name it.
  Words environment{"env",
                    "--unset=DISPLAY",
                    "--unset=WAYLAND_DISPLAY",
                    "--unset=XDG_RUNTIME_DIR",
                    "--unset=SDL_VIDEODRIVER",
                    "--unset=LANGUAGE",
                    "LANG=fr_FR.UTF-8",
                    "SDL_AUDIODRIVER=none-such",
                    "ASAN_OPTIONS=detect_leaks=0"};
  // Members are destroyed in reverse order, so the game goes before the display it draws on.
  std::optional<ChildProcess> display, game;
};

// The button sits 135 left of and 60 below the upper right corner. In a window of 540 x 960 that
// is (405, 60) counted from the top, and its mirror image is (405, 900). Halving the window to 270
// x 480 halves the place to about (202, 30). Each press that counts moves the saved language on by
// one: fr-fr, de-de, es-es.
TEST_F(DesktopTest, RealPointerPressesAButtonBeforeAndAfterAResize) {
  Json scene = Json::Parse(content.Read("scenes/core.json"));
  scene["objects"].As<Json::Items>()->push_back(
      Json::Parse(R"({"name": "Topmost", "components": {"Canvas": {}},
      "children": [{"template": "templates/ui/button_green.json", "position": [-135, -60, 0],
                    "components": {"Rect": {"anchor": "TopRight"}, "TranslationNextLanguageButton": {}}}]})"));
  StartIn(scene.Dump());
  ASSERT_NO_FATAL_FAILURE(StartDisplay());
  StartGame();
  ASSERT_TRUE(Saves("fr-fr")) << "the system's language";

  // Neither the mirrored place nor the right button may count.
  OnWindow("mousemove --window %1 405 900 click 1 mousemove --window %1 405 60 click 3 click 1");
  ASSERT_TRUE(Saves("de-de"));
  OnWindow("windowsize --sync %1 270 480 mousemove --window %1 202 30 click 1");
  ASSERT_TRUE(Saves("es-es"));

  // The save is read once more after the exit, to see that closing did not change it.
  EXPECT_EQ(game->Terminate(), 0) << game->Errors();
  EXPECT_THAT(data.Read("save.json"), HasSubstr("es-es"));
  EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("error")));
}

TEST_F(DesktopTest, SoundDeviceGetsTheMixFrameForFrame) {
  StartWithSound("sounds/music/main_menu.ogg", 0.25f);
  environment.push_back("SDL_VIDEODRIVER=offscreen");
  StartGame();
  // More than a second is awaited, which covers the ramp and the half second compared below.
  ASSERT_TRUE(WhilePlaying([&] { return Heard().size() > kSampleRate; }));
  EXPECT_EQ(game->Terminate(), 0) << game->Errors();

  const Recording heard = Heard();
  host = std::make_unique<HeadlessHost>(EngineOptions{{content.Path()}});
  const Recording music = Decode("sounds/music/main_menu.ogg");
  // The first block is left out on both sides, as the sound is still being faded in there. The
  // offsets are equal, so a mix that slipped by a single frame would show up as a difference.
  const size_t rampIn = AudioBlock().size();
  // Without this, a silent recording of a silent passage would pass the comparison.
  EXPECT_GT(Peak(heard), 0.02f);
  EXPECT_LT(
      Difference(std::span(heard).subspan(rampIn, kSampleRate / 2), std::span(music).subspan(rampIn), 0.5f),
      1e-6f);
}

TEST_F(DesktopTest, FallsSilentWhileMinimisedAndEndsWithoutAClick) {
  StartWithSound("hum.ogg", 1);
  ASSERT_NO_FATAL_FAILURE(StartDisplay());
  StartGame();
  // Two sources at full volume push the mix up to the limiter's ceiling, so the level to wait for
  // is known exactly.
  ASSERT_TRUE(WhilePlaying([&] { return LastHeardIs(Limiter::kCeiling); }));
  OnWindow("windowunmap --sync %1");
  ASSERT_TRUE(WhilePlaying([&] { return LastHeardIs(0); }));
  OnWindow("windowmap --sync %1");
  ASSERT_TRUE(WhilePlaying([&] { return LastHeardIs(Limiter::kCeiling); }));
  EXPECT_EQ(game->Terminate(), 0) << game->Errors();

  // Read only after the game has ended, so that the recording includes its last frames, the very
  // last of which must be exactly silent.
  const Recording heard = Heard();
  EXPECT_LE(Peak(heard), Limiter::kCeiling + 1e-4f);
  EXPECT_LT(Steepest(heard), 0.1f);
  EXPECT_EQ(Loudest(heard.back()), 0);
}

TEST_F(DesktopTest, SaysInOneLineWhatTheMachineLacks) {
  const std::pair<Words, const char*> cases[] = {
      {{}, "there is no display"},
      {{"SDL_VIDEODRIVER=dummy"}, "OpenGL ES 3"},
      {{"SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0"}, "OpenGL ES 3"}};
  for (const auto& [settings, reason] : cases) {
    // The settings pile up from case to case, and the later value of a variable wins: the third
    // case runs with offscreen although dummy is still in the list.
    environment.insert(environment.end(), settings.begin(), settings.end());
    StartGame();
    EXPECT_EQ(game->Wait(), 1);
    // One line with its line break splits into two parts, the second empty, so a second line of
    // output would fail here.
    EXPECT_THAT(Split(game->Errors(), '\n'), testing::ElementsAre(HasSubstr(reason), ""));
  }
}

}  // namespace
}  // namespace tresses
