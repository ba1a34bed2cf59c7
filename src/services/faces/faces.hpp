#pragma once

#include "platform/animation/animator.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/controls/button.hpp"

namespace tresses {

/// Tries faces on a character. It writes to the two materials themselves, so all who share them change.
class FaceChanger final : public Component {
 public:
  /// The one of `presets` that is put on whenever the component is enabled.
  int preset = 0;
  Ref<Animator> anim;
  /// The last face shape that was set.
  float faceBlend = 0;
  Asset<Material> materialEyes;
  std::vector<Asset<Texture>> eyes;
  Asset<Material> materialBody;
  std::vector<Asset<Texture>> eyeshadows, makeup;
  std::vector<Ref<SceneObject>> eyelash;
  /// Each is five numbers: face shape, eyes, eye shadow, eyelash, cheek make-up.
  std::vector<std::string> presets{"0 0 3 0 0", "5 2 1 2 1", "1 3 2 3 2", "2 4 0 1 3"};
  Ref<Toggle> toggleEyeRandom;
  Ref<SceneObject> eyeControllJoystick;
  Ref<Toggle> toggleBodyRotation;

  void SetPreset(int index);
  void SetFace(int n);
  void SetEye(int n);
  void SetEyeShadow(int n);
  /// Leaves only that one showing.
  void SetEyelash(int n);
  void SetFaceDecor(int n);
  /// While the eyes wander by themselves, their joystick is hidden.
  void SetEyeRandom(const Toggle& toggle);
  /// Follows `toggleBodyRotation`, whichever toggle calls.
  void SetBodyRotation(const Toggle& toggle);

  void Check(const Checker& check) const override;

  REFLECT(FaceChanger, preset, anim, faceBlend, materialEyes, eyes, materialBody, eyeshadows, makeup, eyelash,
          presets, toggleEyeRandom, eyeControllJoystick, toggleBodyRotation)

 private:
  void OnEnabled() override { SetPreset(preset); }
  void OnFirstFrame() override;
};

/// Gives a character one face shape.
class FaceTypeSet final : public Component {
 public:
  int faceType = 0;
  Ref<Animator> anim;

  REFLECT(FaceTypeSet, faceType, anim)

 private:
  void OnEnabled() override;
};

/// A handle that steers a character's gaze. It is dragged through the pointer trigger beside it.
class UI_Eye_Controll final : public Component {
 public:
  Ref<Canvas> canvas;
  Ref<Animator> anim;

  /// A hundred canvas units from its parent's origin is a full turn of the eyes.
  void DragHanler(Vec2 pixel);

  REFLECT(UI_Eye_Controll, canvas, anim)

 private:
  void OnCreated() override;
};

}  // namespace tresses
