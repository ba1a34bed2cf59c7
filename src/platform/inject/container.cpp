/*
 * Finds instances by searching a list of bindings by type, makes a service when its binding is
 * first asked for, and turns to the parent for what is not bound here.
 */
#include "platform/inject/container.hpp"

#include "platform/core/fail.hpp"
#include "platform/core/scoped.hpp"

namespace tresses {

Container::Container(Container* parent) : _parent(parent) { BindInstance(*this); }

// The service kept last goes first. A service is kept before its `Construct` runs, so those made
// on behalf of that call are destroyed before it.
Container::~Container() {
  while (!_services.empty()) _services.pop_back();
}

void Container::Add(const Binding& binding) {
  for (const Binding& other : _bindings) {
    if (*other.type == *binding.type) Fail("{} is bound twice", NameOf(*binding.type));
  }
  _bindings.push_back(binding);
}

void Container::Build() {
  for (size_t i = 0; i < _bindings.size(); ++i) {
    if (_bindings[i].creation == ECreation::NonLazy) Instance(i);
  }
}

void Container::Keep(size_t binding, void* instance, std::unique_ptr<Object> service) {
  _bindings[binding].instance = instance;
  _services.push_back(std::move(service));
}

// `make` calls `Keep`, which fills in `instance`, before it injects. A circular request that comes
// back here therefore finds the pointer set and does not make the service twice.
void* Container::Instance(size_t binding) {
  if (!_bindings[binding].instance) {
    const Scoped building(_building, this);
    _bindings[binding].make(*this, binding);
  }
  return _bindings[binding].instance;
}

void* Container::Find(const std::type_info& type) {
  for (size_t i = 0; i < _bindings.size(); ++i) {
    if (*_bindings[i].type == type) return Instance(i);
  }
  // The parent makes its services from its own bindings, so they never receive anything bound only
  // here.
  return _parent ? _parent->Find(type) : nullptr;
}

void* Container::Require(const std::type_info& type) {
  void* instance = Find(type);
  if (!instance) Fail("nothing is bound to {}", NameOf(type));
  return instance;
}

}  // namespace tresses
