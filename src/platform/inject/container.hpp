#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/object.hpp"

namespace tresses {

/// The base of every service interface. A service outlives the scene objects of its scene, so they and
/// other services may keep plain pointers to it.
class Service : public Object {};

enum class ECreation { Lazy, NonLazy };

/// Hands out services and configs by type.
///
/// Whatever has a public method `Construct` gets its parameters from here: `T&` must be bound, `T*` is null
/// when it is not, and `Container&` is the container itself. A service is made and registered before its
/// `Construct` runs, so services may depend on each other in a circle; what one exposes to another's
/// `Construct` must exist from its constructor on.
class Container {
 public:
  /// What is not bound here is looked up in `parent`.
  explicit Container(Container* parent = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  /// Binds `Interface` to a single `Implementation`. A lazy one is made when it is first asked for.
  template <class Interface, class Implementation = Interface>
  void Bind(ECreation creation = ECreation::Lazy) {
    Add({&typeid(Interface), nullptr, creation, [](Container& container, size_t binding) {
           auto owned = std::make_unique<Implementation>();
           Implementation& service = *owned;
           container.Keep(binding, static_cast<Interface*>(&service), std::move(owned));
           container.Inject(service);
         }});
  }

  /// `instance` must outlive the container.
  template <class T>
  void BindInstance(T& instance) {
    Add({&typeid(T), &instance});
  }

  /// Makes the non-lazy services, in the order in which they were bound.
  void Build();

  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Require(typeid(T)));
  }
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(Find(typeid(T)));
  }

  /// Calls `target.Construct`, if there is one.
  template <class T>
  void Inject(T& target) {
    if constexpr (requires { &T::Construct; }) CallConstruct(target, &T::Construct);
  }

  /// The container that is making a service right now, if any.
  static const Container* Building() { return _building; }

 private:
  struct Binding {
    const std::type_info* type;
    void* instance;
    ECreation creation = ECreation::Lazy;
    void (*make)(Container&, size_t binding) = nullptr;
  };

  template <class Parameter>
  Parameter Argument() {
    if constexpr (std::is_pointer_v<Parameter>) {
      return TryResolve<std::remove_pointer_t<Parameter>>();
    } else {
      static_assert(std::is_reference_v<Parameter>, "Construct takes references and pointers");
      return Resolve<std::remove_reference_t<Parameter>>();
    }
  }

  template <class T, class Declarer, class... Parameters>
  void CallConstruct(T& target, void (Declarer::*construct)(Parameters...)) {
    // Braces resolve from left to right on every compiler, and that order is the order in which they are
    // built.
    const std::tuple<Parameters...> arguments{Argument<Parameters>()...};
    std::apply([&](auto&... argument) { (target.*construct)(argument...); }, arguments);
  }

  void Add(const Binding& binding);
  void Keep(size_t binding, void* instance, std::unique_ptr<Object> service);
  void* Instance(size_t binding);
  void* Find(const std::type_info& type);
  void* Require(const std::type_info& type);

  static inline const Container* _building = nullptr;
  Container* _parent;
  std::vector<Binding> _bindings;
  std::vector<std::unique_ptr<Object>> _services;
};

}  // namespace tresses
