/*
 * Fades a window with a single timer: opening and closing set the logical state and the timer's
 * start, and `OnFrame` moves the timer and turns it into opacity.
 */
#include "services/windows/window.hpp"

#include "platform/content/id.hpp"
#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"

namespace tresses {
namespace {

constexpr float kAnimationSpeed = 3;  // opacity per second

struct UIPrefsStrings {
  static constexpr std::string_view kHudHidden = "HUD_Hidden";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Flag(), {kHudHidden}};
};

}  // namespace

REGISTER_TYPE(Window);

void Window::Check(const Checker& check) const {
  check.That(Owner().Get<CanvasGroup>(), "", "a window needs a CanvasGroup on its object");
  OfferId<Window>(id);
}

CanvasGroup& Window::Group() {
  if (!_canvasGroup) _canvasGroup = Owner().Require<CanvasGroup>();
  return *_canvasGroup;
}

void Window::OnCreated() {
  if (openOnStart) OpenInstantly();
}

void Window::OnFrame() {
  CanvasGroup& group = Group();
  // The timer runs on past 0 and 1, so whatever opens or closes the window has to set it anew.
  _animationTimer += Time::RealDelta() * (_isOpened ? kAnimationSpeed : -kAnimationSpeed);
  group.alpha = Clamp01(_animationTimer);
  // This serves `Open(delay)`, which leaves the input as it was; the other ways to open switch it
  // on themselves.
  if (_isOpened && !group.interactable && group.alpha == 1) group.SetInput(true);
  // Comes last, so that it overrides the fade without holding back the input above.
  if (Store::GetInt(UIPrefsStrings::kHudHidden) == 1) group.alpha = 0;
}

void Window::SetOpened(bool opened, float timer) {
  Group().SetInput(opened);
  _isOpened = opened;
  _animationTimer = timer;
}

void Window::Open() {
  if (_isOpened) return;
  SetOpened(true, 0);
  Opened.Raise();
}

void Window::Open(float delay) {
  if (_isOpened) return;
  _isOpened = true;
  // A delay of 2 s starts the timer at -6, which takes 2 s to reach 0.
  _animationTimer = -kAnimationSpeed * delay;
}

void Window::OpenInstantly() {
  SetOpened(true, 1);
  Group().alpha = 1;
  Opened.Raise();
}

void Window::Close() {
  if (!_isOpened) return;
  SetOpened(false, 1);
  Closed.Raise();
}

void Window::Close(float delay) {
  if (!_isOpened) return;
  Close();
  // Has to follow `Close()`, which sets the timer to 1.
  _animationTimer = kAnimationSpeed * delay + 1;
}

Window& ParentWindowOf(const Component& component) {
  Window* window = component.Owner().GetInParents<Window>();
  if (!window) Fail("{} is in no window", component.Owner().Path());
  return *window;
}

}  // namespace tresses
