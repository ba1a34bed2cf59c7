#pragma once

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/host/headless/headless_host.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/template.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace tresses {

/// An engine on the headless host, with the game's real content. Any logged error fails the test.
class GameTest : public testing::Test {
 protected:
  LogCapture log;
  /// Files written here hide the real content's.
  TempFolder content;
  /// Holds `save.json`; it outlives restarts.
  TempFolder data;
  /// What the next engine starts with.
  HeadlessDevice device;
  uint64_t seed = 1;
  std::unique_ptr<HeadlessHost> host;

  /// Starts a new engine, after ending any that runs. No scene is loaded.
  void StartEngine();
  /// Starts a new engine and runs the launch until the salon is there.
  void LaunchGame();

  /// For the next engine: a save that `json` holds, with no backup beside it.
  void WriteSave(std::string_view json) const;
  /// Lays `changes` over the content file at `path`, for the next engine.
  void Patch(std::string_view path, std::string_view changes);
  /// Makes a copy of the template that `json` describes.
  SceneObject& Spawn(std::string_view json, SceneObject* parent = nullptr);

  template <class T>
  static T& Resolve() {
    return Scenes::Services().Resolve<T>();
  }
  /// The object at "Root/Child"; throws when there is none.
  static SceneObject& At(std::string_view path);

 private:
  int _spawned = 0;
};

/// The same, with an engine that is running already.
class EngineTest : public GameTest {
 protected:
  EngineTest() { StartEngine(); }
};

/// A file or folder of tests/fixtures/.
std::filesystem::path Fixture(std::string_view path);

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }

template <class Vector>
auto IsNear(Vector expected) {
  return IsNear(expected, 1e-3f);
}

}  // namespace tresses

namespace glm {

template <length_t size>
void PrintTo(const vec<size, float>& vector, std::ostream* out) {
  for (int i = 0; i < size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm
