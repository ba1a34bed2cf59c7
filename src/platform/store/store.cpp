#include "platform/store/store.hpp"

#include "platform/core/log.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {
namespace {

/// About a second of frames: a failing disk must not slow every one of them.
constexpr int kCommitsBetweenRetries = 60;

/// More than a whole campaign saves anew after its launch, and longer than any of its keys.
constexpr size_t kSpareKeys = 64;
constexpr size_t kKeyRoom = 48;

}  // namespace

Store::Store(std::unique_ptr<ISaveFolder> folder, bool inBackground) {
  _spareNodes.reserve(kSpareKeys);
  for (size_t i = 0; i < kSpareKeys; ++i) {
    Values made;
    made.emplace();
    _spareNodes.push_back(made.extract(made.begin()));
    _spareNodes.back().key().reserve(kKeyRoom);
  }
  if (!folder) return;
  for (auto& member : _file.emplace(std::move(folder)).Load()) _values.insert(std::move(member));
  _writer.emplace(*_file, inBackground);
  _text.reserve(SaveWriter::kSaveRoom);
}

Store::~Store() {
  Write();
  AwaitWritten();
}

const Json* Store::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

std::optional<int> Store::FindInt(std::string_view key) {
  const Json* value = Get().Find(key);
  const int64_t* number = value ? value->As<int64_t>() : nullptr;
  if (!number || *number != static_cast<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<std::string> Store::FindString(std::string_view key) {
  const Json* value = Get().Find(key);
  if (!value || !value->As<std::string>()) return std::nullopt;
  return *value->As<std::string>();
}

void Store::SetInt(std::string_view key, int value) {
  if (FindInt(key) != value) Get().Set(key, value);
}

void Store::SetString(std::string_view key, std::string value) {
  if (FindString(key) != value) Get().Set(key, std::move(value));
}

void Store::Set(std::string_view key, Json value) {
  // A save that holds what the game cannot read back is taken for damaged at the next launch. A document is
  // checked there only: reading one takes long.
  if (const SavedKeys::Kind& kind = SavedKeys::KindOf(key); !kind.IsDocument()) {
    if (const std::string fault = kind.Fault(value); !fault.empty()) {
      return Log::Error("\"{}\" cannot be saved as {}: {}", key, value.Dump(), fault);
    }
  }
  // Looked up by the view, so that changing a key that is there allocates nothing; a new one takes a spare
  // node.
  if (const auto found = _values.find(key); found != _values.end()) {
    found->second = std::move(value);
  } else if (!_spareNodes.empty()) {
    Values::node_type node = std::move(_spareNodes.back());
    _spareNodes.pop_back();
    node.key().assign(key);
    node.mapped() = std::move(value);
    _values.insert(std::move(node));
  } else {
    _values.emplace(key, std::move(value));
  }
  _unsaved = true;
}

void Store::Commit() {
  if (_commitsToSkip > 0) {
    --_commitsToSkip;
  } else {
    Write();
  }
}

void Store::AwaitWritten() {
  if (!_writer) return;
  _writer->Finish();
  Settle(_writer->TakeOutcome());
}

void Store::Write() {
  if (!_writer) return;
  if (_unsaved) {
    _text.clear();
    JsonWriter(_text, 1).WriteObject(_values);
    _writer->Post(_text);
    _unsaved = false;
  }
  Settle(_writer->TakeOutcome());
}

void Store::Settle(std::optional<std::string> outcome) {
  if (!outcome) return;
  if (outcome->empty()) {
    _failing = false;
    return;
  }
  if (!_failing) Log::Warning("progress is not being saved: {}", *outcome);
  _failing = _unsaved = true;
  _commitsToSkip = kCommitsBetweenRetries;
}

}  // namespace tresses
