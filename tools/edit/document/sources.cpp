/*
 * Holds JSON files in memory, each with its text on the disk and its edited value. The index
 * operator fills this store, and Changed compares the two. Stage writes every held file to a
 * temporary folder that lives as long as the object, while Save replaces only the changed ones in
 * place.
 */
#include "edit/document/sources.hpp"

#include <cstdlib>
#include <fstream>

#include "edit/document/json_text.hpp"
#include "platform/project.hpp"
#include "platform/store/save_folder.hpp"

namespace tresses {
namespace {

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& location) {
  std::ifstream file(location, std::ios::binary);
  if (!file) Fail("cannot read {}", location.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

// The draft of "hair.json" is "hair.json.saving" in the same folder, so renaming it never crosses
// file systems.
std::string DraftName(const fs::path& location) { return location.filename().string() + ".saving"; }

}  // namespace

void WriteWholeFile(const fs::path& location, const std::string& bytes) {
  std::ofstream file(location, std::ios::binary);
  // Flushed inside the test, because an error in the destructor would go unnoticed.
  if (!(file << bytes << std::flush)) Fail("cannot write {}", location.string());
}

Sources::Sources(std::vector<fs::path> contentFolders) : _folders(std::move(contentFolders)) {
  std::string pattern = fs::temp_directory_path() / "tresses-edit-XXXXXX";
  // mkdtemp writes the real name over the X's, so `pattern` is the folder's path afterwards.
  if (!mkdtemp(pattern.data())) Fail("cannot make the folder {}", pattern);
  _staging = pattern;
}

Sources::~Sources() {
  // Taking an error code keeps remove_all from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(_staging, ignored);
}

Json& Sources::operator[](const std::string& path) {
  if (const auto known = _files.find(path); known != _files.end()) return known->second.json;
  for (const fs::path& folder : _folders) {
    if (!fs::is_regular_file(folder / path)) continue;
    const std::string text = ReadWholeFile(folder / path);
    const Json json = BlameFile(path, [&] { return Json::Parse(text); });
    // The first folder that has the file wins. The canonical location makes Save replace the file
    // itself and not a symbolic link to it.
    return _files.emplace(path, File{fs::canonical(folder / path), text, json}).first->second.json;
  }
  Fail("there is no file \"{}\"", path);
}

std::vector<std::string> Sources::Changed() const {
  std::vector<std::string> paths;
  for (const auto& [path, file] : _files) {
    if (!IsSame(Json::Parse(file.text), file.json)) paths.push_back(path);
  }
  return paths;
}

std::vector<fs::path> Sources::Stage(const Json& project) const {
  for (const auto& [path, file] : _files) {
    fs::create_directories((_staging / path).parent_path());
    WriteWholeFile(_staging / path, file.json.Dump());
  }
  WriteWholeFile(_staging / ProjectConfig::kPath, project.Dump());
  std::vector<fs::path> folders = _folders;
  // In front, so that staged files are found before the originals.
  folders.insert(folders.begin(), _staging);
  return folders;
}

void Sources::Save() {
  // All checks and rewriting are done before the first draft is written, so a failure here leaves
  // the disk as it was.
  std::vector<std::pair<File*, std::string>> drafts;
  for (const std::string& path : Changed()) {
    File& file = _files[path];
    if (ReadWholeFile(file.location) != file.text) Fail("{} was changed by another program", path);
    drafts.emplace_back(&file, RewriteJson(file.text, file.json));
  }
  for (const auto& [file, text] : drafts)
    OpenSaveFolder(file->location.parent_path())->Write(DraftName(file->location), text);
  for (const auto& [file, text] : drafts) {
    const std::unique_ptr<ISaveFolder> folder = OpenSaveFolder(file->location.parent_path());
    folder->Rename(DraftName(file->location), file->location.filename());
    // A later Save compares the disk with this text.
    file->text = text;
    folder->Sync();
  }
}

}  // namespace tresses
