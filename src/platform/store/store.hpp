#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ambient.hpp"
#include "platform/store/save_file.hpp"
#include "platform/store/save_writer.hpp"

namespace tresses {

/// The player's progress: integers and strings by key. All that a frame changes becomes durable together
/// at its end. What each key must hold is declared with `SavedKeys`; a value that is not is never saved, and
/// a save that holds one is not loaded while its backup can be (`SaveFile`). A value of the wrong type reads
/// as absent. No key is ever deleted, so that a key which a save lacks and its backup holds tells of damage.
class Store : public Ambient<Store> {
 public:
  /// Without a folder nothing is kept beyond the process. In the background, a commit is written on a
  /// thread of the store's own while the frame is drawn, and all are written by the time the store ends.
  explicit Store(std::unique_ptr<ISaveFolder> folder, bool inBackground = false);
  ~Store();

  static std::optional<int> FindInt(std::string_view key);
  static std::optional<std::string> FindString(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0) { return FindInt(key).value_or(fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return FindString(key).value_or(std::string(fallback));
  }
  static bool HasKey(std::string_view key) { return FindInt(key) || FindString(key); }

  /// Each logs an error, and saves nothing, when the value is not what `SavedKeys` says that the key holds.
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string value);

  /// Writes the changes, if there are any. When that fails it warns once, and tries again every so often.
  void Commit();
  /// Returns once every commit is on disk or has failed. Nothing that a commit holds may be shown before.
  void AwaitWritten();

 private:
  const Json* Find(std::string_view key) const;
  void Set(std::string_view key, Json value);
  void Write();
  /// Warns of a failed write, once, and has the changes written again later.
  void Settle(std::optional<std::string> outcome);

  std::optional<SaveFile> _file;
  std::optional<SaveWriter> _writer;  ///< of `_file`
  using Values = std::map<std::string, Json, std::less<>>;
  Values _values;
  /// Made with the store, each with room for a long key, for the keys that are first saved later: saving one
  /// then allocates nothing, until they run out.
  std::vector<Values::node_type> _spareNodes;
  /// The text of a save, kept with its room: the writer hands back an earlier one for each it takes.
  std::string _text;
  bool _unsaved = false;
  bool _failing = false;
  int _commitsToSkip = 0;
};

}  // namespace tresses
