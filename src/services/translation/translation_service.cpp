/*
 * Keeps the current language's code with a pointer to its texts, and answers lookups from them. At
 * the start a saved language wins over the device's, and the fallback comes last. Every change
 * goes through `ChangeLanguage`.
 */
#include "services/translation/translation_service.hpp"

#include "platform/host/application.hpp"
#include "platform/store/store.hpp"

namespace tresses {

REGISTER_TYPE(TranslationConfig);

void TranslationService::Construct(TranslationConfig& config) {
  _config = &config;
  // This also saves the starting language, so a later start finds it in the store and no longer
  // asks the device.
  ChangeLanguage(StartingLanguage());
}

std::string TranslationService::StartingLanguage() const {
  if (auto saved = Store::FindString(TranslationPrefsStrings::kLanguage)) return *saved;
  for (const ExpectedLanguage& expected : _config->expectedLanguages) {
    if (expected.language == Application::Language()) return expected.code;
  }
  return std::string(TranslationTable::kFallbackLanguage);
}

void TranslationService::StepLanguage(int columns) {
  const std::vector<std::string>& codes = _config->GetSupportedLanguages();
  const auto current = std::find(codes.begin(), codes.end(), _currentCode);
  if (current == codes.end()) return;
  // Adding the size keeps the sum from going negative: with 3 columns, a step of -1 from column 0
  // gives (0 + 3 - 1) % 3 = 2.
  ChangeLanguage(codes[(current - codes.begin() + std::ssize(codes) + columns) % std::ssize(codes)]);
}

void TranslationService::ChangeLanguage(const std::string& code) {
  _currentCode = code;
  _currentData = &_config->GetLanguageData(code);
  // Raised after both fields are set, so a listener that asks for texts gets the new language.
  OnLanguageChanged.Raise(code);
  Store::SetString(TranslationPrefsStrings::kLanguage, code);
}

const std::string& TranslationService::GetTranslatedString(std::string_view key) const {
  if (const auto found = _currentData->find(key); found != _currentData->end()) return found->second;
  const auto missing = _missingKeys.find(key);
  // A set's elements stay in place when others are added, so references handed out earlier remain
  // valid.
  return missing != _missingKeys.end() ? *missing : *_missingKeys.emplace(key).first;
}

}  // namespace tresses
