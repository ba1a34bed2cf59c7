/*
 * Cuts and parses short texts without throwing on bad input: a parser returns an empty optional
 * instead. `Split` and `Trim` return views, so the caller's text must outlive them. `ParseSize`
 * builds on `Split` and `ParseInt` and inherits their strictness.
 */
#include "platform/core/text.hpp"

#include <algorithm>
#include <charconv>
#include <locale>
#include <sstream>

namespace tresses {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
  // Both ends are given, so texts of different length are unequal. The shift to upper case holds
  // for letters only, so the word must consist of lower-case ones.
  return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(),
                    [](char letter, char lower) { return letter == lower || letter == lower - 'a' + 'A'; });
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // What follows the last separator, even if empty: "a,,b" gives "a", "" and "b", and an empty
  // text gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  // "12px" stops before the end and a number too large for int sets `ec`; both are refused, as are
  // blanks and a leading plus.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  // Some standard libraries would read hexadecimal, "inf" and "nan" too.
  if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
  std::istringstream stream{std::string(text)};
  stream.imbue(std::locale::classic());
  float value = 0;
  // Reaching the end proves that nothing was left over: "1-2" stops at the minus and is refused.
  return stream >> value && stream.eof() ? std::optional(value) : std::nullopt;
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const std::vector<std::string_view> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that does not parse becomes 0, which the range test below refuses, as in "540x".
  const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return std::nullopt;
  return size;
}

}  // namespace tresses
