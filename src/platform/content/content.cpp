/*
 * Finds content files in the folders and turns each reference into a shared slot, which later
 * references to the same path are handed again. Plain files go through `ReadFileReference`, whose
 * slot puts off loading. Configs go through `ReadConfig`, which reads a whole group that refer to
 * each other before it checks any. An awaited file counts as existing but throws `AwaitedFile`
 * when read, and `LoadReferenced` passes over it. The static functions work on the ambient
 * `Content`.
 */
#include "platform/content/content.hpp"

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/content/config.hpp"
#include "platform/core/scoped.hpp"
#include "platform/core/text.hpp"

namespace tresses {
namespace {

namespace fs = std::filesystem;

// "a/b#c" gives "a/b"; without a '#', `find` returns npos and the whole path is kept. The result
// views the caller's text.
std::string_view FileOf(std::string_view path) { return path.substr(0, path.find('#')); }

/// A path has one spelling, which keeps one copy of each asset, and it cannot leave the content folder.
bool IsPlainPath(std::string_view path) {
  for (const std::string_view step : Split(path, '/')) {
    if (step.empty() || step == "." || step == "..") return false;
  }
  return true;
}

void RequireFile(const Reader& reader) {
  if (!Content::Exists(reader.Text()))
    reader.Fail(fmt::format("there is no file \"{}\"", FileOf(reader.Text())));
}

// Local to the function, so that it is built on the first call and openers may be added from
// static initialisers in any order.
std::map<std::type_index, Content::Opener>& Openers() {
  static std::map<std::type_index, Content::Opener> openers;
  return openers;
}

}  // namespace

Content::Content(std::vector<fs::path> folders) : _folders(std::move(folders)) {}

// Slots are shared, and configs may refer to each other in a circle, so dropping the maps alone
// need not end the assets.
Content::~Content() {
  for (const auto& entry : _configs) entry.second->Release();
  for (const auto& entry : _files) entry.second->Release();
}

fs::path Content::Locate(std::string_view path) const {
  if (!IsPlainPath(FileOf(path))) return {};
  for (const fs::path& folder : _folders) {
    // With an error code, a folder that cannot be examined counts as one without the file, and the
    // search goes on.
    std::error_code ignored;
    if (fs::path file = folder / FileOf(path); fs::is_regular_file(file, ignored)) return file;
  }
  return {};
}

bool Content::Exists(std::string_view path) {
  // Only the file is looked for: "a#b" exists whenever "a" does, whether or not it has such a
  // piece.
  return Get()._awaited.contains(FileOf(path)) || !Get().Locate(path).empty();
}

bool Content::Awaits(int part) {
  Content& content = Get();
  const bool waits = std::any_of(content._awaited.begin(), content._awaited.end(),
                                 [&](const auto& file) { return file.second <= part; });
  // Kept for `IsWaiting`, which asks again with this part. With files awaited for parts 0 and 2,
  // asking for 1 is true because of part 0; once that file arrives, the next call clears this.
  content._waitedPart = waits ? std::optional(part) : std::nullopt;
  return waits;
}

std::string Content::ReadFile(std::string_view path) {
  // Tested before the folders, so an awaited file fails even if a copy is already there.
  if (Get()._awaited.contains(FileOf(path))) throw AwaitedFile(FileOf(path));
  const fs::path location = Get().Locate(path);
  if (location.empty()) throw ContentError(FileOf(path), "", "there is no such file");
  // Opened at its end, so that `tellg` gives the size; binary mode keeps that size equal to the
  // bytes read.
  std::ifstream file(location, std::ios::binary | std::ios::ate);
  if (!file) throw ContentError(FileOf(path), "", "the file cannot be read");
  // In one read of the known size: copying through a string stream cost a fifth of loading a model.
  const std::streamoff size = file.tellg();
  if (size < 0) throw ContentError(FileOf(path), "", "the file cannot be read");
  std::string bytes(static_cast<size_t>(size), '\0');
  file.seekg(0);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw ContentError(FileOf(path), "", "the file cannot be read");
  return bytes;
}

Json Content::ReadJson(std::string_view path) {
  // A parse failure is given `path`; errors that already name a file, `AwaitedFile` among them,
  // pass through unchanged.
  return BlameFile(path, [&] { return Json::Parse(ReadFile(path)); });
}

std::vector<std::string> Content::ListFiles() {
  // The set both sorts the paths and merges those that stand in several folders.
  std::set<std::string> paths;
  for (const fs::path& folder : Get()._folders) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(folder).generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

std::shared_ptr<AssetSlot> Content::ReadFileReference(const Reader& reader, std::type_index type,
                                                      AssetSlot::Loader loader) {
  // The key holds the whole text, piece included, and the type: one path read as two types has two
  // slots.
  const std::pair key(reader.Text(), type);
  if (const auto known = _files.find(key); known != _files.end()) return known->second;
  RequireFile(reader);
  const auto slot = std::make_shared<AssetSlot>(reader.Text(), loader);
  if (IsAuditing()) Audit([slot] { slot->Value(); });
  return _files[key] = slot;
}

bool Content::AddOpener(std::type_index type, Opener open) { return Openers().emplace(type, open).second; }

void Content::LoadReferenced(const std::vector<std::type_index>& types, bool opening) {
  // Opening one may name more files, so this goes on until a round finds none.
  for (size_t known = 0; known != _files.size();) {
    known = _files.size();
    // Gathered first, because loading or opening may add to `_files`. If 3 files bring in 2 more,
    // the second round handles all 5, finds no others and ends the loop. Openers therefore run
    // again in each round and must bear repetition.
    std::vector<std::pair<std::shared_ptr<AssetSlot>, Opener>> slots;
    for (const auto& [key, slot] : _files) {
      if (std::find(types.begin(), types.end(), key.second) == types.end()) continue;
      const auto opener = Openers().find(key.second);
      slots.emplace_back(slot, !opening || opener == Openers().end() ? nullptr : opener->second);
    }
    for (const auto& [slot, open] : slots) {
      try {
        Object& asset = slot->Value();
        if (open) open(asset);
      } catch (const AwaitedFile&) {
        // Its slot stays empty, and a later load, or its first use, takes it.
      }
    }
  }
}

std::shared_ptr<AssetSlot> Content::ReadConfig(const Reader& reader, const std::type_info& expected) {
  // Pending checks mean that a load is under way, so this config joins its group instead of
  // starting one.
  return _pendingChecks ? LoadConfig(reader, expected) : LoadConfigTree(reader, expected);
}

/// Configs may refer to each other in a circle, so none is checked until all are read. If any is broken,
/// all are forgotten: no later load may be handed one that is half read or unchecked.
std::shared_ptr<AssetSlot> Content::LoadConfigTree(const Reader& reader, const std::type_info& expected) {
  std::vector<PendingCheck> pending;
  try {
    std::shared_ptr<AssetSlot> root;
    {
      const Scoped collecting(_pendingChecks, &pending);
      root = LoadConfig(reader, expected);
    }
    // Backwards, so that a config's check can rely on those that it brought in.
    for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry) {
      // If A brings in B, the list is A, B, and B is checked first. The cast holds because
      // `BuildConfig` queues nothing but configs.
      static_cast<const Config&>(entry->config->Value()).Check(entry->checker);
    }
    return root;
  } catch (...) {
    for (const PendingCheck& entry : pending) {
      // Just this group is forgotten; configs from earlier, finished loads stay. One written in
      // place has an empty path and no entry to erase.
      _configs.erase(entry.config->Path());
      entry.config->Release();
    }
    throw;
  }
}

std::shared_ptr<AssetSlot> Content::LoadConfig(const Reader& reader, const std::type_info& expected) {
  if (reader.Value().As<Json::Members>()) return BuildConfig(reader, "", expected);
  const std::string& path = reader.Text();
  // In a circle A, B, A, the second A ends here with a slot that is still being read, which stops
  // the recursion.
  if (const auto known = _configs.find(path); known != _configs.end()) return known->second;
  RequireFile(reader);
  const Json json = ReadJson(path);
  if (!json.Find("$type")) reader.FailExpecting("a config, which names its \"$type\"");
  return BuildConfig(Reader(json, {.file = path}), path, expected);
}

std::shared_ptr<AssetSlot> Content::BuildConfig(const Reader& reader, const std::string& path,
                                                const std::type_info& expected) {
  const Json* given = reader.Value().Find("$type");
  const Json typeName = given ? *given : Json(NameOf(expected));
  const Reader typeReader = reader.Member("$type", typeName);
  const RegisteredType* type = Registry::Find(typeReader.Text());
  std::unique_ptr<Object> config = type ? type->create() : nullptr;
  // Casting null gives null, so an unknown name and a type that is no config fail alike.
  // `expected` merely fills in a missing name; the codec of `Asset` tests the type itself.
  if (!dynamic_cast<Config*>(config.get())) typeReader.FailExpecting("the name of a config type");

  const auto slot = std::make_shared<AssetSlot>(path, std::move(config));
  // Entered and queued before the fields are read: a circle must find the slot, and a failure
  // midway must leave it in the list that `LoadConfigTree` undoes.
  if (!path.empty()) _configs[path] = slot;
  _pendingChecks->push_back({slot, reader.MakeChecker()});
  type->Read(slot->Value(), reader);
  return slot;
}

Json Content::WriteReference(AssetSlot* slot) {
  if (!slot) return {};
  if (!slot->Path().empty()) return slot->Path();
  if (!dynamic_cast<Config*>(&slot->Value())) return {};  // made while playing: there is nothing to save
  const RegisteredType& type = Registry::Of(slot->Value());
  Json json;
  json["$type"] = type.type.name;
  // Merged after "$type" is set, so the type name comes first in the object.
  json.Merge(type.Write(slot->Value()));
  return json;
}

}  // namespace tresses
