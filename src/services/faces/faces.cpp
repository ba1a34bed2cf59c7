/*
 * Applies face looks to a character by writing animator parameters and material textures and by
 * switching eyelash objects. A preset string is parsed into five numbers, which SetPreset hands on
 * to the single setters; Check runs the same parser, so both read a text alike. Two toggles drive
 * animator flags, and a dragged handle drives the gaze.
 */
#include "services/faces/faces.hpp"

#include <array>

#include "platform/core/text.hpp"

namespace tresses {
namespace {

// These names are matched as text against the animator's parameters and the materials' properties,
// so each must keep the spelling used there, however odd. The compiler cannot notice a mismatch.
const ParameterId kBlend = "Blend";
const ParameterId kEyeRandom = "EyeRandom";
const ParameterId kBodyRotation = "Body_Sit_Rotation";
const ParameterId kEyeLeftRight = "EyeLeftRight";
const ParameterId kEyeTopBottom = "EyeTopBotom";
const PropertyId kEyeMakeup = "_EyeMakeup";
const PropertyId kCheekMakeup = "_ChickMakeup";
constexpr float kGazePerUnit = 0.01f;

struct Preset {
  int face, eye, eyeShadow, eyelash, decor;
};

/// A piece that is missing, or is no number, counts as 0.
Preset ParsePreset(std::string_view text) {
  // "5 2 1 2 1" gives face 5, eye 2, eyeShadow 1, eyelash 2, decor 1; a shortened "5 2" gives 5,
  // 2, 0, 0, 0.
  const std::vector<std::string_view> pieces = Split(text, ' ');
  const auto number = [&](size_t i) { return i < pieces.size() ? ParseInt(pieces[i]).value_or(0) : 0; };
  return {number(0), number(1), number(2), number(3), number(4)};
}

template <class List>
bool Holds(const List& list, int index) {
  // The cast turns a negative index into a huge one, so -1 fails the same single comparison as an
  // index past the end.
  return static_cast<size_t>(index) < list.size();
}

}  // namespace

REGISTER_TYPE(FaceChanger);
REGISTER_TYPE(FaceTypeSet);
REGISTER_TYPE(UI_Eye_Controll);

void FaceChanger::SetPreset(int index) {
  // A bad index throws here, before the character changes. A bad number inside the preset throws
  // later, in its own setter, with the earlier parts already applied.
  const Preset look = ParsePreset(presets.at(index));
  SetFace(look.face);
  SetEye(look.eye);
  SetEyeShadow(look.eyeShadow);
  SetEyelash(look.eyelash);
  SetFaceDecor(look.decor);
}

void FaceChanger::SetFace(int n) {
  faceBlend = static_cast<float>(n);
  anim->SetFloat(kBlend, faceBlend);
}

void FaceChanger::SetEye(int n) { materialEyes->SetTexture(kMainTextureProperty, eyes.at(n)); }

void FaceChanger::SetEyeShadow(int n) { materialBody->SetTexture(kEyeMakeup, eyeshadows.at(n)); }

void FaceChanger::SetEyelash(int n) {
  // Looked up before the loop, so an index out of range throws while the old lashes still show.
  SceneObject& chosen = *eyelash.at(n);
  for (const Ref<SceneObject>& lashes : eyelash) lashes->SetActive(false);
  chosen.SetActive(true);
}

void FaceChanger::SetFaceDecor(int n) { materialBody->SetTexture(kCheekMakeup, makeup.at(n)); }

void FaceChanger::SetEyeRandom(const Toggle& toggle) {
  eyeControllJoystick->SetActive(!toggle.isOn);
  anim->SetBool(kEyeRandom, toggle.isOn);
}

void FaceChanger::SetBodyRotation(const Toggle&) { anim->SetBool(kBodyRotation, toggleBodyRotation->isOn); }

void FaceChanger::Check(const Checker& check) const {
  check.That(Holds(presets, preset), "preset", "must be the index of one of the presets");
  for (const std::string& text : presets) {
    const Preset look = ParsePreset(text);
    // The face number is left out because it is a blend value and not an index into a list.
    check.That(Holds(eyes, look.eye) && Holds(eyeshadows, look.eyeShadow) && Holds(eyelash, look.eyelash) &&
                   Holds(makeup, look.decor),
               "presets", "\"" + text + "\" names something that is not listed");
  }
}

void FaceChanger::OnFirstFrame() {
  toggleEyeRandom->OnValueChanged.Add(this, [this] { SetEyeRandom(*toggleEyeRandom); });
  toggleBodyRotation->OnValueChanged.Add(this, [this] { SetBodyRotation(*toggleBodyRotation); });
}

void FaceTypeSet::OnEnabled() { anim->SetFloat(kBlend, static_cast<float>(faceType)); }

void UI_Eye_Controll::DragHanler(Vec2 pixel) {
  Owner().SetPosition(Vec3(pixel, 0));  // below a canvas, the world is measured in pixels
  // Read back after the move, since the gaze depends on the offset from the parent and not on the
  // pointer's position. An offset of (50, -100) gives 0.5 and -1; nothing clamps larger ones.
  anim->SetFloat(kEyeLeftRight, Owner().LocalPosition().x * kGazePerUnit);
  anim->SetFloat(kEyeTopBottom, Owner().LocalPosition().y * kGazePerUnit);
}

void UI_Eye_Controll::OnCreated() {
  // Without a trigger on the object the handle simply gets no drags.
  if (auto* trigger = Owner().Get<PointerTrigger>()) trigger->OnDrag.Add(this, &UI_Eye_Controll::DragHanler);
}

}  // namespace tresses
