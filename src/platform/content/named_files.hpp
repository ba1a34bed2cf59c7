#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tresses {

/// The content files that the JSON file at `root` names, directly or through the JSON files that it names,
/// such as a config's configs and templates. A name that points into a file, as "models/file.glb#Node" does,
/// is given as it stands. `root` itself is left out, and each name comes once, sorted. A JSON file that
/// cannot be read yet, or at all, names nothing here: its load reports it.
std::vector<std::string> FilesNamedBy(std::string_view root);

}  // namespace tresses
