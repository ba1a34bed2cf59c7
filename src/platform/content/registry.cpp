/*
 * Keeps one table of types by name, filled by Add and searched by name or by instance.
 * CallOperation goes from an instance to its entry, then to the named operation.
 */
#include "platform/content/registry.hpp"

namespace tresses {
namespace {

// Built on first use, because REGISTER_TYPE calls Add from static initialisers, whose order across
// source files is not fixed.
NameMap<RegisteredType>& Entries() {
  static NameMap<RegisteredType> entries;
  return entries;
}

}  // namespace

bool Registry::Add(const RegisteredType& entry) {
  if (!Entries().emplace(entry.type.name, entry).second)
    Fail("two types are registered as {}", entry.type.name);
  return true;
}

const RegisteredType* Registry::Find(std::string_view name) {
  const auto found = Entries().find(name);
  return found == Entries().end() ? nullptr : &found->second;
}

const RegisteredType* Registry::Find(const Object& instance) {
  for (const auto& [name, entry] : Entries()) {
    // Compares the exact dynamic type, so an instance of an unregistered subclass does not match
    // its registered base.
    if (entry.id == typeid(instance)) return &entry;
  }
  return nullptr;
}

const RegisteredType& Registry::Of(const Object& instance) {
  if (const RegisteredType* type = Find(instance)) return *type;
  Fail("{} is not a registered type", NameOf(typeid(instance)));
}

void CallOperation(Object& instance, std::string_view name) {
  const Type& type = Registry::Of(instance).type;
  const Type::Operation* operation = type.FindOperation(name);
  if (!operation) Fail("{} has no operation \"{}\"", type.name, name);
  // The operation casts back to the concrete type, so it needs the address of the whole object,
  // which may differ from that of its Object part.
  operation->call(dynamic_cast<void*>(&instance));
}

}  // namespace tresses
