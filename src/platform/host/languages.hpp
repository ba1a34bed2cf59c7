#pragma once

#include <string_view>

#include "platform/host/device.hpp"

namespace tresses {

/// `code` is two small letters, as in ISO 639-1.
constexpr ESystemLanguage LanguageOfCode(std::string_view code) {
  if (code == "en") return ESystemLanguage::English;
  if (code == "fr") return ESystemLanguage::French;
  if (code == "de") return ESystemLanguage::German;
  if (code == "es") return ESystemLanguage::Spanish;
  return ESystemLanguage::Unknown;
}

}  // namespace tresses
