#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/content/codec.hpp"
#include "platform/core/object.hpp"
#include "platform/inject/container.hpp"

/// Makes a reflected component or config known to content by its name. It stands once, in the type's source
/// file.
#define REGISTER_TYPE(T) [[maybe_unused]] static const bool registered##T = ::tresses::Registry::Add<T>()

namespace tresses {

struct RegisteredType {
  const Type& type;
  const std::type_info& id;
  std::unique_ptr<Object> (*create)();
  void (*inject)(Object& instance, Container& container);

  void Read(Object& instance, const Reader& reader) const {
    type.Read(dynamic_cast<void*>(&instance), reader);
  }
  Json Write(const Object& instance) const { return type.Write(dynamic_cast<const void*>(&instance)); }
};

/// The types that content can name.
class Registry {
 public:
  template <Reflected T>
  static bool Add() {
    return Add({TypeOf<T>(), typeid(T), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); },
                [](Object& instance, Container& container) { container.Inject(static_cast<T&>(instance)); }});
  }

  /// Null when there is no such type.
  static const RegisteredType* Find(std::string_view name);
  static const RegisteredType* Find(const Object& instance);
  /// Fails when the type of `instance` was never registered.
  static const RegisteredType& Of(const Object& instance);

 private:
  static bool Add(const RegisteredType& entry);
};

/// Calls the reflected operation `name` of `instance`; fails when it has none of that name.
void CallOperation(Object& instance, std::string_view name);

}  // namespace tresses
