#pragma once

#include <initializer_list>
#include <string_view>

namespace tresses {

/// The keys that the game itself saves under, each made known beside its declaration, so that content which
/// names saved keys of its own (the items sold for gold) can be kept from taking one.
class SavedKeys {
 public:
  /// A static of this type beside the declaration of keys makes them known before the game starts.
  struct Known {
    Known(std::initializer_list<std::string_view> keys);
  };
  /// The same for the keys that the game makes up as it goes, which all begin with `prefix`.
  struct KnownPrefix {
    explicit KnownPrefix(std::string_view prefix);
  };

  /// True of a known key, of the keys set aside from one (it, a dot and more) and of those with a known
  /// prefix.
  static bool IsTaken(std::string_view key);
};

}  // namespace tresses
