#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/content/asset.hpp"
#include "platform/content/codec.hpp"
#include "platform/core/ambient.hpp"

namespace tresses {

/// The files that the game loads, and the one copy of each asset made from them. Paths are relative to
/// the content folder; "file#piece" names a piece of a file.
class Content : public Ambient<Content> {
 public:
  /// A file in an earlier folder hides one of the same path in a later folder.
  explicit Content(std::vector<std::filesystem::path> folders);
  ~Content();

  static bool Exists(std::string_view path);

  /// A host that fetches the content as the game plays (the browser's) names the files that have yet to come,
  /// each with the part of the game from which it may be read: they exist, but reading one fails until it
  /// `Arrive`s. A scene's load leaves them for a later load, and the game waits for a part's files where it
  /// may.
  void Await(std::string path, int part) { _awaited[std::move(path)] = part; }
  void Arrive(const std::string& path) { _awaited.erase(path); }
  static bool IsAwaited(std::string_view path) { return Get()._awaited.contains(path); }
  /// Whether some file of `part`, or of a part before it, has yet to come. The game asks before it begins a
  /// part.
  static bool Awaits(int part);
  /// Whether the last part that the game asked for still awaits files, so that the host may show the wait.
  static bool IsWaiting() { return Get()._waitedPart && Awaits(*Get()._waitedPart); }
  /// These throw a `ContentError` when the file cannot be read or parsed.
  static std::string ReadFile(std::string_view path);
  static Json ReadJson(std::string_view path);
  /// Every file's path, sorted.
  static std::vector<std::string> ListFiles();

  /// What the codec of `Asset` is made of.
  std::shared_ptr<AssetSlot> ReadConfig(const Reader& reader, const std::type_info& expected);
  std::shared_ptr<AssetSlot> ReadFileReference(const Reader& reader, std::type_index type,
                                               AssetSlot::Loader loader);
  static Json WriteReference(AssetSlot* slot);
  /// Loads every file of these types that loaded content refers to, and so on, so that play need not. With
  /// `opening`, it opens each one that has an opener, so that what that names is found too.
  void LoadReferenced(const std::vector<std::type_index>& types, bool opening);
  /// Some assets name further files only once they are opened, as a template does once its objects'
  /// fields are read.
  using Opener = void (*)(Object& asset);
  static bool AddOpener(std::type_index type, Opener open);

  /// While all content is being checked, work that play would put off until first use is queued here.
  bool IsAuditing() const { return _audit != nullptr; }
  void Audit(std::function<void()> check) { _audit->push_back(std::move(check)); }
  void SetAuditQueue(std::vector<std::function<void()>>* queue) { _audit = queue; }

 private:
  struct PendingCheck {
    std::shared_ptr<AssetSlot> config;
    Checker checker;
  };

  std::filesystem::path Locate(std::string_view path) const;
  std::shared_ptr<AssetSlot> LoadConfigTree(const Reader& reader, const std::type_info& expected);
  std::shared_ptr<AssetSlot> LoadConfig(const Reader& reader, const std::type_info& expected);
  std::shared_ptr<AssetSlot> BuildConfig(const Reader& reader, const std::string& path,
                                         const std::type_info& expected);

  std::vector<std::filesystem::path> _folders;
  NameMap<std::shared_ptr<AssetSlot>> _configs;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<AssetSlot>> _files;
  std::map<std::string, int, std::less<>> _awaited;  ///< by path, with its part
  std::optional<int> _waitedPart;
  std::vector<PendingCheck>* _pendingChecks = nullptr;  ///< of the configs being loaded together
  std::vector<std::function<void()>>* _audit = nullptr;
};

}  // namespace tresses
