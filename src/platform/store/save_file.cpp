#include "platform/store/save_file.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/fail.hpp"
#include "platform/core/log.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {
namespace {

constexpr char kSave[] = "save.json";
constexpr char kBackup[] = "save.json.bak";
constexpr char kUnfinished[] = "save.json.new";

const Json* Find(const Json::Members& save, std::string_view key) {
  const auto found =
      std::find_if(save.begin(), save.end(), [&](const auto& member) { return member.first == key; });
  return found == save.end() ? nullptr : &found->second;
}

bool Reads(const std::string& key, const Json& value) { return SavedKeys::KindOf(key).Fault(value).empty(); }

/// Why the game cannot read all of `save`, a line for each value: one that is not what its key must hold, or
/// one that `older`, the save before it, holds readably and it lacks. The game deletes no key.
std::vector<std::string> FaultsOf(const Json::Members& save, const Json::Members* older) {
  std::vector<std::string> faults;
  for (const auto& [key, value] : save) {
    std::string fault = SavedKeys::KindOf(key).Fault(value);
    if (!fault.empty()) faults.push_back(fmt::format("\"{}\": {}", key, fault));
  }
  for (const auto& [key, value] : older ? *older : Json::Members{}) {
    if (!Find(save, key) && Reads(key, value)) faults.push_back(fmt::format("\"{}\" is missing", key));
  }
  return faults;
}

/// The readable values of `newer`, with those that it lacks taken from `older` where it has them readably.
Json::Members Salvage(Json::Members newer, const Json::Members& older) {
  std::erase_if(newer, [](const auto& member) { return !Reads(member.first, member.second); });
  for (const auto& [key, value] : older) {
    if (!Find(newer, key) && Reads(key, value)) newer.emplace_back(key, value);
  }
  return newer;
}

}  // namespace

Json::Members SaveFile::Load() {
  std::optional<Json::Members> saved = TryLoad(kSave), backup = TryLoad(kBackup);
  const std::vector<std::string> savedFaults =
      saved ? FaultsOf(*saved, backup ? &*backup : nullptr) : std::vector<std::string>();
  const std::vector<std::string> backupFaults =
      backup ? FaultsOf(*backup, nullptr) : std::vector<std::string>();
  Json::Members loaded;
  if (saved && savedFaults.empty()) {
    loaded = std::move(*saved);
  } else if (backup && backupFaults.empty()) {
    if (saved) SetAsideLater(kSave, savedFaults);
    loaded = std::move(*backup);
  } else {
    // Neither is whole: what can be read of the newer, and of the older what the newer lacks.
    if (saved) SetAsideLater(kSave, savedFaults);
    if (backup) SetAsideLater(kBackup, backupFaults);
    if (saved)
      loaded = Salvage(std::move(*saved), backup ? *backup : Json::Members{});
    else if (backup)
      loaded = Salvage(std::move(*backup), {});
  }
  try {
    SetDamagedAside();
  } catch (const std::exception& failure) {
    Log::Warning("{}", failure.what());
  }
  return loaded;
}

std::optional<Json::Members> SaveFile::TryLoad(const std::string& name) {
  try {
    if (!_folder->Exists(name)) return std::nullopt;
    Json json = Json::Parse(_folder->Read(name));
    if (!json.As<Json::Members>()) Fail("it is not an object");
    return std::move(*json.As<Json::Members>());
  } catch (const std::exception& failure) {
    SetAsideLater(name, {failure.what()});
    return std::nullopt;
  }
}

void SaveFile::SetAsideLater(const std::string& name, const std::vector<std::string>& reasons) {
  constexpr size_t kReasonsTold = 3;
  const size_t told = std::min(reasons.size(), kReasonsTold);
  Log::Warning("{} cannot be loaded whole and is set aside: {}{}", name,
               fmt::join(reasons.begin(), reasons.begin() + static_cast<std::ptrdiff_t>(told), "; "),
               reasons.size() > told ? "; ..." : "");
  _damaged.push_back(name);
}

void SaveFile::SetDamagedAside() {
  for (; !_damaged.empty(); _damaged.pop_back()) {
    const std::string& name = _damaged.back();
    if (!_folder->Exists(name)) continue;
    int number = 1;
    while (_folder->Exists(fmt::format("{}.damaged-{}", name, number))) ++number;
    _folder->Rename(name, fmt::format("{}.damaged-{}", name, number));
  }
}

void SaveFile::Write(const std::string& text) {
  SetDamagedAside();
  _folder->Write(kUnfinished, text);
  // Between the two renames there is no save, and the backup is the old one.
  if (_folder->Exists(kSave)) _folder->Rename(kSave, kBackup);
  _folder->Rename(kUnfinished, kSave);
  _folder->Sync();
}

}  // namespace tresses
