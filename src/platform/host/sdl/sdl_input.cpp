/*
 * Boils mouse, touch, key and text events down to reports for Input. `_finger` and `_mouseHeld`
 * record who holds the pointer; while one of them does, the other's presses, moves and releases
 * are dropped. Losing the focus clears both and queues a cancel.
 */
#include "platform/host/sdl/sdl_input.hpp"

#include <SDL.h>

#include "platform/host/application.hpp"
#include "platform/host/input.hpp"

namespace tresses {
namespace {

/// `share` is of the window, from its upper left.
Vec2 ToPixels(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::Size(); }

EKey KeyOf(const SDL_KeyboardEvent& event) {
  if (event.keysym.sym == SDLK_BACKSPACE) return EKey::Backspace;  // the only one that repeats while held
  switch (event.repeat ? SDLK_UNKNOWN : event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return EKey::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EKey::Return;
    case SDLK_SPACE: return EKey::Space;
    default: return EKey::None;
  }
}

}  // namespace

void SdlInput::Take(const SDL_Event& event, Vec2 windowSize) {
  Input& input = Input::Get();
  // SDL repeats a touch as mouse events; those are left out.
  const auto isMouse = [&](Uint32 which) { return which != SDL_TOUCH_MOUSEID && !_finger; };
  // The floor of 1 avoids a division by zero. In a 540 by 960 window with twice the pixels each
  // way, the mouse at (270, 240) has the share (0.5, 0.25) and lands on pixel (540, 1440), counted
  // from the bottom.
  const auto pixelAt = [&](int x, int y) { return ToPixels(Vec2(x, y) / glm::max(windowSize, 1.0f)); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (isMouse(event.motion.which)) input.Move(pixelAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!isMouse(event.button.which) || event.button.button != SDL_BUTTON_LEFT) break;
      _mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
      _mouseHeld ? input.Press(pixelAt(event.button.x, event.button.y)) : input.Release();
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!_mouseHeld) TakeFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
      if (const EKey key = KeyOf(event.key); key != EKey::None) input.PressKey(key);
      break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        Cancel();
      break;
  }
}

void SdlInput::TakeFinger(const SDL_TouchFingerEvent& event) {
  const Vec2 pixel = ToPixels({event.x, event.y});
  if (event.type == SDL_FINGERDOWN && (!_finger || Application::IsMultiTouchEnabled())) {
    // Input must see the old finger go first: a press while it is still held would not count as a
    // new one.
    if (_finger) Cancel();
    _finger = event.fingerId;
    return Input::Get().Press(pixel);
  }
  // An empty `_finger` equals no id, so this also drops what a finger does after a cancel.
  if (_finger != event.fingerId) return;
  // A lift is reported as a move too, because a release carries no position.
  Input::Get().Move(pixel);
  if (event.type != SDL_FINGERUP) return;
  _finger.reset();
  Input::Get().Release();
}

void SdlInput::Cancel() {
  _finger.reset();
  _mouseHeld = false;
  Input::Get().LoseFocus();
}

}  // namespace tresses
