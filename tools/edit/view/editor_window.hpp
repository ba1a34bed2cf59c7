#pragma once

#include "edit/view/gui.hpp"
#include "edit/view/panels.hpp"
#include "platform/host/sdl/sdl_input.hpp"
#include "platform/render/gl/gl_backend.hpp"

namespace tresses {

/// The view of a document with the panels over it.
class EditorWindow {
 public:
  /// `selected` is the path of the object whose fields are shown first, or empty.
  EditorWindow(Document& document, bool offscreen, std::string_view selected);

  /// Until the window is closed.
  void Run();
  /// Runs the document for `seconds`, and takes a picture of the window.
  Image Shoot(float seconds);

 private:
  /// False when the editor is to close.
  bool TakeEvents();
  void Draw();

  Document& _document;
  SdlWindow _window;
  Gui _gui{_window};
  GlBackend _backend;
  SdlInput _input;
  OrbitView _view;
  Panels _panels{_document, _view};
};

}  // namespace tresses
