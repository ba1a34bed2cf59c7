/*
 * Declares the command line, parses it and fills an `Options`. Plain values are bound straight to
 * their fields, while those that need converting go through local strings and are copied once the
 * parsing has succeeded.
 */
#include "bot/options.hpp"

#include <CLI/CLI.hpp>

#include "app/folders.hpp"
#include "platform/core/text.hpp"

namespace tresses::bot {

std::variant<Options, int> ParseOptions(int argc, char** argv) {
  // Serves both as the list of allowed names and as the lookup after parsing, so `at` always finds
  // the name that passed the check.
  const std::map<std::string, EPlayer> players{
      {"careful", EPlayer::Careful}, {"careless", EPlayer::Careless}, {"monkey", EPlayer::Monkey}};
  // For CLI11 an empty string means that the value is valid; any other is the message of the
  // error.
  const auto checkSize = [](const std::string& text) {
    return ParseSize(text) ? "" : "expected WxH, such as 540x960";
  };
  // An option that is not given leaves its variable untouched, so the initial values here and in
  // `Options` are the defaults.
  Options options;
  std::string player = "careful", size, dataFolder, shotsFolder;
  std::vector<std::string> contentFolders;

  CLI::App app("Plays Tresses as a person does, and reports on its last line.", "tresses-bot");
  // 0 is refused here too, so a run always has a stage to finish.
  app.add_option("--stages", options.stages, "How many stages to finish (default: 1)")
      ->check(CLI::PositiveNumber);
  app.add_option("--player", player, "How to play (default: careful)")->check(CLI::IsMember(players));
  app.add_flag("--aims", options.aims, "The monkey also taps controls on purpose, and so opens windows");
  app.add_option("--seed", options.engine.seed, "Of the game's and the player's random numbers (default: 0)");
  app.add_option("--fps", options.framesPerSecond, "Frames in a second of game time (default: 60)")
      ->check(CLI::Range(3, 1000));
  app.add_option("--size", size, "The screen (default: 540x960)")->type_name("WxH")->check(checkSize);
  app.add_option("--data-dir", dataFolder, "The save to go on from (default: a new one, thrown away)")
      ->type_name("DIR");
  app.add_option("--content", contentFolders, "A folder whose files hide the game's")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--render", options.render, "Draws every frame, off screen");
  app.add_option("--shots", shotsFolder, "Writes a PNG of each notable moment there")->type_name("DIR");
  app.add_flag("--verbose", options.verbose, "Prints the game's whole log");
  app.add_flag("--trace-allocations", options.traceAllocations,
               "Prints the call stacks of the allocations in each frame that makes nothing and allocates");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A call for help arrives as a `ParseError` as well; `exit` prints the text and returns 0 for
    // help or another code for a mistake.
    return app.exit(error);
  }

  options.player = players.at(player);
  // 720x1280 replaces the default size; without a size that parses, the default of 540x960 stays.
  options.screenSize = ParseSize(size).value_or(options.screenSize);
  options.shotsFolder = shotsFolder;
  options.engine.dataFolder = dataFolder;
  options.engine.contentFolders = ContentFolders();
  // The given folders go in front, in the order given: with a and b the list is a, b and then the
  // game's own. That order lets their files hide the game's.
  options.engine.contentFolders.insert(options.engine.contentFolders.begin(), contentFolders.begin(),
                                       contentFolders.end());
  return options;
}

}  // namespace tresses::bot
