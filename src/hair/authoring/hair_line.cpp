#include "hair/bezier/bezier_path_controller.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// Keeps a row of strands along a path, one at each of its points and facing the path's left. The path is
/// that of the controller beside it, or else that of its child "Line Control".
class HairLine final : public Component, public IEditable {
 public:
  Template<> hairStrandPrefab;
  /// Strands on each segment, those at its ends included.
  int segmentResulotion = 2;

  void GenerateHairStrands() {
    FindParts();
    SamplePath();
    if (_strands.size() != _pathPoints.size()) ReplaceStrands();
    for (size_t i = 0; i < _strands.size(); ++i) {
      _strands[i]->SetPosition(_pathPoints[i].pos);
      _strands[i]->SetRotation(LookRotation(_pathPoints[i].rot * -kRight));
    }
  }

  void Check(const Checker& check) const override {
    check.That(segmentResulotion >= BezierMath::kLeastResolution, "segmentResulotion", "must be at least 2");
  }

  REFLECT(HairLine, hairStrandPrefab, segmentResulotion, GenerateHairStrands)

  /// The row follows the anchors as they are dragged; pressing `GenerateHairStrands` keeps it.
  bool RunsWhileEditing() const override { return true; }

 private:
  void OnEnabled() override { GenerateHairStrands(); }
  void OnFrame() override { GenerateHairStrands(); }

  SceneObject& ChildNamed(const char* name) const {
    SceneObject* child = Owner().Find(name);
    return child ? *child : CreateObject(name, &Owner());
  }

  void FindParts() {
    if (!_strandsParent) {
      _strandsParent = ChildNamed("Strands Parent");
      for (const auto& saved : _strandsParent->Children()) _strands.emplace_back(*saved);
    }
    std::erase_if(_strands, [](const Ref<SceneObject>& strand) { return !strand; });
    if (!_lineControl) _lineControl = ChildNamed("Line Control");
    if (!_lineControl->Get<BezierPathController>()) _lineControl->Add<BezierPathController>().CreatePath();
    _controller = Owner().Get<BezierPathController>();
    if (!_controller) _controller = _lineControl->Get<BezierPathController>();
  }

  /// A controller beside this takes all below it for anchors, the strands too. Those must not count, or each
  /// frame would breed more.
  void SamplePath() {
    _anchors.clear();
    for (const auto& child : _controller->Owner().Children()) {
      if (child.get() != _strandsParent.Get() && child.get() != _lineControl.Get())
        _anchors.emplace_back(*child);
    }
    _path.CreateControlPoints(_anchors, _controller->forwardSize);
    _pathPoints.clear();
    BezierMath::GeneratePathPoints(_pathPoints, _path, segmentResulotion);
  }

  void ReplaceStrands() {
    for (const Ref<SceneObject>& strand : _strands) {
      strand->SetActive(false);
      Destroy(*strand);
    }
    _strands.clear();
    for (size_t i = 0; i < _pathPoints.size(); ++i) {
      SceneObject& strand = Instantiate(hairStrandPrefab, _strandsParent.Get());
      strand.name += std::to_string(i);
      _strands.emplace_back(strand);
    }
  }

  Ref<BezierPathController> _controller;
  std::vector<Ref<SceneObject>> _anchors;
  BezierPath _path;
  std::vector<PathPoint> _pathPoints;
  std::vector<Ref<SceneObject>> _strands;
  Ref<SceneObject> _strandsParent, _lineControl;
};

REGISTER_TYPE(HairLine);

}  // namespace tresses
