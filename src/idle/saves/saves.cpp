#include "idle/saves/idle_prefs_strings.hpp"
#include "idle/saves/saved_document.hpp"
#include "platform/core/log.hpp"

namespace tresses {
namespace {

/// Valid until the next call. The text is kept, so that once it has room, asking allocates nothing.
std::string_view CompletionKey(std::string_view salonId) {
  static std::string key;
  key.assign(IdleSalonCompletion::SalonCompleteNarrationKey);
  key += salonId;
  return key;
}

}  // namespace

bool IdleSalonCompletion::IsStored(std::string_view salonId) {
  return Store::GetInt(CompletionKey(salonId)) == 1;
}

void IdleSalonCompletion::Save(std::string_view salonId) { Store::SetInt(CompletionKey(salonId), 1); }

void SetDamagedDocumentAside(std::string_view key, std::string_view reason) {
  std::string sideKey;
  for (int number = 1; sideKey.empty() || Store::HasKey(sideKey); ++number) {
    sideKey = fmt::format("{}.damaged-{}", key, number);
  }
  Store::SetString(sideKey, Store::GetString(key));
  Store::DeleteKey(key);
  Log::Warning("the saved \"{}\" is damaged and was kept as \"{}\": {}", key, sideKey, reason);
}

}  // namespace tresses
