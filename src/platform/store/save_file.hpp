#pragma once

#include <memory>
#include <optional>

#include "platform/content/json.hpp"
#include "platform/store/save_folder.hpp"

namespace tresses {

/// `save.json` and its backup. Whenever the process dies or the disk fails, what is loaded next is one
/// whole save: the last one written, or the one before it.
class SaveFile {
 public:
  explicit SaveFile(std::unique_ptr<ISaveFolder> folder) : _folder(std::move(folder)) {}

  /// The save, else the backup, else nothing. A file is damaged when it does not parse, or when the game
  /// cannot read one of its values as what the key must hold (`SavedKeys`), or when it lacks a value that the
  /// backup holds readably. A damaged file is warned of and set aside; when neither is whole, what can be
  /// read of them is loaded.
  Json::Members Load();
  /// Throws when the disk fails; it may be called again.
  void Write(const std::string& text);
  /// See `ISaveFolder::Hold`. Throws when another game holds the folder now.
  void Hold() { _folder->Hold(); }

 private:
  std::optional<Json::Members> TryLoad(const std::string& name);
  void SetAsideLater(const std::string& name, const std::vector<std::string>& reasons);
  void SetDamagedAside();

  std::unique_ptr<ISaveFolder> _folder;
  /// Files that could not be loaded and still have their names. Nothing is written until they are set aside.
  std::vector<std::string> _damaged;
};

}  // namespace tresses
