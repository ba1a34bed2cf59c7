/*
 * Times the layout and collection of a canvas of nested widgets, without drawing them. The tree is
 * built once, so the timed work is a layout followed by a collection into the same list.
 */
#include "app/folders.hpp"
#include "measure.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/scene/template.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/draw/canvas_draw_list.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui.hpp"

namespace tresses {
namespace {

/// Lays out and collects twenty windows, each a list of twenty buttons; the argument is how many are opaque.
void CanvasFrame(benchmark::State& state) {
  const HeadlessHost host({ContentFolders()});
  SceneObject& canvas = CreateObject("Canvas").Add<Canvas>().Owner();
  for (int i = 0; i < 20; ++i) {
    auto& window = Instantiate(LoadTemplate<CanvasGroup>("templates/ui/window.json"), &canvas);
    // Argument 0 leaves all twenty windows at alpha 0; argument 1 makes only the window with i = 0
    // opaque. Both cases build the same 400 buttons.
    window.alpha = i < state.range(0) ? 1 : 0;
    const auto& area =
        Instantiate(LoadTemplate<ScrollArea>("templates/ui/scroll_column.json"), &window.Owner());
    for (int k = 0; k < 20; ++k) {
      SceneObject& button =
          Instantiate(LoadTemplate("templates/ui/button_pink.json"), &area.content->Owner());
      button.GetInChildren<Label>()->text = "Continue";
    }
  }

  CanvasDrawList list;
  const auto frame = [&] {
    Ui::Layout();
    list.Collect();
  };
  frame();
  Measure(state, frame);
  // Three vertices count as one triangle, read from what the list holds after the last pass.
  state.counters["triangles"] = static_cast<double>(list.vertices.size()) / 3;
}
BENCHMARK(CanvasFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresses
