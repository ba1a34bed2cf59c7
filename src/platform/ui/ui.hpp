#pragma once

#include <vector>

#include "platform/core/ambient.hpp"
#include "platform/ui/controls/control.hpp"
#include "platform/ui/controls/scroll_area.hpp"

namespace tresses {

/// The interface's share of a frame: it leads the pointer to the controls, and lays out all canvases.
class Ui : public Ambient<Ui> {
 public:
  Ui();

  /// The topmost object that catches the pointer at `pixel`: a control, usable or not, or an image that
  /// blocks. Null where the pointer reaches the scene.
  static SceneObject* At(Vec2 pixel);
  /// Whether the press that is held, or that ended in this frame, began on the interface. Unlike `At` it
  /// stays true when that press has closed the window that it hit.
  static bool HasPointer() { return Get()._hasPointer; }

  /// Brings sizes and positions up to date at once; the engine does so at the end of every frame.
  static void Layout();

  void RoutePointer();

 private:
  void Press(Vec2 pixel);
  void Hold(Vec2 pixel);
  void Release(Vec2 pixel);
  void LetControlsGo(Vec2 pixel, bool click);

  Ref<SceneObject> _pressed;
  std::vector<Ref<Control>> _controls;  ///< of that object, that took the press
  Ref<ScrollArea> _scrollArea;          ///< around it, which may yet claim the press
  Vec2 _pressedAt{0}, _lastPixel{0};
  bool _hasPointer = false;
};

}  // namespace tresses
