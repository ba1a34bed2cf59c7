/*
 * Describes the command line to CLI11, which writes the values straight into the options while
 * parsing. The handlers hold references to them, so the options must outlive the parse. What
 * depends on the whole command line, such as the order of content folders, is worked out
 * afterwards.
 */
#include "options.hpp"

#include <CLI/CLI.hpp>

#include "app/folders.hpp"
#include "platform/content/codec.hpp"
#include "platform/core/text.hpp"

namespace tresses {
namespace {

void AddCameraOptions(CLI::App& camera, SnapshotOptions& options) {
  const auto addPoint = [&](const std::string& name, Vec3& point, const std::string& help) {
    const auto take = [&point](const std::array<float, 3>& xyz) { point = {xyz[0], xyz[1], xyz[2]}; };
    // The delimiter lets a single argument carry all three numbers: "0,1,2" becomes the point {0,
    // 1, 2}.
    camera.add_option_function<std::array<float, 3>>(name, take, help)->delimiter(',')->type_name("X,Y,Z");
  };
  addPoint("--from", options.from, "Where it stands (default: 0,1.25,2.56)");
  addPoint("--at", options.at, "What it looks at (default: 0,1.1,0)");
  camera.add_option("--fov", options.fieldOfView, "Degrees, vertical (default: 29.5)")
      ->check(CLI::Range(1.0, 179.0));
  // The optional stays empty unless the option is given, and that is how the camera is told to use
  // perspective.
  camera.add_option("--ortho", options.orthographicSize, "Orthographic, with this half-height in metres")
      ->check(CLI::PositiveNumber);
}

void AddPictureOptions(CLI::App& app, SnapshotOptions& options) {
  const auto takeSize = [&](const std::string& text) {
    // CLI11's own error type is thrown so that the catch around the parse reports it like any
    // other mistake.
    if (!ParseSize(text)) throw CLI::ValidationError("--size", "expected WxH, such as 540x960");
    options.size = *ParseSize(text);
  };
  const auto takeColor = [&](const std::string& text) {
    // The text is wrapped as a JSON value so that the content files' colour reader can take it.
    options.background = Reader(Json(text), {.file = "--background"}).As<Color>();
  };
  app.add_option("-o,--output", options.output, "The PNG to write (default: snapshot.png)");
  app.add_option_function<std::string>("--size", takeSize, "In pixels (default: 540x960)")->type_name("WxH");
  app.add_option_function<std::string>("--background", takeColor, "The clear colour")->type_name("#RRGGBB");
  app.add_flag_callback(
      "--transparent", [&] { options.background = kClear; }, "No background");
}

}  // namespace

std::variant<SnapshotOptions, int> ParseSnapshotOptions(int argc, char** argv) {
  SnapshotOptions options;
  std::vector<std::string> folders;
  CLI::App app("Takes a picture of the game's content, without a display.", "tresses-snapshot");
  app.add_option("subjects", options.subjects,
                 "Scenes, templates or models by their path, or objects as JSON text");
  app.add_flag("--launch", options.launch, "Launches the game first, up to the salon");
  app.add_option("--seconds", options.seconds, "How long to play before the picture")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--seed", options.engine.seed, "Of the random numbers (default: 0)");
  app.add_option("--content", folders, "A folder whose files hide the game's; may be repeated")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  AddPictureOptions(app, options);
  // A group of their own lets the camera's options be counted apart from the rest.
  CLI::App& camera = *app.add_option_group("Camera");
  AddCameraOptions(camera, options);
  try {
    app.parse(argc, argv);
    // Thrown inside the try, so a command line with nothing to show ends like any other usage
    // error.
    if (options.subjects.empty() && !options.launch) throw CLI::RequiredError("A subject or --launch");
  } catch (const CLI::ParseError& error) {
    // This prints the help or the mistake and returns the matching exit code, which is zero for
    // help.
    return app.exit(error);
  }

  // Giving an option counts even if its value equals the default.
  options.placesCamera = camera.count_all() > 0;
  options.engine.contentFolders = ContentFolders();
  // The given folders go in front in the order given: a and b before the standard c make a, b, c.
  options.engine.contentFolders.insert(options.engine.contentFolders.begin(), folders.begin(), folders.end());
  return options;
}

}  // namespace tresses
