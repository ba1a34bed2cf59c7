#pragma once

#include <optional>

#include "platform/content/codec.hpp"
#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"

namespace tresses {

/// Makes `key` known as the key of a saved `Document`, so that the store takes a save in which it does not
/// read for damaged.
template <class Document>
struct KnownDocument : SavedKeys::Known {
  explicit KnownDocument(std::string_view key)
      : Known(SavedKeys::Kind::Document(
                  [](std::string_view text) { FromJsonText<std::optional<Document>>(text); }),
              {key}) {}
};

/// The JSON document that the store holds under `key`, which must be a `KnownDocument`; the text "null" is an
/// empty one. None when nothing is stored. The store loads no save in which it does not read.
template <class Document>
std::optional<Document> LoadSavedDocument(std::string_view key) {
  const std::string text = Store::GetString(key);
  if (text.empty()) return std::nullopt;
  return FromJsonText<std::optional<Document>>(text).value_or(Document());
}

}  // namespace tresses
