#pragma once

#include "edit/view/orbit_view.hpp"

namespace tresses {

/// The list of objects on the left, and the chosen one's components on the right.
class Panels {
 public:
  Ref<SceneObject> selected;

  Panels(Document& document, OrbitView& view) : _document(document), _view(view) {}

  /// Shows them, and then does what was asked for.
  void Show();
  /// Whether the editor may close: with unsaved changes, only when asked twice.
  bool MayClose();

 private:
  void ShowControls();
  void ShowTree(SceneObject& object);
  void ShowObject(SceneObject& object);
  void ShowFields(Object& target, Json fields);
  void ShowButtons(Object& target);
  void RunRequest();

  Document& _document;
  OrbitView& _view;
  /// An edit may destroy what the panels are walking, so it waits until they are done.
  std::function<void()> _request;
  std::string _message;
  bool _warnedOfChanges = false;
};

}  // namespace tresses
