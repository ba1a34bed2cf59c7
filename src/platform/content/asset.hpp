#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "platform/core/object.hpp"

namespace tresses {

/// Where one asset lives. A file's slot is filled on first use.
class AssetSlot {
 public:
  using Loader = std::unique_ptr<Object> (*)(const std::string& path);

  AssetSlot(std::string path, Loader loader) : _path(std::move(path)), _loader(loader) {}
  AssetSlot(std::string path, std::unique_ptr<Object> value)
      : _path(std::move(path)), _value(std::move(value)) {}

  const std::string& Path() const { return _path; }
  Object& Value() { return _value ? *_value : Load(); }
  /// The value if it is loaded, without loading it.
  Object* Loaded() const { return _value.get(); }
  /// Drops the value for good. This is what breaks the circles of assets that refer to each other.
  void Release();

 private:
  Object& Load();

  std::string _path;
  Loader _loader = nullptr;
  std::unique_ptr<Object> _value;
  bool _loading = false;
};

[[noreturn]] void FailOnEmptyAsset();

/// A shared config, picture, model, sound or the like; content refers to one by its path. A config loads
/// with whatever refers to it. Any other `T` loads on first use, through
/// `static std::unique_ptr<T> Load(const std::string& path)`.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  explicit Asset(std::shared_ptr<AssetSlot> slot) : _slot(std::move(slot)) {}
  template <std::derived_from<T> U>
  Asset(const Asset<U>& other) : _slot(other.Slot()) {}

  /// An asset without a file, which lives as long as something refers to it.
  template <class... Args>
  static Asset Create(Args&&... args) {
    return Asset(std::make_shared<AssetSlot>("", std::make_unique<T>(std::forward<Args>(args)...)));
  }

  explicit operator bool() const { return _slot != nullptr; }
  T& operator*() const {
    if (!_slot) FailOnEmptyAsset();
    return static_cast<T&>(_slot->Value());
  }
  T* operator->() const { return &**this; }
  T* Get() const { return _slot ? &**this : nullptr; }

  /// Empty for an asset without a file of its own.
  std::string_view Path() const { return _slot ? std::string_view(_slot->Path()) : std::string_view(); }
  const std::shared_ptr<AssetSlot>& Slot() const { return _slot; }

  friend bool operator==(const Asset& a, const Asset& b) { return a._slot == b._slot; }

 private:
  std::shared_ptr<AssetSlot> _slot;
};

}  // namespace tresses
