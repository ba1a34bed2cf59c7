/*
 * Keeps labels in the current language and lets buttons switch it. The views share a base that
 * holds the translation service and offers two steps: subscribing to the change of language, and
 * writing a key's text on the label of the view's own object. The label views combine these steps,
 * differing in when the first text appears. The button views only ask the service for the next or
 * previous language; labels learn of a change through `OnLanguageChanged`, not from the buttons.
 */
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/world_label.hpp"
#include "services/translation/translation_service.hpp"

namespace tresses {

// The service pointer is null until `Construct` has run and `Translation()` dereferences it
// unchecked, so no hook that uses it may run earlier.
class TranslationView : public Component {
 public:
  void Construct(ITranslationService& translationService) { _translationService = &translationService; }

 protected:
  ITranslationService& Translation() const { return *_translationService; }

  /// From now on every change of language shows the text of `key` on this object's label.
  template <class AnyLabel>
  void FollowLanguage(std::string key) {
    // The handler owns its key, because it runs long after this call has returned and `Show` takes
    // only a view of the text. A later change to the caller's key does not reach it.
    Translation().OnLanguageChanged.Add(this, [this, key = std::move(key)] { Show<AnyLabel>(key); });
  }
  template <class AnyLabel>
  void Show(std::string_view key) const {
    Owner().Require<AnyLabel>().SetText(Translation().GetTranslatedString(key));
  }

 private:
  ITranslationService* _translationService = nullptr;
};

/// Keeps the label of its object in the current language.
class TranslatableUILabel final : public TranslationView {
 public:
  Id<TranslationKey> translationCode;

  REFLECT(TranslatableUILabel, translationCode)

 private:
  void OnCreated() override {
    // Subscribing writes nothing by itself, so the first text needs the separate `Show`.
    FollowLanguage<Label>(translationCode);
    Show<Label>(translationCode);
  }
};

class Translatable3DLabel final : public TranslationView {
 public:
  Id<TranslationKey> translationCode;
  /// Without it the label keeps its own text until the language changes.
  bool updateOnStart = false;

  REFLECT(Translatable3DLabel, translationCode, updateOnStart)

 private:
  void OnCreated() override { FollowLanguage<WorldLabel>(translationCode); }
  void OnFirstFrame() override {
    if (updateOnStart) Show<WorldLabel>(translationCode);
  }
};

/// Shows the current language's own name.
class TranslationCurrentLanguageLabel final : public TranslationView {
 public:
  REFLECT(TranslationCurrentLanguageLabel)

 private:
  inline static const std::string kKey = RequiredId<TranslationKey>("LANGUAGE_NAME");

  void OnCreated() override {
    FollowLanguage<Label>(kKey);
    Show<Label>(kKey);
  }
};

class TranslationNextLanguageButton final : public TranslationView {
 public:
  REFLECT(TranslationNextLanguageButton)

 private:
  void OnCreated() override {
    Owner().Require<Button>().OnClick.Add(this, [this] { Translation().ChangeLanguageToNext(); });
  }
};

class TranslationPreviousLanguageButton final : public TranslationView {
 public:
  REFLECT(TranslationPreviousLanguageButton)

 private:
  void OnCreated() override {
    Owner().Require<Button>().OnClick.Add(this, [this] { Translation().ChangeLanguageToPrevious(); });
  }
};

REGISTER_TYPE(TranslatableUILabel);
REGISTER_TYPE(Translatable3DLabel);
REGISTER_TYPE(TranslationCurrentLanguageLabel);
REGISTER_TYPE(TranslationNextLanguageButton);
REGISTER_TYPE(TranslationPreviousLanguageButton);

}  // namespace tresses
