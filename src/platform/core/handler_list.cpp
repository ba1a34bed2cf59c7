/*
 * Keeps handlers in the order they were added and lets them add or remove others while a call
 * runs. Removal only stamps an entry with the latest call begun. The entry itself goes in a sweep,
 * at a later add or when the outermost call ends, and leaves the process-wide count with it.
 */
#include "platform/core/handler_list.hpp"

#include <algorithm>
#include <optional>

#include "platform/core/fail.hpp"
#include "platform/core/log.hpp"

namespace tresses {

HandlerList::~HandlerList() { _heldCount -= static_cast<int64_t>(_handlers.size()); }

void HandlerList::Add(const Object& owner, const Key& key, Function function, EReaction reaction) {
  Sweep();
  _handlers.push_back(std::make_unique<Handler>(
      Handler{owner.GetHandle(), &typeid(owner), key, std::move(function), reaction}));
  _placed = _placed || reaction != EReaction::Normal;
  ++_heldCount;
}

void HandlerList::Remove(Handle owner, const Key& key) {
  const auto latest = std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const auto& handler) {
    return handler->lastCall == kNever && handler->owner == owner && handler->key == key;
  });
  if (latest != _handlers.rend()) Retire(**latest);
}

void HandlerList::RemoveAll(Handle owner) {
  for (const auto& handler : _handlers) {
    if (handler->owner == owner) Retire(*handler);
  }
}

void HandlerList::Clear() {
  for (const auto& handler : _handlers) Retire(*handler);
}

void HandlerList::Call(const void* arguments) {
  const uint64_t call = ++_callsBegun;
  ++_callsRunning;
  // Those added meanwhile lie beyond `count`, so each pass sees the same handlers.
  const size_t count = _handlers.size();
  const auto pass = [&](std::optional<EReaction> only) {
    for (size_t i = 0; i < count; ++i) {
      const Handler& handler = *_handlers[i];
      if (only && handler.reaction != *only) continue;
      // A handler removed during call 5 is stamped 5: call 5 still reaches it while its owner
      // lives, but call 6, even one nested in call 5, skips it.
      if (call > handler.lastCall || !handler.owner.IsAlive()) continue;
      try {
        handler.function(arguments);
      } catch (const std::exception& failure) {
        Log::Error("a handler of {}: {}", NameOf(*handler.ownerType), failure.what());
      }
    }
  };
  if (_placed) {
    for (const EReaction reaction : {EReaction::Early, EReaction::Normal, EReaction::Late}) pass(reaction);
  } else {
    pass(std::nullopt);
  }
  --_callsRunning;
  Sweep();
}

void HandlerList::Retire(Handler& handler) const {
  // The smaller stamp wins, so retiring an entry twice cannot bring it back into calls begun since
  // the first time.
  handler.lastCall = std::min(handler.lastCall, _callsBegun);
}

void HandlerList::Sweep() {
  // An outer call still indexes the list up to its `count`, so nothing may be erased until the
  // last running call is done.
  if (_callsRunning > 0) return;
  _heldCount -= static_cast<int64_t>(std::erase_if(_handlers, [](const auto& handler) {
    return handler->lastCall != kNever || !handler->owner.IsAlive();
  }));
}

}  // namespace tresses
