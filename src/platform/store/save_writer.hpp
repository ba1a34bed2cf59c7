#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/store/save_file.hpp"

namespace tresses {

/// Writes saves to a `SaveFile`, either at once or on a thread of its own, so that a frame's logic does not
/// wait for the disk: a write and its two syncs take milliseconds, which then pass while the frame is drawn.
/// Only the newest save that is waiting is written; each write is whole, as the file's are.
class SaveWriter {
 public:
  /// Room that each text's string is given at once: a save of the whole campaign is about 2 KB, and growing
  /// one later allocates in the frame that commits.
  static constexpr size_t kSaveRoom = size_t{8} * 1024;
  /// How often the thread makes sure that the folder is still the one it holds, when it has nothing to write.
  /// A folder deleted while the game runs is so made again, and one put back is so taken, before another game
  /// that the player starts can take it.
  static constexpr std::chrono::milliseconds kHoldingPeriod{500};

  SaveWriter(SaveFile& file, bool inBackground);
  /// Writes what is waiting first.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;

  /// Takes `text`, and leaves in its place an earlier text's string, so that its room serves again.
  void Post(std::string& text);
  /// Of the writes finished since the last call, the last: empty when it succeeded, else why it failed.
  /// None when no write has finished since.
  std::optional<std::string> TakeOutcome();
  /// Returns once all that was posted has been written or has failed.
  void Finish();

 private:
  void WriteNow(const std::string& text);
  void Work();

  SaveFile& _file;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::string _waiting;  ///< posted and not yet taken by the thread
  bool _isWaiting = false;
  std::string _written;  ///< the thread's, taken from `_waiting`
  bool _writing = false;
  bool _stopping = false;
  std::optional<std::string> _outcome;
  std::thread _thread;  ///< last, so that it starts once all above it are made
};

}  // namespace tresses
