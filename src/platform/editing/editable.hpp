#pragma once

#include "platform/editing/debug_draw.hpp"

namespace tresses {

/// What a component may do for the editor; it derives from this beside `Component`. The game calls none of
/// it. A component's buttons need nothing here: they are its reflected operations. The one named `Reset`
/// fills its references from the objects around it, and also runs when the editor adds the component.
///
/// While a file is being edited, a component is neither injected nor given any step unless it runs while
/// editing. Its hooks and buttons are called all the same, so they rely on its fields alone.
class IEditable {
 public:
  /// One of its fields was given a new value.
  virtual void OnEdited() {}
  /// Shows what the game does not, through `DebugDraw`. Called for each picture, editing or playing.
  virtual void OnDraw() const {}
  virtual bool RunsWhileEditing() const { return false; }

 protected:
  ~IEditable() = default;
};

/// Whether the editor has a file open and is not playing it.
bool IsEditing();

}  // namespace tresses
