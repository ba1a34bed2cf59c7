/*
 * Checks the translation table and what depends on it: the choice of language at start, labels on
 * the canvas and in the world, the content audit and the font. Language tests restart the engine
 * with a given device language, tap the buttons for the next or previous language and compare one
 * line that joins four texts. Table tests write a small file of their own and load it directly.
 */
#include "platform/audit.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/text/font.hpp"
#include "platform/ui/world_label.hpp"
#include "services/translation/translation_service.hpp"
#include "support/canvas_test.hpp"

namespace tresses {
namespace {

constexpr char kTable[] = "texts/translations.csv";

class TranslationTest : public CanvasTest {
 protected:
  // The device language is set before the engine starts, since that is when it can decide the
  // first language. The canvas is rebuilt each time, so its labels start without an earlier
  // translation.
  void Restart(ESystemLanguage language) {
    device.language = language;
    StartEngine();
    LoadCore();
    SpawnCanvas(R"(
      {"name": "Yes", "components": {"Label": {}, "TranslatableUILabel": {"translationCode": "YES"}}},
      {"name": "Name", "components": {"Label": {}, "TranslationCurrentLanguageLabel": {}}},
      {"name": "Sign", "components": {"WorldLabel": {"text": "own"}, "Translatable3DLabel": {"translationCode": "YES"}}},
      {"name": "Eager", "components": {"WorldLabel": {}, "Translatable3DLabel": {"translationCode": "YES", "updateOnStart": true}}},
      {"name": "Next", "position": [100, 0, 0], "template": "templates/ui/round_pink.json", "components": {"TranslationNextLanguageButton": {}}},
      {"name": "Back", "template": "templates/ui/round_pink.json", "components": {"TranslationPreviousLanguageButton": {}}})");
  }
  // The order is language name, canvas label, world label, and world label with updateOnStart. The
  // third keeps its "own" text until the language changes, which makes it a sign of whether a
  // change took place.
  static std::string Shown() {
    return fmt::format("{} {} {} {}", Part<Text>("Name").text, Part<Text>("Yes").text,
                       Part<Text>("Sign").text, Part<Text>("Eager").text);
  }
};

TEST_F(TranslationTest, StartsInTheDevicesLanguageAndThenKeepsThePlayersChoice) {
  Restart(ESystemLanguage::Spanish);
  EXPECT_EQ(Shown(), "Español Sí own Sí");
  host->Tap(PixelOf("Next"));
  // Next wraps round from Spanish to English. The two steps back then lead through Spanish to
  // German, the choice that the restart must prefer to the device's French.
  EXPECT_EQ(Shown(), "English Yes Yes Yes");
  host->Tap(PixelOf("Back"));
  host->Tap(PixelOf("Back"));

  Restart(ESystemLanguage::French);
  EXPECT_EQ(Shown(), "Deutsch Ja own Ja");
}

TEST_F(TranslationTest, FallsBackToEnglishAndToTheKey) {
  Restart(ESystemLanguage::Unknown);
  EXPECT_EQ(Store::GetString("LANG"), "en-us");
  // The key that stands for itself outlives the caller's text of it, and so does a text of the table.
  std::string key = "NO_SUCH_KEY", known = "YES";
  const std::string_view missing = Resolve<ITranslationService>().GetTranslatedString(key);
  const std::string_view found = Resolve<ITranslationService>().GetTranslatedString(known);
  // Overwriting with the same length changes the characters in place, so a view into the caller's
  // string would now read as '#'.
  key.assign(key.size(), '#');
  known.assign(known.size(), '#');
  EXPECT_EQ(missing, "NO_SUCH_KEY");
  EXPECT_EQ(found, "Yes");

  Store::SetString("LANG", "xx-xx");
  host->Step();
  Restart(ESystemLanguage::French);
  host->Tap(PixelOf("Next"));
  // A stored code that the table lacks gives English, not the device's French. The tap changes
  // nothing here: the sign still says "own", and the stored code stays as it was.
  EXPECT_EQ(Shown(), "English Yes own Yes");
  EXPECT_EQ(Store::GetString("LANG"), "xx-xx");
}

TEST_F(TranslationTest, TakesCellsAsTheyStandWithEitherLineEnding) {
  for (const char* text :
       {"key;en-us;fr-fr\nA; a ;\nB;b;bé;spare", "key;en-us;fr-fr\r\nA; a ;\r\nB;b;bé\r\n"}) {
    content.Write("table.csv", text);
    const auto table = TranslationTable::Load("table.csv");
    // Spaces around a cell belong to its text. In the other column the cell after the last
    // semicolon is empty but present, and the surplus cell "spare" is ignored.
    EXPECT_EQ(table->languages["en-us"], (LanguageData{{"A", " a "}, {"B", "b"}}));
    EXPECT_EQ(table->languages["fr-fr"], (LanguageData{{"A", ""}, {"B", "bé"}}));
  }
}

TEST_F(TranslationTest, ABrokenTableIsReportedWithItsLine) {
  // Lines are counted from 1 with the header included. A single line break at the end is fine, but
  // a second one makes an empty line, as in the fourth case. Missing cells are errors, unlike
  // surplus ones.
  const std::pair<const char*, const char*> cases[] = {
      {"", "line 1: it is empty"},
      {"key;fr-fr", "line 1: there is no column \"en-us\""},
      {"key;en-us;en-us", "line 1: the language \"en-us\" stands twice"},
      {"key;en-us\nA;a\n\n", "line 3: it is empty"},
      {"key;en-us;fr-fr\nA;a", "line 2: expected 3 cells, found 2"},
      {"key;en-us\nA;a\nA;b", "line 3: the key \"A\" stands twice"},
  };
  for (const auto& [text, message] : cases) {
    content.Write("table.csv", text);
    EXPECT_THAT([] { TranslationTable::Load("table.csv"); },
                testing::ThrowsMessage<ContentError>(std::string("table.csv: ") + message));
  }
}

TEST_F(TranslationTest, TheAuditNamesALabelWhoseKeyTheTableLacks) {
  content.Write("sign.json",
                R"({"components": {"WorldLabel": {}, "Translatable3DLabel": {"translationCode": "YES"}},
    "children": [{"name": "Typo", "components": {"Label": {}, "TranslatableUILabel": {"translationCode": "YSE"}}}]})");
  StartEngine();
  // One finding is the whole result, so the valid key "YES" in the same file passes. The finding
  // leads from the file through the child to the field.
  EXPECT_THAT(
      ContentAudit::Run(),
      testing::ElementsAre(
          R"(sign.json: Typo/TranslatableUILabel.translationCode: there is no TranslationKey "YSE")"));
}

TEST_F(TranslationTest, TheTypefaceHasEveryCharacterOfTheTable) {
  const std::string table = Content::ReadFile(kTable);
  const Font& font = Font::Get();
  for (std::string_view rest = table; !rest.empty();) {
    // Taking a character also shortens the rest, which is what ends the loop.
    const char32_t code = TakeCharacter(rest);
    // A character without a glyph gets that of the question mark. ASCII is let through first,
    // because '?' itself would otherwise fail the comparison.
    EXPECT_TRUE(code < 0x80 || font.GlyphOf(code) != font.GlyphOf('?')) << "U+" << std::hex << int(code);
  }
}

}  // namespace
}  // namespace tresses
