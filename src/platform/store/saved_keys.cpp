#include "platform/store/saved_keys.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace tresses {
namespace {

/// Filled before `main`, and only read afterwards.
struct Registry {
  std::set<std::string, std::less<>> keys, prefixes;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool BeginsWithAny(std::string_view key, const std::set<std::string, std::less<>>& prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [key](const std::string& prefix) { return key.starts_with(prefix); });
}

}  // namespace

SavedKeys::Known::Known(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    TheRegistry().keys.emplace(key);
    TheRegistry().prefixes.emplace(std::string(key) + '.');
  }
}

SavedKeys::KnownPrefix::KnownPrefix(std::string_view prefix) { TheRegistry().prefixes.emplace(prefix); }

bool SavedKeys::IsTaken(std::string_view key) {
  return TheRegistry().keys.contains(key) || BeginsWithAny(key, TheRegistry().prefixes);
}

}  // namespace tresses
