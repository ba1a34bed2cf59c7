#pragma once

#include "platform/content/config.hpp"
#include "platform/host/device.hpp"
#include "services/translation/translation_table.hpp"

namespace tresses {

/// The table's column for devices that are set to a language.
struct ExpectedLanguage {
  ESystemLanguage language = ESystemLanguage::Unknown;
  std::string code;

  REFLECT(ExpectedLanguage, language, code)
};

struct TranslationConfig : Config {
  Asset<TranslationTable> translationCSV;
  /// The first that matches counts.
  std::vector<ExpectedLanguage> expectedLanguages;

  /// That of "en-us" when the table has no such column.
  const LanguageData& GetLanguageData(std::string_view code) const {
    const auto& languages = translationCSV->languages;
    return languages.find(languages.contains(code) ? code : TranslationTable::kFallbackLanguage)->second;
  }
  const std::vector<std::string>& GetSupportedLanguages() const { return translationCSV->codes; }

  REFLECT(TranslationConfig, translationCSV, expectedLanguages)
};

}  // namespace tresses
