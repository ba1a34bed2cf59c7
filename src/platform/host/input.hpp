#pragma once

#include <string>
#include <vector>

#include "platform/content/reflect.hpp"
#include "platform/core/ambient.hpp"
#include "platform/core/math.hpp"

namespace tresses {

/// Escape is also the phone's back key.
enum class EKey { None = 0, Backspace = 8, Return = 13, Escape = 27, Space = 32 };
REFLECT_ENUM(EKey, None, Backspace, Return, Escape, Space)

/// The one pointer and the keys, as they are during this frame. Positions are pixels from the lower left.
class Input : public Ambient<Input> {
 public:
  static Vec2 PointerPosition() { return Get()._position; }
  /// Went down this frame.
  static bool PointerPressed() { return Get()._held && Get()._changed; }
  /// Is down, the frame of the press included.
  static bool PointerHeld() { return Get()._held; }
  /// Came up this frame.
  static bool PointerReleased() { return !Get()._held && Get()._changed; }
  /// Whether this frame's release came from losing the focus, and so is no click.
  static bool PointerCancelled() { return PointerReleased() && Get()._cancelled; }
  static bool KeyPressed(EKey key) { return key != EKey::None && key == Get()._key; }
  /// The UTF-8 text that was typed for this frame.
  static const std::string& TypedText() { return Get()._text; }

  // The host reports what happens as it happens. A frame takes these up to and including the first press
  // or release or key, so that a tap quicker than a frame is still seen as both.
  void Press(Vec2 position) { _queue.push_back({EKind::Press, position}); }
  void Move(Vec2 position) { _queue.push_back({EKind::Move, position}); }
  void Release() { _queue.push_back({EKind::Release}); }
  void LoseFocus() { _queue.push_back({EKind::Cancel}); }
  void PressKey(EKey key) { _queue.push_back({.kind = EKind::Key, .key = key}); }
  void Type(std::string text) { _queue.push_back({.kind = EKind::Text, .text = std::move(text)}); }

  void BeginFrame();

 private:
  enum class EKind { Press, Move, Release, Cancel, Key, Text };
  struct Report {
    EKind kind;
    Vec2 position{0};
    EKey key = EKey::None;
    std::string text;
  };

  void Take(const Report& report);

  std::vector<Report> _queue;
  Vec2 _position{0};
  bool _held = false, _changed = false, _cancelled = false;
  EKey _key = EKey::None;
  std::string _text;
};

}  // namespace tresses
