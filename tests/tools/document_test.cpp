/*
 * Tests the editing of scenes, templates and configs on small files in a temporary folder that
 * comes before the real content. A test opens a document, changes it through fields, placements,
 * buttons or added components, and checks the live objects or the exact text that a save leaves.
 * Threader and BeadCount supply the side effects: values that follow an edit, change with each
 * frame, or are made by a button.
 */
#include "edit/document/document.hpp"

#include "app/folders.hpp"
#include "edit/document/json_text.hpp"
#include "minigames/styling/wig_toolkit/wig_positions_config.hpp"
#include "platform/editing/editable.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A config in a file of its own, so that a button in a scene can change a second file.
struct BeadCount : Config {
  int count = 0;

  REFLECT(BeadCount, count)
};

// Its fields change in different ways: `doubled` follows an edit, `frames` counts by itself,
// Thread makes `beads`, and Reset sets `holder`. Saved text then shows which of these changes were
// kept.
class Threader final : public Component, public IEditable {
 public:
  int size = 1, doubled = 2, frames = 0;
  bool runs = false;
  Optional<Template<>> bead;
  Optional<Asset<BeadCount>> tally;
  Optional<Ref<SceneObject>> holder;
  std::vector<Ref<SceneObject>> beads;

  void Thread() {
    // Emptying the list first leaves no links to destroyed beads, and a second press replaces the
    // beads instead of adding more.
    for (const Ref<SceneObject>& old : std::exchange(beads, {})) Destroy(*old);
    for (int i = 0; i < size; ++i) {
      beads.emplace_back(Instantiate(bead, &Owner()));
      // Moves an object inside the new instance: bead 1 has its hole at kUp, bead 0 at the origin.
      // Saving has to keep this change below the instance's root.
      beads.back()->Find("Hole")->SetLocalPosition(kUp * static_cast<float>(i));
    }
    // Loose has a tally, Knot has none.
    if (tally) tally->count = size;
  }
  void Reset() { holder = Ref(Owner().Parent()); }
  void OnEdited() override { doubled = 2 * size; }
  bool RunsWhileEditing() const override { return runs; }
  // Zero passes; -1 is reported under the field's name.
  void Check(const Checker& check) const override { check.That(size >= 0, "size", "is negative"); }

  REFLECT(Threader, size, doubled, frames, runs, bead, tally, holder, beads, Thread, Reset)

 private:
  // `frames` is reflected like the other fields, so a save could pick it up if running counted as
  // editing.
  void OnFrame() override { ++frames; }
};

REGISTER_TYPE(BeadCount);
REGISTER_TYPE(Threader);

constexpr std::string_view kBead = R"({"name": "Bead", "children": [{"name": "Hole"}]})";
// Knot leaves `runs` at false, so its frames count in play but not while editing.
constexpr std::string_view kString =
    R"({"name": "String", "children": [{"name": "Knot", "components": {"Threader": {"bead": "bead.json"}}}]})";
// The uneven spacing, the blank line, 1e1 and 2.50 would be lost in a plain parse and dump, so
// comparing with this text reveals any needless rewriting.
constexpr std::string_view kScene = R"({ "objects" : [
    {"name": "Odd",  "rotation": [120, 0, 1e1], "scale": 2.50},

    {"template": "string.json"},
    {"name": "Loose", "components": {"Threader": {"runs": true, "bead": "bead.json", "tally": "tally.json"}}}
] }
)";

class DocumentTest : public testing::Test {
 protected:
  DocumentTest() {
    content.Write("bead.json", kBead);
    content.Write("string.json", kString);
    content.Write("tally.json", R"({"$type": "BeadCount"})");
    content.Write("scene.json", kScene);
    // Comes last, because the scene refers to the files written above.
    Open("scene.json");
  }

  void Open(const std::string& path) {
    // Replaces the document with one loaded anew, so edits that were not saved are gone.
    document.emplace(std::vector{content.Path(), ContentFolders()[0]}, path);
  }
  Threader& At(std::string_view path) { return document->FindObject(path).Require<Threader>(); }
  static std::string SceneWith(std::string_view old, std::string_view replacement) {
    // `old` has to occur in kScene, or replace throws; only its first occurrence changes.
    return std::string(kScene).replace(kScene.find(old), old.size(), replacement);
  }

  // Declared before the document and so destroyed after it: errors logged while the document
  // closes still fail the test, and its folder is still there.
  LogCapture log;
  TempFolder content;
  std::optional<Document> document;
};

TEST(JsonTextTest, RewritesOnlyWhatDiffers) {
  // Each row holds the old text, the new value and the expected text. Equal numbers keep their
  // spelling, such as 1.50 for 1.5; a new member takes on the line layout around it; and B keeps
  // its text when A before it is removed.
  const char* const cases[][3] = {
      {R"({"a":1.50,  "b" : "x,\"]"})", R"({"a": 1.5, "b": "y"})", R"({"a":1.50,  "b" : "y"})"},
      {"{\n  \"a\": 1e0\n}\n", R"({"a": 1, "b": [2.0]})", "{\n  \"a\": 1e0,\n  \"b\": [2]\n}\n"},
      {R"([{"name":"A"}, {"name":"B"}, 3e0])", R"([{"name": "B"}, 3.0])", R"([{"name":"B"}, 3e0])"},
      {R"({"a": {}, "b": [1]})", R"({"a": {"c": null}, "b": {"d": 1}})",
       R"({"a": {"c": null}, "b": {"d": 1}})"},
  };
  for (const auto& [text, value, expected] : cases)
    EXPECT_EQ(RewriteJson(text, Json::Parse(value)), expected);
}

TEST_F(DocumentTest, WhatComponentsDoByThemselvesOrInPlayIsNotSaved) {
  // Loose has `runs` set and counts three frames; Knot stands still.
  document->Host().Step(3);
  EXPECT_EQ(At("Loose").frames, 3);
  EXPECT_EQ(At("Knot").frames, 0);
  document->SetPlacement(document->FindObject("Odd"), Json::Parse(R"({"position": [0, 1, 0]})"));

  // The placement has not been saved yet, but has to carry over into play.
  document->Restart(EMode::Playing);
  document->Host().Step(2);
  EXPECT_EQ(At("Knot").frames, 2);
  EXPECT_EQ(document->FindObject("Odd").Position(), kUp);
  // Makes beads during play. Back in editing they have to be gone, so that the position set
  // earlier is the only difference in the saved scene.
  document->Press("Loose:Threader:Thread");
  document->Restart(EMode::Editing);
  document->Save();
  EXPECT_EQ(content.Read("scene.json"), SceneWith("2.50}", R"(2.50, "position": [0, 1, 0]})"));
}

TEST_F(DocumentTest, AnEditInsideATemplateBecomesAnOverride) {
  // OnEdited turns size 4 into `doubled` 8, so the override holds both values, while the
  // template's own file stays as it was.
  document->SetField(At("Knot"), "size", 4);
  document->Save();
  EXPECT_EQ(content.Read("string.json"), kString);
  EXPECT_EQ(content.Read("scene.json"),
            SceneWith(R"("string.json")", R"("string.json", "overrides": {"Knot": {"components": )"
                                          R"({"Threader": {"size": 4, "doubled": 8}}}})"));
}

TEST_F(DocumentTest, WhatAButtonMakesIsSavedAsInstancesWithTheirLinksAndItsConfigToo) {
  // The second round starts from the three beads saved by the first, and has to leave two. Loose
  // is an object of the scene itself, Knot one inside a template instance.
  for (const int size : {3, 2}) {
    for (const char* path : {"Loose", "Knot"}) {
      document->SetField(At(path), "size", size);
      document->Press(At(path), "Thread");
    }
    document->Save();
    EXPECT_FALSE(document->HasChanges());
    Open("scene.json");
  }
  for (const char* path : {"Loose", "Knot"}) {
    ASSERT_EQ(At(path).Owner().Children().size(), 2u);
    // After loading, the link has to lead to the very child of this owner, not to another copy.
    EXPECT_EQ(At(path).beads.at(1).Get(), At(path).Owner().Children()[1].get());
    EXPECT_EQ(At(path).beads[1]->Find("Hole")->LocalPosition(), kUp);
  }
  EXPECT_THAT(content.Read("scene.json"), HasSubstr(R"({"name": "Bead", "template": "bead.json"})"));
  EXPECT_EQ(content.Read("tally.json"), R"({"$type": "BeadCount", "count": 2})");
}

TEST_F(DocumentTest, AnAddedComponentIsReset) {
  Open("bead.json");
  document->AddComponent(document->FindObject("Hole"), "Threader");
  document->Save();
  // Reset links Hole to its parent, Bead. The closing braces right after `holder` show that
  // default values are not written.
  EXPECT_THAT(content.Read("bead.json"),
              HasSubstr(R"("Hole", "components": {"Threader": {"holder": "Bead"}})"));
}

TEST_F(DocumentTest, ButtonsAndWindowsAreFilledWhenAdded) {
  content.Write("panel.json",
                R"({"name": "Panel", "components": {"Rect": {}, "CanvasGroup": {}, "Window": {}},
    "children": [{"name": "Back", "components": {"Rect": {}, "Button": {}}}]})");
  Open("panel.json");
  const std::pair<const char*, const char*> added[] = {
      {"Back", "PhysicalButton"},  {"Back", "EndComparisonButtonView"}, {"Back", "IdleEndDayButtonView"},
      {"Back", "QuitGameButton"},  {"Panel", "GameplayStateWindow"},    {"Panel", "StageFailedWindow"},
      {"Panel", "QuitGameWindow"}, {"Panel", "CashUiWindow"},
  };
  for (const auto& [object, type] : added) document->AddComponent(document->FindObject(object), type);
  for (const auto& [object, type] : added) {
    SCOPED_TRACE(type);
    int filled = 0;
    for (const auto& owned : document->FindObject(object).Components()) {
      const Component& component = *owned;
      // Back and Panel hold other components too; only the one just added is examined.
      if (NameOf(typeid(component)) != type) continue;
      const Json fields = Registry::Of(component).Write(component);
      for (const char* reference : {"_button", "_buttonCached", "_window", "_windowCached"}) {
        const Json* value = fields.Find(reference);
        // Counts a reference only if it is written as a string, so an absent or null one adds
        // nothing.
        filled += value && value->As<std::string>();
      }
    }
    EXPECT_EQ(filled, std::string_view(type) == "PhysicalButton" ? 2 : 1);
  }
}

TEST_F(DocumentTest, AnEditOfAWigCreatorPosesItsBonesThere) {
  Open("samples/wig_toolkit.json");
  // Fills the creator's list of bones, which the edit below then poses.
  document->Press("Wig:WigCreator:AddBonesToList");
  Component& creator = *document->FindObject("Wig").Components()[2];
  ASSERT_EQ(NameOf(typeid(creator)), "WigCreator");
  // 1.5 lies beyond 1, yet the bones are expected at the config's own positions, not past them.
  document->SetField(creator, "lerpValue", 1.5);
  const std::vector<Vec3>& final = LoadAsset<WigPositionsConfig>("configs/samples/wig_on.json")->positions;
  ASSERT_FALSE(final.empty());
  EXPECT_THAT(document->FindObject("Bone0").Position(), IsNear(final[0]));
  EXPECT_THAT(document->FindObject("Bone3").Position(), IsNear(final[3]));
}

TEST_F(DocumentTest, AButtonThatNeedsServicesIsRefusedWhileEditing) {
  // Adding the component has to work; only pressing its button is refused.
  document->AddComponent(document->FindObject("Odd"), "ComparisonWindow");
  EXPECT_THAT([&] { document->Press("Odd:ComparisonWindow:OnContinuePressed"); },
              ThrowsMessage<std::exception>(HasSubstr("needs the game's services")));
}

TEST_F(DocumentTest, AConfigIsEditedInPlace) {
  Open("tally.json");
  // Text does not fit an integer field. After the refusal the same config still has to accept 7.
  EXPECT_THROW(document->SetField(*document->GetConfig(), "count", "many"), ContentError);
  document->SetField(*document->GetConfig(), "count", 7);
  document->Save();
  EXPECT_EQ(content.Read("tally.json"), R"({"$type": "BeadCount", "count": 7})");
}

TEST_F(DocumentTest, ASaveThatCannotBeWholeChangesNoFile) {
  const auto expectRefused = [&](const char* reason) {
    EXPECT_THAT([&] { document->Save(); }, ThrowsMessage<std::exception>(HasSubstr(reason)));
    EXPECT_EQ(content.Read("scene.json"), kScene);
  };
  // Changes both the scene and the tally, so each refusal below can show that trouble with one
  // file also holds back the other.
  document->Press("Loose:Threader:Thread");
  document->SetField(At("Loose"), "size", -1);
  expectRefused("is negative");
  document->SetField(At("Loose"), "size", 1);

  // A folder under this name gets in the way of replacing the tally; the scene has to stay
  // untouched as well.
  fs::create_directory(content.Path() / "tally.json.saving");
  expectRefused("cannot replace");
  fs::remove(content.Path() / "tally.json.saving");

  const std::string tally = content.Read("tally.json");
  // One added newline is enough to count as a change from outside. Writing the old bytes back
  // lifts the refusal, although the file has been written anew.
  content.Write("tally.json", tally + "\n");
  expectRefused("another program");
  content.Write("tally.json", tally);

  // The new file takes the old one's name, and nothing is ever written into the old one.
  fs::create_hard_link(content.Path() / "scene.json", content.Path() / "old");
  document->Save();
  EXPECT_EQ(content.Read("old"), kScene);
  EXPECT_NE(content.Read("scene.json"), kScene);
  EXPECT_FALSE(document->HasChanges());
}

TEST_F(DocumentTest, EveryFileOfTheGameOpensAndRunsUnchanged) {
  for (const std::string& path : Content::ListFiles()) {
    if (!path.starts_with("templates/") && !path.starts_with("scenes/") && !path.starts_with("samples/"))
      continue;
    SCOPED_TRACE(path);
    Open(path);
    document->Host().Step(2);
    // Sets each root to the placement it already has, which must not count as a change, and
    // neither must the two frames before.
    for (const Ref<SceneObject>& root : document->Roots()) document->SetPlacement(*root, PlacementOf(*root));
    EXPECT_FALSE(document->HasChanges());
  }
}

}  // namespace
}  // namespace tresses
