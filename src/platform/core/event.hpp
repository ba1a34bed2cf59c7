#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/core/handler_list.hpp"

namespace tresses {

/// Calls `function` with as many of the leading `arguments` as it takes.
template <class Function, class Arguments, size_t count = std::tuple_size_v<Arguments>>
void CallWithLeading(Function& function, const Arguments& arguments) {
  [&]<size_t... index>(std::index_sequence<index...>) {
    if constexpr (count == 0 || std::is_invocable_v<Function&, decltype(std::get<index>(arguments))...>) {
      function(std::get<index>(arguments)...);
    } else {
      CallWithLeading<Function, Arguments, count - 1>(function, arguments);
    }
  }
  (std::make_index_sequence<count>{});
}

/// A multicast event. Every handler has an owner and goes with it, so nobody has to unsubscribe when
/// destroyed. A handler may leave out trailing arguments.
template <class... Args>
class Event {
 public:
  /// Subscribes a method of `owner`, or a lambda that lives as long as `owner`.
  template <class Owner, class Function>
  void Add(Owner* owner, Function function, EReaction reaction = EReaction::Normal) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Append(
          *owner, KeyOf(function),
          [owner, function](auto&... args) -> decltype(void((owner->*function)(args...))) {
            (owner->*function)(args...);
          },
          reaction);
    } else {
      Append(*owner, {}, std::move(function), reaction);
    }
  }

  /// Takes back the latest subscription of this pair, if there is one.
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(const Object* owner, Method method) { _handlers.Remove(owner->GetHandle(), KeyOf(method)); }
  void RemoveAll(const Object* owner) { _handlers.RemoveAll(owner->GetHandle()); }
  void Clear() { _handlers.Clear(); }

  /// Calls the handlers that are subscribed now, in order. One that fails is logged and the rest still run.
  void Raise(Args... args) {
    const Arguments arguments{args...};
    _handlers.Call(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Method>
  static HandlerList::Key KeyOf(Method method) {
    static_assert(sizeof(method) <= sizeof(HandlerList::Key));
    HandlerList::Key key{};
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
  }

  template <class Function>
  void Append(const Object& owner, HandlerList::Key key, Function function, EReaction reaction) {
    _handlers.Add(
        owner, key,
        [function = std::move(function)](const void* arguments) mutable {
          CallWithLeading(function, *static_cast<const Arguments*>(arguments));
        },
        reaction);
  }

  HandlerList _handlers;
};

}  // namespace tresses
