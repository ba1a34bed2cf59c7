/*
 * Reads the command line into EditOptions, then adds the standard content folders and makes the
 * file's path relative to one of them. An exit code comes back instead when parsing ends early.
 */
#include "options.hpp"

#include <CLI/CLI.hpp>

#include "app/folders.hpp"

namespace tresses {
namespace {

namespace fs = std::filesystem;

/// Turns the path of a file on the disk into its path in the content. A file that lies outside brings its
/// folder along.
void LocateInContent(EditOptions& options) {
  // A path that names no file on the disk is taken as a path in the content already.
  if (!fs::is_regular_file(options.path)) return;
  const fs::path file = fs::canonical(options.path);
  for (const fs::path& folder : options.contentFolders) {
    // For the folder "game/content", the file "game/content/hair/bun.json" becomes
    // "hair/bun.json". A result that starts with "../" lies outside, and the next folder is tried.
    options.path = fs::relative(file, folder).generic_string();
    if (!options.path.starts_with("../")) return;
  }
  options.contentFolders.insert(options.contentFolders.begin(), file.parent_path());
  options.path = file.filename();
}

}  // namespace

std::variant<EditOptions, int> ParseEditOptions(int argc, char** argv) {
  EditOptions options;
  CLI::App app("Edits a scene, template or config.", "tresses-edit");
  app.add_option("file", options.path, "On the disk, or by its path in the content")->required();
  app.add_option("--content", options.contentFolders, "A folder whose files hide the game's; may be repeated")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  app.add_option("--press", options.presses, "Presses a button and saves, without a window; may be repeated")
      ->allow_extra_args(false)
      ->type_name("OBJECT:COMPONENT:BUTTON");
  CLI::Option* shot = app.add_option("--shot", options.shot, "Writes the editor's picture, without a window");
  app.add_option("--select", options.selected, "The object whose fields are shown")->type_name("OBJECT");
  CLI::Option* play = app.add_option("--play", options.playSeconds, "Seconds to play before the picture");
  play->check(CLI::NonNegativeNumber)->needs(shot);
  app.add_flag("--in-game", options.inGame, "Plays with the game launched")->needs(play);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help ends up here too, with exit code 0.
    return app.exit(error);
  }
  // Appended, so that folders given by --content are searched first.
  for (const fs::path& folder : ContentFolders()) options.contentFolders.push_back(folder);
  LocateInContent(options);
  return options;
}

}  // namespace tresses
