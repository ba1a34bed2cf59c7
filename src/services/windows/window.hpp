#pragma once

#include <string>

#include "platform/ui/controls/button.hpp"
#include "platform/ui/element.hpp"

namespace tresses {

/// A screen or panel of the interface. It fades through the canvas group of its object, in real time, and
/// switches that group's input.
class Window final : public Component {
 public:
  Event<> Opened;
  Event<> Closed;

  std::string id;
  bool openOnStart = false;

  /// The logical state, which changes before the fade has finished.
  bool IsOpened() const { return _isOpened; }

  /// Takes taps at once, while it fades in. Nothing happens to an open window.
  void Open();
  /// Fades in after `delay` seconds and takes taps once it is opaque. It does not raise `Opened`.
  void Open(float delay);
  /// Opaque at once; it raises `Opened` even when open already.
  void OpenInstantly();
  /// Nothing happens to a closed window.
  void Close();
  /// Closes at once, but stays opaque for `delay` seconds.
  void Close(float delay);

  void Check(const Checker& check) const override;

  REFLECT(Window, id, openOnStart)

 private:
  void OnCreated() override;
  void OnFrame() override;

  /// Looked up on first use: a service may open a window while the scene is still being injected.
  CanvasGroup& Group();
  void SetOpened(bool opened, float timer);

  Ref<CanvasGroup> _canvasGroup;
  float _animationTimer = 0;  ///< the opacity before clamping; what lies beyond 0..1 is a delay
  bool _isOpened = false;
};

/// The nearest window on the component's object or above it; fails when there is none.
Window& ParentWindowOf(const Component& component);

/// A component that works the window of its object. The editor's reset stores the window; content stored
/// without it finds it on first use.
class WindowPart : public Component {
 public:
  Optional<Ref<Window>> _windowCached;

  /// For authoring: takes the window.
  void Reset() { _windowCached = Ref(ParentWindowOf(*this)); }

  REFLECT(WindowPart, _windowCached, Reset)

 protected:
  Window& OwnWindow() {
    if (!_windowCached) Reset();
    return *_windowCached;
  }
};

/// A component that works the button of its object, found as the window of a `WindowPart` is.
class ButtonPart : public Component {
 public:
  Optional<Ref<Button>> _button;

  /// For authoring: takes the button beside it.
  void Reset() { _button = Ref(Owner().Require<Button>()); }

  REFLECT(ButtonPart, _button, Reset)

 protected:
  Button& OwnButton() {
    if (!_button) Reset();
    return *_button;
  }
};

}  // namespace tresses
