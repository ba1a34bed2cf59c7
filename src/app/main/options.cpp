/*
 * Turns the command line into `Options`, or into an exit code when the parser ends the run early.
 * CLI11 writes the seed and the flags straight into the options, while the folders and the size
 * arrive as text and are converted only after a successful parse.
 */
#include "app/main/options.hpp"

#include <random>

#include <CLI/CLI.hpp>

#include "app/folders.hpp"
#include "platform/core/text.hpp"
#include "platform/host/application.hpp"

namespace tresses {

std::variant<Options, int> ParseOptions(int argc, char** argv) {
  Options options;
  // Drawn before parsing, because `--seed` writes to the same field and so replaces this value
  // only when it is given.
  options.engine.seed = std::random_device()();
  std::string dataFolder, contentFolder, size;
  const auto checkSize = [](const std::string& text) {
    // CLI11 takes an empty text as a pass and any other as the error to print.
    return ParseSize(text) ? "" : "expected WxH, such as 540x960";
  };

  CLI::App app("Tresses: a hair-salon game.", "tresses");
  app.add_option("--data-dir", dataFolder, "Where progress is kept (default: the user's data folder)")
      ->type_name("DIR");
  app.add_option("--content", contentFolder, "Where the game's content is")->check(CLI::ExistingDirectory);
  app.add_option("--size", size, "The window's size (default: 540x960)")->type_name("WxH")->check(checkSize);
  app.add_option("--seed", options.engine.seed, "Makes the random numbers repeatable")->type_name("N");
  app.add_flag("--verbose", options.verbose, "Prints the whole log, not only warnings and errors");
  app.add_flag("--check-content", options.checkContent,
               "Loads and checks all content without a window, then exits");
  app.set_version_flag("--version", "Tresses " + std::string(Application::Version()));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and the version arrive here too, as CLI11 throws for them; `exit` prints their text and
    // returns 0.
    return app.exit(error);
  }

  options.windowSize = ParseSize(size).value_or(options.windowSize);
  options.engine.contentFolders = ContentFolders(contentFolder);
  // Checking content must work beside a running game, and leave no trace.
  if (!options.checkContent)
    options.engine.dataFolder = dataFolder.empty() ? UserDataFolder().string() : dataFolder;
  return options;
}

}  // namespace tresses
