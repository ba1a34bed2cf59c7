#pragma once

#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tresses {

class Json;

/// The keys that the game itself saves under, each made known beside its declaration with what its value must
/// be. So content which names saved keys of its own (the items sold for gold) can be kept from taking one,
/// and a save whose value cannot be read as what the game reads it as is taken for damaged, like one that
/// does not parse.
class SavedKeys {
 public:
  /// What a saved value must be for the game to read it.
  class Kind {
   public:
    /// An integer from `least` to `most`.
    static constexpr Kind Int(int least = INT_MIN, int most = INT_MAX) { return {EType::Int, least, most}; }
    /// 0 or 1.
    static constexpr Kind Flag() { return Int(0, 1); }
    static constexpr Kind Text() { return {EType::Text}; }
    /// A text that `read` reads without throwing. The empty text stands for none, and is always read.
    static constexpr Kind Document(void (*read)(std::string_view text)) { return {EType::Text, 0, 0, read}; }
    /// An integer or a text.
    static constexpr Kind Any() { return {EType::Any}; }

    /// Why `value` cannot be read as this kind; empty when it can. Only a document's fault allocates.
    std::string Fault(const Json& value) const;
    bool IsDocument() const { return _read != nullptr; }

   private:
    enum class EType { Int, Text, Any };
    constexpr Kind(EType type, int least = 0, int most = 0, void (*read)(std::string_view) = nullptr)
        : _type(type), _least(least), _most(most), _read(read) {}

    EType _type;
    int _least, _most;
    void (*_read)(std::string_view);
  };

  /// A static of this type beside the declaration of keys makes them known before the game starts.
  struct Known {
    Known(Kind kind, std::initializer_list<std::string_view> keys);
  };
  /// The same for the keys that the game makes up as it goes, which all begin with `prefix`.
  struct KnownPrefix {
    KnownPrefix(Kind kind, std::string_view prefix);
  };
  /// The kind of every key that is not known, such as the items that content names. Declared once.
  struct Others {
    explicit Others(Kind kind);
  };

  /// True of a known key, of the keys set aside from one (it, a dot and more) and of those with a known
  /// prefix.
  static bool IsTaken(std::string_view key);
  /// What the value saved under `key` must be. Keys set aside from a known one may hold anything that a save
  /// holds.
  static const Kind& KindOf(std::string_view key);
};

}  // namespace tresses
