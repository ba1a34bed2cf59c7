#pragma once

#include <string>

#include "platform/content/content_error.hpp"

namespace tresses {

/// The pages that open unless content names the publisher's own.
inline constexpr char kDefaultPrivacyPolicyUrl[] = "https://example.com/privacy-policy";
inline constexpr char kDefaultTermsOfUseUrl[] = "https://example.com/terms-of-use";

/// Reports an address that `Application::OpenUrl` would refuse.
void CheckPageAddress(const Checker& check, std::string_view field, const std::string& url);

}  // namespace tresses
