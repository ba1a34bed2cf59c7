/*
 * Runs headless engines over stacked content folders: the test's own first, then the fixtures,
 * then the real content. WriteSave and Patch prepare files that StartEngine's next engine reads,
 * while Spawn adds a template to the one that runs.
 */
#include "support/game_test.hpp"

#include <fstream>
#include <iterator>

#include "app/folders.hpp"

namespace tresses {

std::filesystem::path Fixture(std::string_view path) {
  return ContentFolders().front().parent_path() / "tests/fixtures" / path;
}

void GameTest::StartEngine() {
  // Ends the old engine before the new one is built; assigning alone would let both live at once.
  host.reset();
  EngineOptions options{ContentFolders(), data.Path(), seed};
  // Stages follow each other without interludes or tutorial steps, unless a test patches their configs.
  options.contentFolders.insert(options.contentFolders.begin(),
                                {content.Path(), Fixture("no_interludes"), Fixture("no_tutorial")});
  host = std::make_unique<HeadlessHost>(options, device);
}

void GameTest::LaunchGame() {
  StartEngine();
  host->engine.Launch();
  if (!host->RunUntil([] { return Scenes::IsLoaded("Studio"); }, 10))
    Fail("the launch did not reach the salon");
}

void GameTest::WriteSave(std::string_view json) const {
  data.Write("save.json", json);
  std::filesystem::remove(data.Path() / "save.json.bak");
}

void GameTest::Patch(std::string_view path, std::string_view changes) {
  // An earlier patch is the base if there is one, so patches add up. Otherwise the real file is,
  // even where a fixture has its own version, which the result then hides.
  std::string text = content.Read(path);
  if (text.empty()) {
    std::ifstream real(ContentFolders().front() / path);
    text.assign(std::istreambuf_iterator<char>(real), {});
  }
  Json json = Json::Parse(text);
  json.Merge(Json::Parse(changes));
  content.Write(path, json.Dump());
}

SceneObject& GameTest::Spawn(std::string_view json, SceneObject* parent) {
  // Numbered paths keep one spawn from overwriting the template of another.
  const std::string path = fmt::format("spawned/{}.json", ++_spawned);
  content.Write(path, json);
  return Instantiate(LoadTemplate(path), parent);
}

SceneObject& GameTest::At(std::string_view path) {
  SceneObject* object = Scenes::Find(path);
  if (!object) Fail("there is no object {}", path);
  return *object;
}

}  // namespace tresses
