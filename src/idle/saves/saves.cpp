#include "idle/saves/idle_prefs_strings.hpp"
#include "platform/store/store.hpp"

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

}  // namespace tresses
