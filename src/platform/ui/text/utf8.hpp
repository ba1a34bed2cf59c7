#pragma once

#include <string>
#include <string_view>

namespace tresses {

/// Takes the first character off `text`, which is not empty. Broken UTF-8 reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

int CountCharacters(std::string_view text);

void RemoveLastCharacter(std::string& text);

}  // namespace tresses
