#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

/// Names a type's fields, once and in order, anywhere inside its definition. Loading, saving, checking
/// and inspecting all work from this list. Methods without parameters may stand in it too: they become
/// operations that timed invocations and animation events can call by name.
#define REFLECT(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())
/// The same for a type whose reflected base class has fields of its own.
#define REFLECT_DERIVED(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())

/// Defines an `enum class` whose values count from 0 and which content writes by name.
#define REFLECTED_ENUM(Enum, ...) BOOST_DEFINE_ENUM_CLASS(Enum, __VA_ARGS__)
/// Names the values of an enum that was defined by hand.
#define REFLECT_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)

namespace tresses {

template <class T>
concept Reflected = boost::describe::has_describe_members<T>::value;

template <class T>
concept ReflectedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(descriptor)` for each field of `T`, inherited ones first. A descriptor has `name` and
/// `pointer`.
template <Reflected T, class Visit>
void ForEachField(Visit&& visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(visit);
}

/// Calls `visit(name, value)` for each value of `Enum`.
template <ReflectedEnum Enum, class Visit>
void ForEachEnumValue(Visit&& visit) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto entry) { visit(std::string_view(entry.name), entry.value); });
}

/// Empty for a value without a name.
template <ReflectedEnum Enum>
std::string_view EnumName(Enum value) {
  return boost::describe::enum_to_string(value, "");
}

template <ReflectedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  std::optional<Enum> found;
  ForEachEnumValue<Enum>([&](std::string_view name, Enum value) {
    if (name == text) found = value;
  });
  return found;
}

}  // namespace tresses
