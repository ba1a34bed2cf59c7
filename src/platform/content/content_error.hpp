#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tresses {

/// Broken content. Its text is one line: "file: field: reason", or "file: reason" for a whole file.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view file, std::string_view field, std::string_view reason);
};

/// A file that exists but has not yet been brought: see `Content::Await`.
class AwaitedFile : public ContentError {
 public:
  explicit AwaitedFile(std::string_view file) : ContentError(file, "", "it has not been downloaded yet") {}
};

/// Runs `work` and returns its result. A failure that names no file yet is passed on as a fault of `file`.
template <class Work>
auto BlameFile(std::string_view file, Work&& work) {
  try {
    return work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& failure) {
    throw ContentError(file, "", failure.what());
  }
}

/// Lets a config, component or record state the rules that its fields must keep.
class Checker {
 public:
  Checker(std::string file, std::string field) : _file(std::move(file)), _field(std::move(field)) {}

  /// Reports `field` as broken, for `reason`, unless `holds`.
  void That(bool holds, std::string_view field, std::string_view reason) const;

  /// Where `field` stands: "file: field". The same for every reading of the same file.
  std::string Where(std::string_view field) const;

  /// Reports the list `field` when two of its items have the same `idOf(item)`, which is text.
  template <class List, class IdOf>
  void Unique(const List& list, std::string_view field, IdOf idOf) const {
    std::set<std::string> seen;
    for (const auto& item : list) {
      const std::string id(idOf(item));
      That(seen.insert(id).second, field, "\"" + id + "\" stands twice");
    }
  }

 private:
  std::string _file;
  std::string _field;  ///< where the checked value stands in its file; empty at the top
};

}  // namespace tresses
