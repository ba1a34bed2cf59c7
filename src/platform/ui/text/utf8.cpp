/*
 * Reads UTF-8 one character at a time. Each call takes at least one byte, even from broken input,
 * so loops over a text come to an end.
 */
#include "platform/ui/text/utf8.hpp"

namespace tresses {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (first < 0x80) return first;
  // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 would go past U+10FFFF.
  if (first < 0xC2 || first > 0xF4) return kReplacement;

  const int following = first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3;
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
  // bytes.
  char32_t character = first & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that does not fit is left in place: E2 41 reads as U+FFFD, then "A".
    if (text.empty() || !IsContinuation(text.front())) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  // The loop has removed the continuation bytes; this takes the lead byte or the ASCII character.
  if (!text.empty()) text.pop_back();
}

}  // namespace tresses
