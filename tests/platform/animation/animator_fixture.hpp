#pragma once

#include "platform/animation/animator.hpp"
#include "support/game_test.hpp"

namespace tresses {

/// Fields for clips to move, and operations that write down the events that call them.
struct AnimationProbe : Component {
  float level = 0;
  Color tint;
  std::string calls;

  void A() { calls += "A"; }
  void B() { calls += "B"; }
  void Fails() { Fail("on purpose"); }

  REFLECT(AnimationProbe, level, tint, A, B, Fails)
};

class AnimatorTest : public EngineTest {
 protected:
  /// An object with a probe, a child "Part" and an animator, whose controller has `members`. In them,
  /// LEVEL(keys) stands for a clip that moves the probe's level along straight lines.
  void Make(std::string members, bool active = true) {
    for (size_t at; (at = members.find("LEVEL(")) != std::string::npos;) {
      members.replace(members.find(')', at), 1, "]}]}");
      members.replace(
          at, 6, R"({"curves": [{"property": "AnimationProbe.level", "interpolation": "Linear", "keys": [)");
    }
    object = Spawn(std::string(R"({"active": )") + (active ? "true" : "false") +
                   R"(, "children": [{"name": "Part", "position": [0, 1, 0], "rotation": [0, 30, 0]}],
        "components": {"AnimationProbe": {}, "Animator": {"controller": {)" +
                   members + "}}}}");
    animator = object->Get<Animator>();
    probe = object->Get<AnimationProbe>();
  }

  float LevelAfter(float seconds) {
    host->Run(seconds);
    return probe->level;
  }

  Ref<SceneObject> object;
  Ref<Animator> animator;
  Ref<AnimationProbe> probe;
};

}  // namespace tresses
