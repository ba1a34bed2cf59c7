#pragma once

#include <string>

#include "platform/content/content.hpp"
#include "platform/content/registry.hpp"

namespace tresses {

/// An asset of reflected fields: a JSON object that names its type in "$type". Where a field refers to
/// one, content gives a path, or the object itself ("$type" may then be left out).
class Config : public Object {
 public:
  /// States the type's own rules. It runs once all the configs that this one refers to are loaded.
  virtual void Check(const Checker&) const {}
};

template <class T>
inline constexpr bool kIsRequired<Asset<T>> = true;

template <class T>
struct Codec<Asset<T>> {
  static void Read(const Reader& reader, Asset<T>& asset) {
    if constexpr (std::is_base_of_v<Config, T>) {
      std::shared_ptr<AssetSlot> slot = Content::Get().ReadConfig(reader, typeid(T));
      if (!dynamic_cast<T*>(&slot->Value())) reader.FailExpecting("a " + NameOf(typeid(T)));
      asset = Asset<T>(std::move(slot));
    } else {
      const auto load = [](const std::string& path) -> std::unique_ptr<Object> { return T::Load(path); };
      asset = Asset<T>(Content::Get().ReadFileReference(reader, typeid(T), load));
    }
  }
  static Json Write(const Asset<T>& asset) { return Content::WriteReference(asset.Slot().get()); }
};

/// The asset at `path`; throws a `ContentError` when there is none of that type.
template <class T>
Asset<T> LoadAsset(std::string_view path) {
  return Reader(Json(std::string(path)), {.file = path}).As<Asset<T>>();
}

/// A whole file as it stands.
struct TextAsset : Object {
  std::string text;

  static std::unique_ptr<TextAsset> Load(const std::string& path) {
    auto asset = std::make_unique<TextAsset>();
    asset->text = Content::ReadFile(path);
    return asset;
  }
};

}  // namespace tresses
