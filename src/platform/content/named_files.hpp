#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tresses {

/// The content files that a JSON file names, directly or through the JSON files that it names.
struct NamedFiles {
  std::vector<std::string> files;
  /// Whether a JSON file on the way has yet to arrive, so that what it names is still to be found.
  bool awaits = false;
};

/// What the JSON file at `root` names, such as a config's configs and templates. A name that points into a
/// file, as "models/file.glb#Node" does, is given as it stands. `root` itself is left out, and each name
/// comes once, sorted. A JSON file that cannot be read yet, or at all, names nothing here: its load reports
/// it. The JSON files in `unread` are named but not read, so that what only they name is left out.
NamedFiles FilesNamedBy(std::string_view root, const std::set<std::string, std::less<>>& unread = {});

}  // namespace tresses
