#include "hair/physics/hair_solver.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {

/// Mirrors all below it from left to right, once for each time that `flip` is set.
class HairFlipinng final : public Component, public IEditable {
 public:
  bool flip = false;

  REFLECT(HairFlipinng, flip)

  /// At once, so that the mirrored objects are what is saved.
  void OnEdited() override { OnFrame(); }

 private:
  void OnFrame() override {
    if (!flip || Owner().Children().empty()) return;
    MirrorBelow(Owner());
    flip = false;
  }

  static void MirrorBelow(const SceneObject& object) {
    for (const auto& child : object.Children()) {
      const Quat rotation = child->LocalRotation();
      child->SetLocalRotation(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
      child->SetLocalPosition(child->LocalPosition() * Vec3(-1, 1, 1));
      MirrorBelow(*child);
    }
  }
};

/// Stacks copies of a ring of vertices, as the start of a mesh.
class MeshCreator final : public Component {
 public:
  int subdivisions = 0;
  std::vector<Vec3> edgeLoop;

  void CreateGeometry() {
    for (int i = 0; i < subdivisions; ++i)
      _vertices.insert(_vertices.end(), edgeLoop.begin(), edgeLoop.end());
  }

 private:
  std::vector<Vec3> _vertices;

  REFLECT(MeshCreator, subdivisions, edgeLoop, _vertices, CreateGeometry)
};

/// Marks a guide, which shows only while editing.
class DontRenderOnPlayMode final : public Component {
 public:
  REFLECT(DontRenderOnPlayMode)

 private:
  void OnCreated() override { Owner().Require<Renderer>().SetEnabled(false); }
};

/// Fills the solver beside it with copies of one strand, for trying the solver out. They become its children.
class HairSpawner final : public Component {
 public:
  Optional<Ref<HairSolver>> hairSolver;
  int hairStrandsAmount = 0;
  Template<> strand;

  REFLECT(HairSpawner, hairSolver, hairStrandsAmount, strand)

 private:
  void OnFirstFrame() override {
    hairSolver = Ref<HairSolver>(Owner().Get<HairSolver>());
    for (int i = 0; i < hairStrandsAmount; ++i) Instantiate(strand, &Owner());
  }
};

REGISTER_TYPE(HairFlipinng);
REGISTER_TYPE(MeshCreator);
REGISTER_TYPE(DontRenderOnPlayMode);
REGISTER_TYPE(HairSpawner);

}  // namespace tresses
