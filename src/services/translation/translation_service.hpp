#pragma once

#include <set>

#include "platform/core/event.hpp"
#include "platform/inject/installer.hpp"
#include "platform/store/saved_keys.hpp"
#include "services/translation/translation_config.hpp"

namespace tresses {

struct TranslationPrefsStrings {
  static constexpr std::string_view kLanguage = "LANG";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Text(), {kLanguage}};
};

/// The interface's texts in the player's language.
class ITranslationService : public Service {
 public:
  /// Carries the new language's code.
  Event<const std::string&> OnLanguageChanged;

  /// These go round the table's columns. They do nothing while the current language is not one of them.
  virtual void ChangeLanguageToNext() = 0;
  virtual void ChangeLanguageToPrevious() = 0;
  /// The table's text, or `key` itself when the table lacks it. Either lives as long as the service.
  virtual const std::string& GetTranslatedString(std::string_view key) const = 0;
};

class TranslationService final : public ITranslationService {
 public:
  void Construct(TranslationConfig& config);

  void ChangeLanguageToNext() override { StepLanguage(1); }
  void ChangeLanguageToPrevious() override { StepLanguage(-1); }
  const std::string& GetTranslatedString(std::string_view key) const override;

 private:
  std::string StartingLanguage() const;
  void StepLanguage(int columns);
  void ChangeLanguage(const std::string& code);

  const TranslationConfig* _config = nullptr;
  std::string _currentCode;
  const LanguageData* _currentData = nullptr;
  /// The keys that were asked for and are missing, which then stand for their own text.
  mutable std::set<std::string, std::less<>> _missingKeys;
};

struct TranslationInstaller : Installer {
  Asset<TranslationConfig> config;

  void InstallBindings(Container& container) override {
    container.BindInstance(*config);
    container.Bind<ITranslationService, TranslationService>();
  }

  REFLECT(TranslationInstaller, config)
};

}  // namespace tresses
