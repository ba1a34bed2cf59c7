#pragma once

#include "platform/content/config.hpp"

namespace tresses {

/// One reflected field of a live config, as text.
class InspectedField {
 public:
  InspectedField(const Type::Field& field, Asset<Config> config)
      : _field(&field), _config(std::move(config)) {}

  std::string_view Name() const { return _field->name; }
  /// Texts, names and paths stand bare, a field without a value is empty, and all else is JSON.
  std::string Text() const;

  /// True of numbers, booleans, texts, enumerations, vectors and colours. Lists, records, ids and references
  /// have no conversion: running services point into them and rely on their having been checked.
  bool IsEditable() const;
  /// Leaves the field as it is unless `text` converts to its type.
  void SetText(const std::string& text) const;

 private:
  template <class... Values>
  bool Holds() const {
    return ((*_field->valueType == typeid(Values)) || ...);
  }
  void* Instance() const { return dynamic_cast<void*>(_config.Get()); }
  Json Value() const { return _field->write(Instance()); }
  /// Null, or a throw, when `text` is no value of the field's kind.
  Json Convert(const std::string& text) const;
  void Write(const Json& value) const;

  const Type::Field* _field;
  Asset<Config> _config;
};

}  // namespace tresses
