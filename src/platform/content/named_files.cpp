#include "platform/content/named_files.hpp"

#include "platform/content/content.hpp"
#include "platform/content/content_error.hpp"
#include "platform/content/json.hpp"

namespace tresses {
namespace {

/// Calls `visit(text)` for each string in `json`, member names left out.
template <class Visit>
void ForEachString(const Json& json, Visit& visit) {
  if (const auto* text = json.As<std::string>()) return visit(*text);
  if (const auto* items = json.As<Json::Items>()) {
    for (const Json& item : *items) ForEachString(item, visit);
  } else if (const auto* members = json.As<Json::Members>()) {
    for (const auto& member : *members) ForEachString(member.second, visit);
  }
}

bool IsJsonFile(std::string_view path) { return path.ends_with(".json"); }

}  // namespace

NamedFiles FilesNamedBy(std::string_view root, const std::set<std::string, std::less<>>& unread) {
  std::set<std::string, std::less<>> named;
  bool awaits = false;
  std::vector<std::string> toRead{std::string(root)};
  const auto note = [&](const std::string& text) {
    const std::string_view file = std::string_view(text).substr(0, text.find('#'));
    // Every content file has an extension; a name without one is no file, and costs no look on disk.
    if (file.find('.') == std::string_view::npos || file == root || named.contains(text)) return;
    if (!Content::Exists(file)) return;
    named.insert(text);
    if (file.size() == text.size() && IsJsonFile(file) && !unread.contains(file)) toRead.push_back(text);
  };
  while (!toRead.empty()) {
    const std::string path = std::move(toRead.back());
    toRead.pop_back();
    try {
      ForEachString(Content::ReadJson(path), note);
    } catch (const AwaitedFile&) {
      awaits = true;  // what it names is found once it has arrived
    } catch (const ContentError&) {
      // Spoilt: its load reports it.
    }
  }
  return {{named.begin(), named.end()}, awaits};
}

}  // namespace tresses
