/*
 * Opens the editor window, or works without one when buttons are to be pressed or a picture taken;
 * it then presses, saves and draws the picture, in that order.
 */
#include <cstdlib>

#include "edit/view/editor_window.hpp"
#include "options.hpp"

namespace tresses {
namespace {

void Edit(const EditOptions& options) {
  Document document(options.contentFolders, options.path);
  if (options.presses.empty() && options.shot.empty())
    return EditorWindow(document, false, options.selected).Run();

  for (const std::string& address : options.presses) {
    document.Host().Step();
    document.Press(address);
  }
  // Any error logged up to here, even one that threw nothing, keeps the file as it was.
  if (Log::ErrorCount() > 0) Fail("nothing was saved");
  document.Save();

  if (options.shot.empty()) return;
  // Tests that the option was given, so zero seconds also restarts.
  if (options.playSeconds) document.Restart(options.inGame ? EMode::PlayingInGame : EMode::Playing);
  const Image picture = EditorWindow(document, true, options.selected).Shoot(options.playSeconds.value_or(0));
  WriteWholeFile(options.shot, picture.ToPng());
}

}  // namespace
}  // namespace tresses

int main(int argc, char** argv) {
  using namespace tresses;
  Guarded("tresses-edit", [&] {
    const std::variant<EditOptions, int> parsed = ParseEditOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) std::exit(*exitCode);
    Edit(std::get<EditOptions>(parsed));
  });
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
