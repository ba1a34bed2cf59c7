/*
 * Keeps the registry of saved keys and judges values against it. Static Known, KnownPrefix and
 * Others objects fill it as they are constructed; later KindOf looks a key up, and Fault on the
 * kind it returns says what is wrong with a value. An exact key goes before a prefix, and a prefix
 * before the kind for all others.
 */
#include "platform/store/saved_keys.hpp"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/content/json.hpp"

namespace tresses {
namespace {

using Kinds = std::map<std::string, SavedKeys::Kind, std::less<>>;

/// Filled before `main`, and only read afterwards.
struct Registry {
  Kinds keys, prefixes;
  std::optional<SavedKeys::Kind> others;
};

Registry& TheRegistry() {
  // Made at the first call, so statics in different source files can register in whatever order
  // they are constructed.
  static Registry registry;
  return registry;
}

/// The kind of the longest prefix of `key` that is known, or null.
const SavedKeys::Kind* KindOfPrefix(std::string_view key) {
  const Kinds& prefixes = TheRegistry().prefixes;
  const SavedKeys::Kind* found = nullptr;
  size_t length = 0;
  for (const auto& [prefix, kind] : prefixes) {
    // The longest match wins: with prefixes `a.` and `a.b.`, the key `a.b.c` gets the kind of
    // `a.b.`.
    if (key.starts_with(prefix) && prefix.size() >= length) {
      found = &kind;
      length = prefix.size();
    }
  }
  return found;
}

}  // namespace

std::string SavedKeys::Kind::Fault(const Json& value) const {
  const int64_t* number = value.As<int64_t>();
  const std::string* text = value.As<std::string>();
  switch (_type) {
    case EType::Any:
      // The cast changes a number that does not fit an int: 3000000000 becomes -1294967296,
      // differs from itself and is refused.
      if (text || (number && *number == static_cast<int>(*number))) return {};
      return "it is neither an integer nor a text";
    case EType::Int:
      if (!number) return "it is no integer";
      if (*number < _least || *number > _most) return fmt::format("it is not from {} to {}", _least, _most);
      return {};
    case EType::Text:
      if (!text) return "it is no text";
      if (!_read || text->empty()) return {};
      try {
        _read(*text);
      } catch (const std::exception& fault) {
        return fault.what();
      }
      return {};
  }
  return {};
}

SavedKeys::Known::Known(Kind kind, std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    // The first kind registered for a key stays, as emplace does not overwrite.
    TheRegistry().keys.emplace(key, kind);
    // Registering `gold` also takes `gold.`, so `gold.old` may hold an integer or a text whatever
    // `gold` must hold.
    TheRegistry().prefixes.emplace(std::string(key) + '.', Kind::Any());
  }
}

SavedKeys::KnownPrefix::KnownPrefix(Kind kind, std::string_view prefix) {
  TheRegistry().prefixes.emplace(prefix, kind);
}

SavedKeys::Others::Others(Kind kind) { TheRegistry().others = kind; }

bool SavedKeys::IsTaken(std::string_view key) {
  return TheRegistry().keys.contains(key) || KindOfPrefix(key);
}

const SavedKeys::Kind& SavedKeys::KindOf(std::string_view key) {
  static constexpr Kind kAny = Kind::Any();
  const Registry& registry = TheRegistry();
  if (const auto found = registry.keys.find(key); found != registry.keys.end()) return found->second;
  if (const Kind* kind = KindOfPrefix(key)) return *kind;
  return registry.others ? *registry.others : kAny;
}

}  // namespace tresses
