/*
 * Plays an animator controller on the tree of its owner. The playback, with its parameters, rig
 * and layers, is made on first need and then kept; setting parameters, firing triggers and
 * switching states all act on it. StepAll moves each animator in the roster on by a frame: the
 * layers advance and lay their poses, the rig applies them, and the events that fell due are
 * called last.
 */
#include "platform/animation/animator.hpp"

#include "platform/animation/layer_player.hpp"
#include "platform/core/roster.hpp"

namespace tresses {
namespace {

/// Room for a long frame's events, so that passing one does not allocate.
constexpr size_t kUsualEvents = 16;

bool Offers(const Component& component, std::string_view operation) {
  const RegisteredType* type = Registry::Find(component);
  return type && type->type.FindOperation(operation);
}

/// The nearest component with `operation`: on `object` or above it, or else below it.
Component* FindReceiver(const SceneObject& object, std::string_view operation) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    for (const auto& component : above->Components()) {
      if (Offers(*component, operation)) return component.get();
    }
  }
  Component* found = nullptr;
  object.ForEachInChildren<Component>(EInclude::InactiveToo, [&](Component& component) {
    if (!found && Offers(component, operation)) found = &component;
  });
  return found;
}

std::string NoReceiver(std::string_view operation) {
  return fmt::format("an event calls \"{}\", which no component on, above or below it has", operation);
}

}  // namespace

// Members are initialised in the order of their declaration. The layers are given the rig and the
// parameters, so these must exist before them.
struct Animator::Playback {
  Asset<AnimatorController> controller;
  Parameters parameters;
  Rig rig;
  std::vector<LayerPlayer> layers;
  LayerPlayer::DueEvents due;

  Playback(const Asset<AnimatorController>& played, SceneObject& root)
      : controller(played), parameters(played->MakeParameters()), rig(*played, root) {
    for (const AnimatorLayer& layer : played->layers) layers.emplace_back(layer, rig, parameters);
    due.reserve(kUsualEvents);
  }
};

Animator::Animator() = default;

// Defined here because the playback can only be destroyed where its type is complete.
Animator::~Animator() = default;

Animator::Playback& Animator::Playing() {
  // Needs a controller; Construct and OnEnabled test for one first.
  if (!_playback) _playback = std::make_unique<Playback>(controller, Owner());
  return *_playback;
}

void Animator::ReportUnknown(std::string_view what, std::string_view name) const {
  Log::Error("Animator on {}: its controller has no {} \"{}\"", Owner().Path(), what, name);
}

float& Animator::Parameter(const ParameterId& id, EParameter kind) {
  if (float* value = Playing().parameters.Find(id, kind)) return *value;
  ReportUnknown(kind == EParameter::Bool ? "bool" : "float", id.Name());
  // Even an unknown name yields a reference to write to. It is set back to 0 at each miss, so an
  // earlier write is not read back.
  return _unknownParameter = 0;
}

void Animator::SetTrigger(const ParameterId& id) {
  if (!Playing().parameters.Find(id, EParameter::Trigger)) return ReportUnknown("trigger", id.Name());
  for (LayerPlayer& layer : Playing().layers) layer.Fire(id);
}

void Animator::Play(std::string_view state) { Switch(state, false); }

void Animator::PlayFromStart(std::string_view state) { Switch(state, true); }

void Animator::Switch(std::string_view state, bool restart) {
  // The first layer that has the state takes it; a state of the same name in a later layer is left
  // alone.
  for (LayerPlayer& layer : Playing().layers) {
    const AnimatorState* found = layer.Layer().Find(state);
    if (!found) continue;
    // Play lets a state that is already current run on, while PlayFromStart enters it again.
    if (restart || found != &layer.State()) layer.Enter(*found, found->fade);
    return;
  }
  ReportUnknown("state", state);
}

bool Animator::IsInState(std::string_view state) {
  const auto& layers = Playing().layers;
  return std::any_of(layers.begin(), layers.end(),
                     [&](const LayerPlayer& layer) { return layer.State().name == state; });
}

void Animator::Construct() {
  if (controller) Playing();
}

void Animator::OnEnabled() {
  Roster<Animator>::Join(*this);
  if (controller) Playing();  // now, before anything moves the objects out of their rest pose
}

void Animator::OnDisabled() {
  Roster<Animator>::Leave(*this);
  // Switching off the component alone keeps the layers' states, to go on from there; they are
  // reset only when the object itself is inactive.
  if (!_playback || Owner().IsActive()) return;
  for (LayerPlayer& layer : _playback->layers) layer.Reset();
}

void Animator::StepAll() {
  Roster<Animator>::ForEach([](Animator& animator) { animator.Guard([&] { animator.Step(); }); });
}

void Animator::Step() {
  Playback& playback = Playing();
  playback.due.clear();
  for (LayerPlayer& layer : playback.layers) {
    layer.Advance(realTime ? Time::RealDelta() : Time::Delta(), playback.due);
    layer.LayPose();
  }
  // Once, after all layers have laid their poses.
  playback.rig.Apply();

  // Last, so that a receiver sees the new pose and is free to change the state.
  for (const AnimationEvent* event : playback.due) {
    Component* receiver = FindReceiver(Owner(), event->call);
    // The pose is already applied by now, but the events still waiting in this frame are not
    // called.
    if (!receiver) Fail("{}", NoReceiver(event->call));
    receiver->Guard([&] { CallOperation(*receiver, event->call); });
  }
}

void Animator::Check(const Checker& check) const {
  // A rig of its own, so that checking starts no playback.
  Rig(*controller, Owner()).Check(check);
  for (const AnimatorLayer& layer : controller->layers) {
    for (const AnimatorState& state : layer.states) {
      for (const AnimationEvent& event : state.events)
        check.That(FindReceiver(Owner(), event.call) != nullptr, "controller", NoReceiver(event.call));
    }
  }
}

REGISTER_TYPE(Animator);

}  // namespace tresses
