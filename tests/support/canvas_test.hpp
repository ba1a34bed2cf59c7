#pragma once

#include "platform/ui/ui.hpp"
#include "support/game_test.hpp"

namespace tresses {

/// A running engine in which a test makes a canvas of its own.
class CanvasTest : public EngineTest {
 protected:
  /// Makes the object "Test", a canvas with these children, and runs its first frame.
  SceneObject& SpawnCanvas(std::string_view children) {
    SceneObject& canvas = Spawn(
        fmt::format(R"({{"name": "Test", "components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
    host->Step();
    return canvas;
  }

  /// Brings in the game's services, and its own canvas.
  void LoadCore() {
    Scenes::Load("Core");
    host->Step();
  }

  /// The component of the object at `path` below the test's canvas.
  template <class T>
  static T& Part(std::string_view path) {
    return At(fmt::format("Test/{}", path)).Require<T>();
  }
  /// The middle of that object, in pixels.
  static Vec2 PixelOf(std::string_view path) {
    return ScreenBoundsOf(At(fmt::format("Test/{}", path))).Center();
  }
};

}  // namespace tresses
