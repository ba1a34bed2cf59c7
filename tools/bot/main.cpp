/*
 * Reads the options, then launches the game and plays it until enough stages are finished, and
 * prints a report with the wall time. The exit code comes from the parsing if that ended the run,
 * and otherwise from the count of logged errors.
 */
#include <chrono>
#include <cstdlib>
#include <optional>

#include "bot/player.hpp"
#include "platform/host/application.hpp"
#include "support/temp_folder.hpp"

namespace tresses::bot {
namespace {

/// Plays until enough stages are finished or the game quits.
void Play(const Options& options, const Session& session, Hands& hands) {
  // Made anew for each launch, and only after it, because its constructor subscribes to a service
  // of the running game.
  Player player(hands, options.player == EPlayer::Careless);
  double nextBurst = 0;
  while (session.Recorded().StagesFinished() < options.stages && !Application::IsQuitting()) {
    // Between bursts the monkey plays as a careful player, so that stages still get finished. The
    // pause of 1 to 8 seconds is counted from the end of a burst.
    if (options.player == EPlayer::Monkey && Time::RealNow() >= nextBurst) {
      if (options.aims) TapSomeControls(hands);
      MonkeyAround(hands);
      nextBurst = Time::RealNow() + hands.random.Range(1.0f, 8.0f);
    } else {
      player.Act();
    }
  }
}

void Run(Options options) {
  const auto start = std::chrono::steady_clock::now();
  const TempFolder scratch;
  // The folder is declared before the session and so outlives it.
  if (options.engine.dataFolder.empty()) options.engine.dataFolder = scratch.Path();
  Log::SetVerbose(options.verbose);

  Session session(options);
  // The complement gives the player another seed than the engine's, yet one that the same option
  // repeats.
  Hands hands(session, ~options.engine.seed);
  // A monkey may quit the game; the loop then launches it again in the same session.
  while (session.Recorded().StagesFinished() < options.stages) {
    session.Launch();
    Play(options, session, hands);
    if (Application::IsQuitting() && options.player != EPlayer::Monkey) Fail("the game quit");
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  fmt::print("{}\n", session.Recorded().Report(wall.count()).Dump());
}

}  // namespace
}  // namespace tresses::bot

int main(int argc, char** argv) {
  using namespace tresses;
  std::optional<int> parsingExit;
  Guarded("tresses-bot", [&] {
    const std::variant<bot::Options, int> parsed = bot::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
      parsingExit = *exitCode;
      return;
    }
    bot::Run(std::get<bot::Options>(parsed));
  });
  if (parsingExit) return *parsingExit;
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
