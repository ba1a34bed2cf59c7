#pragma once

#include "hair/bezier/bezier_path_controller.hpp"
#include "platform/content/curve.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// How strands answer a pull. A height is the share of a strand's path that is drawn.
struct WigMasterPathPointsConfig : Config {
  /// Marks a place where the roller can sit.
  Template<Point> pf_pathPoint;
  /// Per second of pulling; for a single strand, per frame.
  float heightRevealAmt = 0;
  float minHeight = 0, maxHeight = 0;
  float heightRetractionSpeed = 0;  ///< per second
  /// What is given back when a pull ends.
  float heightRetractAmount = 0;
  /// A tube's blend from its taper to its stretched profile; a single strand's width in metres.
  float restingWidth = 0, stretchWidth = 0;
  float widthRetractionSpeed = 0;  ///< per second

  void Check(const Checker& check) const override;

  REFLECT(WigMasterPathPointsConfig, pf_pathPoint, heightRevealAmt, minHeight, maxHeight,
          heightRetractionSpeed, heightRetractAmount, restingWidth, stretchWidth, widthRetractionSpeed)
};

/// Notes for authors on the strands of a group; the game does not read them.
struct WigMasterBezierMeshGeneratorConfig : Config {
  float width = 0;
  Curve widthOverLength, animateWidth;

  REFLECT(WigMasterBezierMeshGeneratorConfig, width, widthOverLength, animateWidth)
};

}  // namespace tresses
