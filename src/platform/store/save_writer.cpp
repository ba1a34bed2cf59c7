/*
 * Hands save texts from the thread that posts them to the one that writes them, by swapping
 * strings under one mutex. Post fills `_waiting`; Work swaps that into `_written` and writes it
 * with the mutex released, and the result stays in `_outcome` until TakeOutcome. Without a thread,
 * Post writes before it returns.
 */
#include "platform/store/save_writer.hpp"

namespace tresses {

SaveWriter::SaveWriter(SaveFile& file, bool inBackground) : _file(file) {
  _waiting.reserve(kSaveRoom);
  _written.reserve(kSaveRoom);
  if (inBackground) _thread = std::thread([this] { Work(); });
}

SaveWriter::~SaveWriter() {
  if (!_thread.joinable()) return;
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void SaveWriter::Post(std::string& text) {
  if (!_thread.joinable()) return WriteNow(text);
  {
    const std::lock_guard lock(_mutex);
    // A text still waiting goes back to the caller unwritten, replaced by this one.
    std::swap(_waiting, text);
    _isWaiting = true;
  }
  _changed.notify_all();
}

std::optional<std::string> SaveWriter::TakeOutcome() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_outcome, std::nullopt);
}

void SaveWriter::Finish() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_isWaiting && !_writing; });
}

void SaveWriter::WriteNow(const std::string& text) {
  std::string outcome;
  try {
    _file.Write(text);
  } catch (const std::exception& failure) {
    outcome = failure.what();
  }
  const std::lock_guard lock(_mutex);
  _outcome = std::move(outcome);
}

void SaveWriter::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    if (!_changed.wait_for(lock, kHoldingPeriod, [this] { return _isWaiting || _stopping; })) {
      lock.unlock();
      // A failure here is the next write's to tell.
      try {
        _file.Hold();
      } catch (const std::exception&) {
      }
      lock.lock();
      continue;
    }
    // With nothing waiting, only `_stopping` can have ended the wait, so a text posted before the
    // destructor is written first.
    if (!_isWaiting) return;
    std::swap(_written, _waiting);
    _isWaiting = false;
    // Set before the mutex is released, or Finish could return while the text just taken is still
    // being written.
    _writing = true;
    lock.unlock();
    WriteNow(_written);
    lock.lock();
    _writing = false;
    _changed.notify_all();
  }
}

}  // namespace tresses
