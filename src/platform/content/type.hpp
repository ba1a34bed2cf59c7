/*
 * Turns the compile-time field list of a reflected type into a table that works at run time
 * through untyped pointers. DescribeType fills the table with one set of small functions per field
 * and operation, each casting the pointer back to the concrete type. TypeOf builds it once per
 * type and shares it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/reader.hpp"
#include "platform/content/reflect.hpp"
#include "platform/core/fail.hpp"

namespace tresses {

/// Content must give a reference field (`Ref`, `Asset`, `Template`), unless it is declared `Optional<...>`.
template <class T>
inline constexpr bool kIsRequired = false;

// A type of its own, so a kIsRequired specialisation for the plain reference does not match it and
// the default of false holds.
template <class Reference>
struct Optional : Reference {
  using Reference::Reference;
  // Inherited constructors do not include the default one, and the constructor below would
  // suppress it.
  Optional() = default;
  Optional(const Reference& reference) : Reference(reference) {}
};

/// A reflected type at run time. Instances are passed as pointers to exactly that type.
struct Type {
  struct Field {
    std::string_view name;
    bool required;
    void (*read)(void* instance, const Reader& reader);
    Json (*write)(const void* instance);
    // Tells what the pointer from `address` really points to; check it before casting that
    // pointer.
    const std::type_info* valueType;
    void* (*address)(void* instance);
  };
  struct Operation {
    std::string_view name;
    void (*call)(void* instance);
  };

  // Without its namespace, as NameOf gives it; the registry uses it as the key, so it must be
  // unique among registered types.
  std::string name;
  std::vector<Field> fields;
  std::vector<Operation> operations;

  const Field* FindField(std::string_view fieldName) const;
  const Operation* FindOperation(std::string_view operationName) const;

  /// Sets the fields that `reader`'s object names; the others keep their values.
  void Read(void* instance, const Reader& reader) const;
  Json Write(const void* instance) const;
};

template <Reflected T>
Type DescribeType() {
  Type type{NameOf(typeid(T))};
  ForEachField<T>([&]<class Member>(Member) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
    // The lambdas capture nothing, since Member::pointer is a compile-time constant, and so
    // convert to the plain function pointers of Field.
    type.fields.push_back(
        {Member::name, kIsRequired<Value>,
         [](void* instance, const Reader& reader) {
           reader.Into(static_cast<T*>(instance)->*Member::pointer);
         },
         [](const void* instance) {
           return Codec<Value>::Write(static_cast<const T*>(instance)->*Member::pointer);
         },
         &typeid(Value),
         [](void* instance) -> void* { return &(static_cast<T*>(instance)->*Member::pointer); }});
  });
  using namespace boost::describe;
  // With mod_function this yields the methods, inherited ones included, which ForEachField leaves
  // out.
  boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited | mod_function>>(
      [&]<class Member>(Member) {
        type.operations.push_back(
            {Member::name, [](void* instance) { (static_cast<T*>(instance)->*Member::pointer)(); }});
      });
  return type;
}

template <Reflected T>
const Type& TypeOf() {
  // Lives until the program ends, so a RegisteredType can hold a reference to it.
  static const Type type = DescribeType<T>();
  return type;
}

}  // namespace tresses
