#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tresses {

/// The name of an animator's trigger, bool or float, hashed once: `constexpr ParameterId kCut("Cut")`.
class ParameterId {
 public:
  constexpr ParameterId() = default;
  template <std::convertible_to<std::string_view> Text>
  constexpr ParameterId(const Text& text) {
    for (const char letter : std::string_view(text)) {
      _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;  // FNV-1a
      if (_length < _name.size()) _name[_length++] = letter;
    }
  }

  /// For messages; a long name is cut short.
  std::string_view Name() const { return {_name.data(), _length}; }
  explicit operator bool() const { return _length > 0; }
  friend constexpr bool operator==(const ParameterId& a, const ParameterId& b) { return a._hash == b._hash; }

 private:
  uint64_t _hash = 0xcbf29ce484222325;
  std::array<char, 31> _name{};
  uint8_t _length = 0;
};

enum class EParameter { Trigger, Bool, Float };

/// The parameters that a controller declares, with one animator's values. A bool is 0 or 1.
class Parameters {
 public:
  void Declare(ParameterId id, EParameter kind, float value) { _entries.push_back({id, kind, value}); }

  /// Null when there is none of that name and kind.
  const float* Find(const ParameterId& id, EParameter kind) const {
    for (const Entry& entry : _entries) {
      if (entry.id == id && entry.kind == kind) return &entry.value;
    }
    return nullptr;
  }
  float* Find(const ParameterId& id, EParameter kind) {
    return const_cast<float*>(static_cast<const Parameters&>(*this).Find(id, kind));
  }

 private:
  struct Entry {
    ParameterId id;
    EParameter kind;
    float value;
  };

  std::vector<Entry> _entries;
};

}  // namespace tresses
