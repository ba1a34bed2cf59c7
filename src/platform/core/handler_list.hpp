#pragma once

#include <array>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/object.hpp"

namespace tresses {

/// Where a handler stands among those of its event, whatever the order in which they subscribed. Within one
/// place they run in that order. For the few reactions that must see, or be seen after, what the others do.
enum class EReaction { Early, Normal, Late };

/// The part of `Event` that does not depend on its arguments.
class HandlerList {
 public:
  /// The bytes of a method pointer; all zero for a lambda.
  using Key = std::array<unsigned char, 16>;
  using Function = std::function<void(const void* arguments)>;

  HandlerList() = default;
  HandlerList(HandlerList&&) = delete;
  ~HandlerList();

  /// How many handlers all lists hold, those of owners that are gone but not yet swept out included.
  static int64_t HeldCount() { return _heldCount; }

  void Add(const Object& owner, const Key& key, Function function, EReaction reaction = EReaction::Normal);
  void Remove(Handle owner, const Key& key);
  void RemoveAll(Handle owner);
  void Clear();
  void Call(const void* arguments);

 private:
  static constexpr uint64_t kNever = ~uint64_t{0};

  struct Handler {
    Handle owner;
    const std::type_info* ownerType;
    Key key;
    Function function;
    EReaction reaction;
    uint64_t lastCall = kNever;  ///< once removed: the latest call that had begun, and so still includes it
  };

  void Retire(Handler& handler) const;
  void Sweep();

  /// On the heap, so that a running handler stays put when it adds another.
  std::vector<std::unique_ptr<Handler>> _handlers;
  bool _placed = false;  ///< some handler is not `Normal`
  uint64_t _callsBegun = 0;
  int _callsRunning = 0;
  static inline int64_t _heldCount = 0;
};

}  // namespace tresses
