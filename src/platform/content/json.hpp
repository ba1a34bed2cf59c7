#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tresses {

/// A JSON value whose members keep their order. It keeps the parser's heavy header out of all other files.
class Json {
 public:
  using Items = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : _value(value) {}
  Json(int value) : _value(int64_t{value}) {}
  Json(int64_t value) : _value(value) {}
  Json(double value) : _value(value) {}
  /// Takes the shortest decimal that reads back as `value`, so that 0.1f is written 0.1.
  Json(float value);
  Json(const char* value) : _value(std::string(value)) {}
  Json(std::string value) : _value(std::move(value)) {}
  Json(Items value) : _value(std::move(value)) {}
  Json(Members value) : _value(std::move(value)) {}

  /// Throws, saying where and why, when `text` is not JSON, repeats a key or nests absurdly deep.
  static Json Parse(std::string_view text);
  /// Compact, unless `indent` is above 0. Bytes that are not UTF-8 become replacement characters.
  std::string Dump(int indent = 0) const;

  bool IsNull() const { return _value.index() == 0; }

  /// The value, if it is a `T`: bool, int64_t, double, std::string, Items or Members.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&_value);
  }
  template <class T>
  T* As() {
    return std::get_if<T>(&_value);
  }

  /// The member named `key`; null when there is none or this is no object.
  const Json* Find(std::string_view key) const;
  /// The member named `key`, added if need be. Anything but an object first becomes an empty one.
  Json& operator[](std::string_view key);

  /// Lays `changes` over this value: objects merge member by member, and anything else replaces.
  void Merge(const Json& changes);

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> _value;
};

/// Writes the text of `Json::Dump` at the end of a string. It allocates nothing while the string has room, so
/// that a string kept for it serves one save after another.
class JsonWriter {
 public:
  /// Compact, unless `indent` is above 0.
  JsonWriter(std::string& text, int indent) : _text(text), _indent(indent) {}

  void Write(const Json& value);
  /// An object of the pairs of a name and a `Json` in `members`, in their order.
  template <class Members>
  void WriteObject(const Members& members) {
    const bool empty = members.begin() == members.end();
    Open('{', empty);
    bool first = true;
    for (const auto& [name, value] : members) {
      Item(first);
      first = false;
      WriteString(name);
      _text += _indent > 0 ? ": " : ":";
      Write(value);
    }
    Close('}', empty);
  }

 private:
  void Open(char bracket, bool empty);
  /// Before each item of a container.
  void Item(bool first);
  void Close(char bracket, bool empty);
  void LineBreak();
  void WriteString(std::string_view text);
  void WriteNumber(double value);

  std::string& _text;
  int _indent;
  int _depth = 0;
};

}  // namespace tresses
