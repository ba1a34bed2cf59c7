/*
 * Parses the translation file into one map of texts for each language. The first line sets the
 * columns, and each later line adds one key to every language, so the header must be read first.
 * Each line has its own checker, which carries the line's number into the error.
 */
#include "services/translation/translation_table.hpp"

#include "platform/content/content.hpp"
#include "platform/core/text.hpp"

namespace tresses {
namespace {

using Cells = std::vector<std::string_view>;

void ReadHeader(const Cells& cells, const Checker& check, TranslationTable& table) {
  // The first cell heads the key column and is no language.
  table.codes.assign(cells.begin() + 1, cells.end());
  for (const std::string& code : table.codes) {
    check.That(table.languages.try_emplace(code).second, "",
               fmt::format("the language \"{}\" stands twice", code));
  }
  check.That(table.languages.contains(TranslationTable::kFallbackLanguage), "",
             fmt::format("there is no column \"{}\"", TranslationTable::kFallbackLanguage));
}

void ReadEntry(const Cells& cells, const Checker& check, TranslationTable& table) {
  // The key takes one cell, so two languages need at least three. The loop below relies on this
  // when it reads `cells[i + 1]`.
  check.That(cells.size() > table.codes.size(), "",
             fmt::format("expected {} cells, found {}", table.codes.size() + 1, cells.size()));
  bool isNew = true;
  for (size_t i = 0; i < table.codes.size(); ++i)
    isNew &= table.languages[table.codes[i]].emplace(cells[0], cells[i + 1]).second;
  check.That(isNew, "", fmt::format("the key \"{}\" stands twice", cells[0]));
  OfferId<TranslationKey>(cells[0]);
}

}  // namespace

std::unique_ptr<TranslationTable> TranslationTable::Load(const std::string& path) {
  // The lines and cells are views into this string, so it must outlive the loop. The table stores
  // copies.
  std::string text = Content::ReadFile(path);
  // A final line break would otherwise leave an empty last line, which the check below rejects.
  if (text.ends_with('\n')) text.pop_back();

  auto table = std::make_unique<TranslationTable>();
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Without this, a file with Windows line ends would keep a '\r' in its last column, even in
    // the language code.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const Checker check(path, fmt::format("line {}", ++number));
    check.That(!line.empty(), "", "it is empty");
    (number == 1 ? ReadHeader : ReadEntry)(Split(line, ';'), check, *table);
  }
  return table;
}

}  // namespace tresses
