#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/content/codec.hpp"
#include "platform/content/id.hpp"
#include "platform/core/object.hpp"

namespace tresses {

/// What an `Id<TranslationKey>` names: a line of the table. The content audit reports a label whose key the
/// table lacks, which would otherwise show the bare key.
struct TranslationKey {};

/// Texts by key.
using LanguageData = NameMap<std::string>;

/// A file of lines "key;text;text...", below a first line that gives each column's language code.
/// Cells are taken as they stand: there is no quoting and no trimming.
struct TranslationTable : Object {
  static constexpr std::string_view kFallbackLanguage = "en-us";

  /// In column order.
  std::vector<std::string> codes;
  NameMap<LanguageData> languages;

  /// Throws a `ContentError` that names the line which breaks the format.
  static std::unique_ptr<TranslationTable> Load(const std::string& path);
};

}  // namespace tresses
