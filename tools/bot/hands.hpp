#pragma once

#include <optional>

#include "bot/session.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/ui/controls/offered.hpp"

namespace tresses::bot {

/// All that a player can do to the game: one finger and the back key. Every action runs the frames that it
/// takes. Positions are pixels.
class Hands {
 public:
  Hands(Session& session, uint64_t seed) : random(seed), _session(session) {}

  /// The player's own, apart from the game's.
  RandomStream random;

  void Wait(float seconds);
  /// Puts the finger down there, or moves it there, for one frame.
  void Hold(Vec2 pixel);
  /// Does nothing, and takes no frame, when the finger is up.
  void Lift();
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void PressBack();
  void LoseFocus();

  /// Taps `button` if `Offered`; returns whether it did.
  bool TapIfOffered(const SceneObject& button);
  /// The same for the first offered object that has a component of the type of that name.
  bool TapIfOffered(std::string_view componentType);

  /// Asks for a picture of a notable moment. Without a delay it is of the next frame.
  void Shoot(std::string name, float delay = 0) { _session.Shoot(std::move(name), delay); }

 private:
  Session& _session;
};

/// The first offered object that has a component of the type of that name, or null.
const SceneObject* FindOffered(std::string_view componentType);

/// The pixel at these fractions of the screen, from the lower left.
Vec2 OnScreen(float x, float y);
/// Where the main camera shows a point of the world.
Vec2 OnScreen(Vec3 world);

/// A player may look at any service, but must only read it.
template <class Interface>
const Interface& Look() {
  return Scenes::Services().Resolve<Interface>();
}

}  // namespace tresses::bot
