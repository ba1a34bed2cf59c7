#pragma once

#include <cstdint>

#include "platform/core/object.hpp"

namespace tresses {

/// Which pictures and meshes from files the live objects use. A survey is taken at the end of each frame
/// that loads or unloads a scene, once what went with the scene is gone. What no live object uses then gives
/// up its copy on the GPU, and a picture its pixels, until it is drawn again; the asset itself stays, so
/// nothing that refers to it dangles.
class Residency {
 public:
  /// Marks what the objects of all loaded scenes use, whether active or not: the pictures and meshes that
  /// their fields name, and those of the materials that they name.
  static void Survey();
  /// Counts the surveys of the process; a drawer that has seen the latest has nothing to let go.
  static uint64_t Round();
  /// Whether the latest survey found `asset` in use.
  static bool IsInUse(const Object& asset);
};

}  // namespace tresses
