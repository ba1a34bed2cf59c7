/*
 * Keeps a map from id to active window, rebuilt whenever a canvas view is constructed and
 * registers itself; until then every lookup fails. The transition flash goes through the same
 * lookup.
 */
#include "services/windows/ui_service.hpp"

#include "platform/content/id.hpp"
namespace tresses {
namespace {

const auto kTransitionWindow = RequiredId<Window>("Transition");

}  // namespace

REGISTER_TYPE(UIConfig);
REGISTER_TYPE(UICanvasView);

void UICanvasView::Construct(IUIService& uiService) { uiService.RegisterCanvas(*this); }

Window& UIService::GetWindow(std::string_view id) const {
  const auto found = _windows.find(id);
  if (found == _windows.end()) Fail("there is no window \"{}\"", id);
  return *found->second;
}

void UIService::RegisterCanvas(UICanvasView& canvasView) {
  _canvasView = canvasView;
  _windows.clear();
  canvasView.Owner().ForEachInChildren<Window>(EInclude::ActiveOnly, [&](Window& window) {
    if (!window.Owner().IsActive()) return;
    if (window.id.empty()) Fail("the window {} has no id", window.Owner().Path());
    if (!_windows.emplace(window.id, window).second)
      Fail("the window {} has the id \"{}\" of another", window.Owner().Path(), window.id);
  });
}

void UIService::ShowTransitionWindow() {
  Window& window = GetWindow(kTransitionWindow);
  // `Close` ignores a window that is not open, so the opening must come first. With the default
  // 0.1 s, the timer starts at 1.3: opaque for 0.1 s, then a fade of 1/3 s.
  window.OpenInstantly();
  window.Close(_config->transitionEffectDuration);
}

}  // namespace tresses
