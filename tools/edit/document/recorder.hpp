#pragma once

#include "edit/document/object_state.hpp"

namespace tresses {

/// Who makes an edit. Code that takes a private copy of a mesh or material seems to clear the field, which is
/// no edit; a hand that clears one means it.
enum class EEditor { Hand, Code };

/// Lays what differs between `before` and `after` over `node`, field by field.
void RecordFields(const Json& before, const Json& after, EEditor editor, Json& node);

/// Watches one edit of a tree, and writes what it changed into the tree's description: into an object's own
/// entry where it has one, and else as an override of the template that it came with.
class Recorder : public Object {
 public:
  /// `stored` lists the objects that the description accounts for; the others were made by components that
  /// run while editing, and are left out.
  Recorder(SceneObject& root, std::vector<Ref<SceneObject>>& stored, EEditor editor);

  /// Fails when the edit is one that a file cannot express.
  void Finish(Json& description);

 private:
  /// The entry `owner`, or its override of the object at `path`.
  struct Place {
    Json& owner;
    std::string path;

    Json& Make() const { return path.empty() ? owner : owner["overrides"][path]; }
    /// Null when it adds no objects.
    Json::Items* Entries() const;
  };
  struct Instance {
    std::string file;
    ObjectState untouched;
  };

  void NoteInstance(SceneObject& root, const std::string& file);
  void NameNewObjects(const ObjectState* before, SceneObject& object);
  void RecordObject(const ObjectState& before, const ObjectState& after, const Place& place);
  void RecordComponents(const ObjectState& before, const ObjectState& after, const Place& place) const;
  void RecordOldChildren(const ObjectState& before, const ObjectState& after, const Place& place);
  void RecordNewChildren(const ObjectState& before, const ObjectState& after, const Place& place);
  Json DescribeNew(const ObjectState& state);
  bool IsStored(const ObjectState& state) const;

  std::vector<Ref<SceneObject>>& _stored;
  EEditor _editor;
  ObjectState _before;
  std::vector<Instance> _instances;  ///< of templates, made during the edit
};

/// Adds `tree` and all below it to `objects`.
void ListObjects(SceneObject& tree, std::vector<Ref<SceneObject>>& objects);

}  // namespace tresses
