#pragma once

#include "hair/authoring/hair_style_controller.hpp"

namespace tresses {

/// Lays one set of colour coordinates over all the ribbons of the style beside it: u runs round the head, and
/// v down from the highest root.
class HairStyleUvGenerator final : public Component, public IEditable {
 public:
  /// Puts the seam of u at the back.
  bool flipForward = false;

  void SetUvs(const RibbonList& generators);
  void SetPaintingUvs(const RibbonList& generators);

  /// v at the root and at the tip of a strand. `yRange` is the length that spans all of v.
  static Vec2 GetColorVRange(float startPosY, float highesY, float length, float yRange);
  /// u at the right and the left edge of a ribbon. `range` is the degrees that span all of u.
  Vec2 GetColorURange(Vec3 pos, Quat rot, float width, float range) const;

  void Check(const Checker& check) const override;
  bool RunsWhileEditing() const override { return true; }

  REFLECT(HairStyleUvGenerator, flipForward)

 private:
  void OnCreated() override;
  void SetColorUvs(const RibbonList& generators) const;

  Ref<HairStyleController> _controller;
};

}  // namespace tresses
