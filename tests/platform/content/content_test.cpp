/*
 * Writes small JSON files into a temporary content folder and checks what becomes of them: configs
 * with their defaults and links, templates with their overrides, loading ahead of use, files that
 * arrive late, and the audit's error texts. Sundae and Garnish are made up for this and refer to
 * each other, so that a config can lead to a template and that template to another config. Several
 * tests remove or hide files after a load, since a later use then fails unless the load had really
 * taken them in.
 */
#include "platform/audit.hpp"
#include "platform/content/curve.hpp"
#include "platform/content/named_files.hpp"
#include "platform/scene/blueprint.hpp"
#include "platform/scene/layers.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

REFLECTED_ENUM(EFlavor, Plain, Mint)

struct Scoop {
  // The values given here are what a field keeps when the document leaves it out, and REFLECT sets
  // the order in which fields are written.
  int size = 1;
  bool melted = false;
  std::optional<std::string> topping;
  REFLECT(Scoop, size, melted, topping)
};

// Garnish names this type before it is defined, because the two refer to each other.
struct Sundae;

// A reference without Optional, such as plate, must be given in the document, while next and menu
// may be left out.
struct Garnish : Component {
  Ref<SceneObject> plate;
  Optional<Ref<Garnish>> next;
  int count = 1;
  /// A config that only reading the template's fields finds.
  Optional<Asset<Sundae>> menu;
  // Judges the values once they are read. The reader puts the object and component before the
  // field, as in "A/Garnish.count: must be above 0".
  void Check(const Checker& check) const override { check.That(count > 0, "count", "must be above 0"); }
  REFLECT(Garnish, plate, next, count, menu)
};
// Lets documents name the type by its text, here as a key under "components".
REGISTER_TYPE(Garnish);

// Has a field of each kind that the tests read. A reference to a config, such as twin, takes a
// file name or the config itself written in place, whose fields are then checked too, as in
// "twin.price".
struct Sundae : Config {
  EFlavor flavor = EFlavor::Plain;
  float price = 2.5f;
  Vec3 place = kZero;
  Color tint;
  Curve melt;
  LayerMask layers;
  std::vector<Scoop> scoops;
  Optional<Asset<Sundae>> twin;
  Optional<Asset<TextAsset>> recipe;
  Optional<Template<Garnish>> garnish;
  void Check(const Checker& check) const override { check.That(price > 0, "price", "must be above 0"); }
  REFLECT(Sundae, flavor, price, place, tint, melt, layers, scoops, twin, recipe, garnish)
};
REGISTER_TYPE(Sundae);

using testing::ElementsAre;

using ContentTest = EngineTest;

TEST_F(ContentTest, ConfigsKeepDefaultsShareOneCopyAndWriteBackWhatTheyRead) {
  // The two files name each other, so loading has to cope with a ring.
  content.Write("a.json", R"({"$type": "Sundae", "flavor": "Mint", "tint": "#FF000080", "place": [0.1, 2, 3],
      "melt": [[0, 0], [1, 2], [2, 0, 0]], "layers": ["Hair"], "scoops": [{"size": 3}], "twin": "b.json"})");
  content.Write("b.json", R"({"$type": "Sundae", "twin": "a.json"})");

  const Asset<Sundae> a = LoadAsset<Sundae>("a.json");
  const Json written = Codec<Sundae>::Write(*a);
  Sundae copy;
  Reader(written, {}).Into(copy);

  // From a to b and back again must end at the very asset loaded first, not at a second copy of
  // it.
  EXPECT_EQ(copy.twin->twin, a);
  EXPECT_EQ(copy.flavor, EFlavor::Mint);
  EXPECT_EQ(copy.price, 2.5f);
  EXPECT_EQ(copy.tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(copy.scoops.at(0).size, 3);
  EXPECT_EQ(copy.layers.bits, LayerMask::Of("Hair").bits);
  // The place is kept in floats, yet 0.1 is written as short as it was read and not as
  // 0.10000000149.
  EXPECT_EQ(written.Find("place")->Dump(), "[0.1,2.0,3.0]");
  // Times outside the keys hold the end values. A key's third number is its slope: the last key is
  // reached level, so half way down from 2 the curve is at 2 / 2 - 2 / 8 = 0.75, where a straight
  // line would be at 1.
  const std::pair<float, float> melt[] = {{-1, 0}, {0.25f, 0.5f}, {1, 2}, {1.5f, 0.75f}, {9, 0}};
  for (const auto& [time, value] : melt) EXPECT_FLOAT_EQ(copy.melt.Evaluate(time), value) << time;
}

TEST(SavedDocumentTest, IsCompactInOrderAndForgivingOfOtherVersions) {
  EXPECT_EQ(ToJsonText(Scoop{}), R"({"size":1,"melted":false,"topping":null})");
  // An unknown field is passed over and a missing one keeps its default, whereas content files are
  // refused for a field that is unknown.
  const auto scoop = FromJsonText<Scoop>(R"({"melted": true, "cone": 4})");
  EXPECT_TRUE(scoop.melted);
  EXPECT_EQ(scoop.size, 1);
}

TEST_F(ContentTest, TemplatesNestWithOverridesAndLinkWithinTheirOwnCopy) {
  // Leaf names Plate, which is listed after it, so links can be resolved only when the whole copy
  // exists.
  content.Write("dish.json", R"({"name": "Dish", "scale": 2, "children": [
      {"name": "Leaf", "components": {"Garnish": {"plate": "Plate", "count": 2}}}, {"name": "Plate"}]})");

  // A path in an override starts at the object whose text holds the override, so "Right/Leaf" is
  // looked up from Table, while "Plate" in dish.json stays within each copy. Overrides are merged
  // field by field, and null takes the component away.
  SceneObject& table = Spawn(R"({"name": "Table", "children": [
      {"template": "dish.json", "name": "Left", "overrides": {"Leaf": {"components": {"Garnish": {"next": "Right/Leaf"}}}}},
      {"template": "dish.json", "name": "Right", "overrides": {"Plate": {"active": false, "layer": "Hair"}}},
      {"template": "dish.json", "overrides": {"Leaf": {"components": {"Garnish": null}}}}]})");

  const Garnish& left = table.Find("Left/Leaf")->Require<Garnish>();
  // The override gave Leaf just its next, so the count is still the template's.
  EXPECT_EQ(left.count, 2);
  EXPECT_EQ(left.plate->Path(), "Table/Left/Plate");
  EXPECT_EQ(left.next->plate->Path(), "Table/Right/Plate");
  EXPECT_FALSE(left.next->plate->IsActive());
  EXPECT_EQ(left.next->plate->layer, Layers::Named("Hair"));
  EXPECT_EQ(table.Find("Left")->LocalScale(), Vec3(2));
  // The third copy was given no name and keeps the template's own.
  EXPECT_EQ(table.Find("Dish/Leaf")->Get<Garnish>(), nullptr);
}

TEST_F(ContentTest, LoadingWhatIsReferencedTakesTemplatesWithinTemplatesAndWhatTheirFieldsName) {
  content.Write("leaf.json", R"({"name": "Leaf"})");
  // Two ways lead on from here: leaf.json as a template within a template, and b.json, which is
  // named in a component's field and leads to side.json.
  content.Write("dish.json", R"({"name": "Dish", "components": {"Garnish": {"plate": ".", "menu": "b.json"}},
      "children": [{"template": "leaf.json"}]})");
  content.Write("a.json", R"({"$type": "Sundae", "garnish": "dish.json"})");
  content.Write("b.json", R"({"$type": "Sundae", "garnish": "side.json"})");
  content.Write("side.json", R"({"name": "Side", "components": {"Garnish": {"plate": "."}}})");
  const Asset<Sundae> sundae = LoadAsset<Sundae>("a.json");

  // The launch's load leaves the templates closed, so that the first picture need not wait for them.
  Content::Get().LoadReferenced({typeid(Blueprint)}, false);
  // While b.json is hidden, opening dish.json would come upon a menu that is not there. It has to
  // be back before the load that does open the templates.
  std::filesystem::rename(content.Path() / "b.json", content.Path() / "b.later");
  host->Step();
  std::filesystem::rename(content.Path() / "b.later", content.Path() / "b.json");
  Content::Get().LoadReferenced({typeid(Blueprint)}, true);
  // From here on the objects can only be made from what the load has kept in memory.
  for (const char* file : {"leaf.json", "dish.json", "b.json", "side.json"})
    std::filesystem::remove(content.Path() / file);

  const Garnish& dish = Instantiate<Garnish>(sundae->garnish);
  EXPECT_NE(dish.Owner().Find("Leaf"), nullptr);
  EXPECT_EQ(Instantiate<Garnish>(dish.menu->garnish).Owner().name, "Side");
}

TEST_F(ContentTest, AFileThatHasYetToArriveExistsAndIsLoadedByTheFirstLoadAfterIt) {
  content.Write("dish.json", R"({"name": "Dish", "components": {"Garnish": {"plate": "."}},
      "children": [{"template": "leaf.json"}]})");
  content.Write("a.json", R"({"$type": "Sundae", "garnish": "dish.json"})");
  // Announces the file without its being in the folder. The number is what Awaits is asked about
  // below: 3 is awaited and 2 is not.
  Content::Get().Await("leaf.json", 3);
  const Asset<Sundae> sundae = LoadAsset<Sundae>("a.json");
  // An announced file counts as existing, so naming it is no content error, but reading it throws
  // a type of its own, by which callers can tell late from missing.
  EXPECT_TRUE(Content::Exists("leaf.json"));
  EXPECT_TRUE(Content::Awaits(3));
  EXPECT_FALSE(Content::Awaits(2));
  EXPECT_THROW(Content::ReadFile("leaf.json"), AwaitedFile);
  // A scene's load leaves it, and what it is part of, for later.
  Content::Get().LoadReferenced({typeid(Blueprint)}, true);

  // The file must be in place before Arrive, after which it is read like any other.
  content.Write("leaf.json", R"({"name": "Leaf"})");
  Content::Get().Arrive("leaf.json");
  EXPECT_FALSE(Content::Awaits(3));
  Content::Get().LoadReferenced({typeid(Blueprint)}, true);
  // Both files go, so the second load must have taken the template that was put off as well as the
  // one that has arrived.
  for (const char* file : {"leaf.json", "dish.json"}) std::filesystem::remove(content.Path() / file);
  EXPECT_NE(Instantiate<Garnish>(sundae->garnish).Owner().Find("Leaf"), nullptr);
}

TEST_F(ContentTest, WhatAConfigNamesIsFoundThroughTheFilesItNamesOnceEachAndPastWhatCannotBeRead) {
  // Any string may name a file, whatever its key. Of these, "Wave" and "mia" are no files,
  // gone.json does not exist, and stage.json is the start itself, so none of them is listed.
  content.Write("stage.json", R"({"$type": "Sundae", "look": "look.json", "also": ["side.json", "look.json"],
      "clip": "Wave", "id": "mia", "self": "stage.json", "gone": "gone.json"})");
  content.Write("look.json", R"({"name": "Look", "children": [{"template": "hair.json"}],
      "components": {"MeshRenderer": {"mesh": "hair.glb#Lock0"}}})");
  content.Write("hair.json", R"({"name": "Hair", "back": "look.json", "model": "hair.glb"})");
  // Still listed, because it exists and is named, but nothing can be followed from it.
  content.Write("side.json", "{ spoilt");
  content.Write("hair.glb", "glTF");
  content.Write("late.json", R"({"mesh": "late.glb#Node"})");
  content.Write("tool.json", R"({"next": "late.json"})");
  // The file is in the folder already, yet counts as not arrived, so what it names must stay
  // unknown.
  Content::Get().Await("late.json", 2);

  const NamedFiles stage = FilesNamedBy("stage.json");
  // The names come sorted. One with a part after "#" is listed beside the plain file name, and it
  // is the file before the "#" that has to exist.
  EXPECT_THAT(stage.files, ElementsAre("hair.glb", "hair.glb#Lock0", "hair.json", "look.json", "side.json"))
      << "a loop is read once, and names that are no files, or files not there, are left out";
  EXPECT_FALSE(stage.awaits) << "a spoilt file is not one to wait for";
  const NamedFiles tool = FilesNamedBy("tool.json");
  EXPECT_THAT(tool.files, ElementsAre("late.json"))
      << "a file that has yet to arrive is named, and names nothing yet";
  EXPECT_TRUE(tool.awaits);
  content.Write("late.glb", "glTF");
  Content::Get().Arrive("late.json");
  const NamedFiles arrived = FilesNamedBy("tool.json");
  EXPECT_THAT(arrived.files, ElementsAre("late.glb#Node", "late.json"));
  EXPECT_FALSE(arrived.awaits);
  EXPECT_THAT(FilesNamedBy("gone.json").files, ElementsAre());
}

TEST(ContentAuditTest, ReportsEachFaultOnOneLineWithFileFieldAndReason) {
  // Each text becomes bad.json and must give just the fault beside it. 3000000000 is whole but
  // does not fit an int. project.json exists but is no Sundae. "sub/../bare.json" would lead to a
  // real file, yet such a path is refused as if there were none. Deep nesting is stopped at 128
  // levels, before it can use up the stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"$type": "Sundae", "prise": 1})", "prise: Sundae has no such field"},
      {R"({"$type": "Sundae", "scoops": [{}, {"size": 1.5}]})", "scoops[1].size: expected a whole number"},
      {R"({"$type": "Sundae", "scoops": [{"size": 3000000000}]})", "scoops[0].size: expected a whole number"},
      {R"({"$type": "Sundae", "flavor": "Fish"})", "flavor: expected one of Plain Mint, found \"Fish\""},
      {R"({"$type": "Sundae", "tint": "#12345G"})", "tint: expected a colour"},
      {R"({"$type": "Sundae", "place": [1, 2]})", "place: expected 3 numbers"},
      {R"({"$type": "Sundae", "melt": [[1, 0], [1, 1]]})", "melt[1]: the times must rise"},
      {R"({"$type": "Sundae", "layers": ["Sky"]})", "layers[0]: expected one of the project's layers"},
      {R"({"$type": "Sundae", "twin": {"price": 0}})", "twin.price: must be above 0"},
      {R"({"$type": "Sundae", "twin": "none.json"})", "twin: there is no file \"none.json\""},
      {R"({"$type": "Sundae", "twin": "project.json"})", "twin: expected a Sundae"},
      {R"({"$type": "Sundae", "recipe": "/etc/passwd"})", "recipe: there is no file"},
      {R"({"$type": "Sundae", "recipe": "sub/../bare.json"})", "recipe: there is no file"},
      {R"({"$type": "Sundae", "garnish": "sub/bare.json"})",
       "garnish: the root of sub/bare.json has no Garnish"},
      {R"({"$type": "Garnish"})", "$type: expected the name of a config type"},
      {R"({"$type": "Sundae", "price": 1, "price": 2})", "the key \"price\" stands twice"},
      {"{\n\"$type\": ", "parse error at line 2"},
      {std::string(100000, '['), "values nest more than 128 deep"},
      {R"({"components": {"Sundae": {}}})", "components.Sundae: there is no such component type"},
      {R"({"name": "A", "components": {"Garnish": {}}})", "A/Garnish.plate: must be given"},
      {R"({"name": "A", "components": {"Garnish": {"plate": "B"}}})",
       "A/Garnish.plate: there is no object \"B\""},
      {R"({"name": "A", "components": {"Garnish": {"plate": ".", "count": 0}}})",
       "A/Garnish.count: must be above 0"},
      {R"({"template": "sub/bare.json", "overrides": {"Lid": {}}})",
       "overrides.Lid: there is no such object"},
      {R"({"children": [{"template": "bad.json"}]})", "it contains itself"},
      {R"({"objects": [{"colour": 1}]})", "objects[0].colour: an object has no such field"},
  };
  const TempFolder folder;
  // The smallest project that audits without a fault. Any complaint about these other files would
  // be a second entry and fail each case.
  folder.Write("project.json",
               R"({"$type": "ProjectConfig", "scenes": [{"name": "S", "file": "s.json"}], "sdk": {}})");
  folder.Write("s.json", R"({"objects": []})");
  folder.Write("bare.json", "{}");
  folder.Write("sub/bare.json", "{}");
  for (const auto& [text, fault] : cases) {
    folder.Write("bad.json", text);
    // A new host for each case, so that nothing loaded from the previous bad.json is left over.
    const HeadlessHost host({{folder.Path()}});
    // ElementsAre with one matcher also demands that a fault is reported once and brings no others
    // in its wake.
    EXPECT_THAT(ContentAudit::Run(), testing::ElementsAre(testing::StartsWith("bad.json: " + fault)));
  }
}

}  // namespace
}  // namespace tresses
