/*
 * Hands queued reports out frame by frame: BeginFrame clears what lasts one frame, then Take
 * applies reports until one changes the pointer or brings a key.
 */
#include "platform/host/input.hpp"

#include <utility>

namespace tresses {

void Input::BeginFrame() {
  _changed = false;
  _key = EKey::None;
  _text.clear();
  auto next = _queue.begin();
  while (next != _queue.end() && !_changed && _key == EKey::None) Take(*next++);
  _queue.erase(_queue.begin(), next);
}

void Input::Take(const Report& report) {
  switch (report.kind) {
    case EKind::Press:
      _position = report.position;
      // A press while already held only moves the pointer, so the frame goes on taking reports.
      _changed = !std::exchange(_held, true);
      break;
    case EKind::Move: _position = report.position; break;
    case EKind::Release:
    case EKind::Cancel:
      _changed = std::exchange(_held, false);
      _cancelled = report.kind == EKind::Cancel;
      break;
    case EKind::Key: _key = report.key; break;
    case EKind::Text: _text += report.text; break;
  }
}

}  // namespace tresses
