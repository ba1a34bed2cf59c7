#pragma once

#include <span>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"

namespace tresses {

/// What one camera sees, in the order in which to draw it. It keeps its memory from camera to camera.
class DrawList {
 public:
  struct Item {
    const Renderer* renderer;
    Geometry geometry;
    Submesh submesh;
    const Material* material;
    bool blends;
    int order;
    float precedence;  ///< within one order, the lowest is drawn first
    size_t sequence;   ///< settles ties, so that they do not flicker
  };

  /// The items last until the next call.
  std::span<const Item> Collect(const Camera& camera);

  /// Runs `work`. If it fails, that is logged as the renderer's error, and the renderer is left out from
  /// then on instead of failing again in every frame.
  template <class Work>
  void Attempt(const Renderer& renderer, Work&& work) {
    if (std::find(_broken.begin(), _broken.end(), renderer.GetHandle()) != _broken.end()) return;
    bool done = false;
    renderer.Guard([&] {
      work();
      done = true;
    });
    if (!done) _broken.push_back(renderer.GetHandle());
  }

 private:
  void Add(const Renderer& renderer, const Geometry& geometry, const Bounds& bounds, const Camera& camera);

  std::vector<Item> _items;
  std::vector<Handle> _broken;
};

}  // namespace tresses
