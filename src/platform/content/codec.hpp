#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/type.hpp"
#include "platform/core/color.hpp"
#include "platform/core/math.hpp"

/// Declares the codec of a type whose two functions are defined in a source file.
#define DECLARE_CODEC(T)                              \
  template <>                                         \
  struct Codec<T> {                                   \
    static void Read(const Reader& reader, T& value); \
    static Json Write(const T& value);                \
  }

namespace tresses {

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(float);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
/// Three Euler angles in degrees, or the four components x, y, z, w.
DECLARE_CODEC(Quat);
DECLARE_CODEC(Color);
DECLARE_CODEC(Json);

template <ReflectedEnum Enum>
struct Codec<Enum> {
  static void Read(const Reader& reader, Enum& value) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(reader.Text());
    if (!parsed) {
      std::string names = "one of";
      ForEachEnumValue<Enum>([&](std::string_view name, Enum) { names.append(" ").append(name); });
      reader.FailExpecting(names);
    }
    value = *parsed;
  }
  static Json Write(Enum value) { return std::string(EnumName(value)); }
};

/// A record. One that has `void Check(const Checker&) const` is checked as soon as it is read.
template <Reflected T>
struct Codec<T> {
  static void Read(const Reader& reader, T& value) {
    TypeOf<T>().Read(&value, reader);
    if constexpr (requires { value.Check(reader.MakeChecker()); }) value.Check(reader.MakeChecker());
  }
  static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Reader& reader, std::vector<T>& list) {
    std::vector<T> items;
    items.reserve(reader.Items().size());
    for (size_t i = 0; i < reader.Items().size(); ++i) items.push_back(reader.Item(i).As<T>());
    list = std::move(items);
  }
  static Json Write(const std::vector<T>& list) {
    Json::Items items;
    for (const auto& item : list) items.push_back(Codec<T>::Write(item));
    return items;
  }
};

/// Values by name, in the order of the names. Looking one up allocates nothing.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

template <class T>
struct Codec<NameMap<T>> {
  static void Read(const Reader& reader, NameMap<T>& map) {
    NameMap<T> entries;
    for (const auto& [key, value] : reader.Members()) reader.Member(key, value).Into(entries[key]);
    map = std::move(entries);
  }
  static Json Write(const NameMap<T>& map) {
    Json::Members members;
    for (const auto& [key, value] : map) members.emplace_back(key, Codec<T>::Write(value));
    return members;
  }
};

/// A holder that may be empty, which is written as null.
template <class Holder, class Value>
struct NullableCodec {
  static void Read(const Reader& reader, Holder& holder) {
    holder = reader.Value().IsNull() ? Holder() : Holder(reader.As<Value>());
  }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {
  static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
};

template <class Reference>
struct Codec<Optional<Reference>> : NullableCodec<Optional<Reference>, Reference> {
  static Json Write(const Reference& value) { return Codec<Reference>::Write(value); }
};

/// A saved document as compact text, with the fields in order.
template <class T>
std::string ToJsonText(const T& value) {
  return Codec<T>::Write(value).Dump();
}

/// Reads a saved document: unknown members are ignored and missing ones keep their defaults.
/// Throws when `text` is not JSON or a member has the wrong type.
template <class T>
T FromJsonText(std::string_view text) {
  return Reader(Json::Parse(text), {.file = "saved document", .lenient = true}).As<T>();
}

}  // namespace tresses
