#include "platform/store/save_writer.hpp"

namespace tresses {

SaveWriter::SaveWriter(SaveFile& file, bool inBackground) : _file(file) {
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

void SaveWriter::Post(std::string text) {
  if (!_thread.joinable()) return WriteNow(text);
  {
    const std::lock_guard lock(_mutex);
    _waiting = std::move(text);
  }
  _changed.notify_all();
}

std::optional<std::string> SaveWriter::TakeOutcome() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_outcome, std::nullopt);
}

void SaveWriter::Finish() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_waiting && !_writing; });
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
    _changed.wait(lock, [this] { return _waiting || _stopping; });
    if (!_waiting) return;
    const std::string text = *std::exchange(_waiting, std::nullopt);
    _writing = true;
    lock.unlock();
    WriteNow(text);
    lock.lock();
    _writing = false;
    _changed.notify_all();
  }
}

}  // namespace tresses
