#include "platform/store/save_file.hpp"

#include "platform/core/fail.hpp"
#include "platform/core/log.hpp"

namespace tresses {
namespace {

constexpr char kSave[] = "save.json";
constexpr char kBackup[] = "save.json.bak";
constexpr char kUnfinished[] = "save.json.new";

}  // namespace

Json::Members SaveFile::Load() {
  std::optional<Json::Members> saved = TryLoad(kSave);
  if (!saved) saved = TryLoad(kBackup);
  try {
    SetDamagedAside();
  } catch (const std::exception& failure) {
    Log::Warning("{}", failure.what());
  }
  return saved.value_or(Json::Members{});
}

std::optional<Json::Members> SaveFile::TryLoad(const std::string& name) {
  try {
    if (!_folder->Exists(name)) return std::nullopt;
    Json json = Json::Parse(_folder->Read(name));
    if (!json.As<Json::Members>()) Fail("it is not an object");
    return std::move(*json.As<Json::Members>());
  } catch (const std::exception& failure) {
    Log::Warning("{} cannot be loaded and is set aside: {}", name, failure.what());
    _damaged.push_back(name);
    return std::nullopt;
  }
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
