#pragma once

#include <optional>

#include "platform/content/codec.hpp"
#include "platform/store/store.hpp"

namespace tresses {

/// Moves the text under `key` to a side key that is still free, and warns.
void SetDamagedDocumentAside(std::string_view key, std::string_view reason);

/// The JSON document that the store holds under `key`; the text "null" is an empty one. None when nothing is
/// stored, or when it does not parse: it is then set aside, so that the next save does not destroy it.
template <class Document>
std::optional<Document> LoadSavedDocument(std::string_view key) {
  const std::string text = Store::GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    return FromJsonText<std::optional<Document>>(text).value_or(Document());
  } catch (const std::exception& fault) {
    SetDamagedDocumentAside(key, fault.what());
    return std::nullopt;
  }
}

}  // namespace tresses
