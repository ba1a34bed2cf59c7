/*
 * Checks how models, pictures and shaders are read from disk, both when they are broken and when
 * they are sound. The first half spoils one file at a time: ProbeWith changes a single JSON value
 * inside a binary model, FaultsOf writes the bytes into a small project and collects the audit's
 * findings, and OneFault matches the one expected. The second half loads the sound probe through
 * the engine and looks at the decoded meshes, when file bytes and vertices are released and read
 * again, and when two spawned copies stop sharing a mesh.
 */
#include <cstring>

#include "platform/audit.hpp"
#include "platform/core/text.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model/model.hpp"
#include "probe_model.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Byte offsets in a binary glTF file: the length of the whole file, the length of the JSON chunk,
// and the first byte of the JSON itself. The four bytes from 16 hold the chunk's type and are left
// as they are.
constexpr size_t kLengthAt = 8, kJsonLengthAt = 12, kJsonAt = 20;

// Needs at least 16 bytes. The format stores its lengths little-endian, so the plain copy gives
// the right number on a little-endian machine.
size_t JsonLengthOf(const std::string& model) {
  uint32_t length = 0;
  std::memcpy(&length, &model[kJsonLengthAt], sizeof length);
  return length;
}

/// The probe with the value at "table/0/member" of its JSON replaced.
std::string ProbeWith(std::string_view path, std::string_view value) {
  std::string model = ProbeModel();
  Json root = Json::Parse(model.substr(kJsonAt, JsonLengthOf(model)));
  Json* place = &root;
  // Walks down one step at a time. In an array the step is read as an index, elsewhere as a member
  // name, so "accessors/3/count" goes member, index, member. An index outside the array throws
  // instead of testing the wrong value.
  for (const std::string_view step : Split(path, '/')) {
    auto* items = place->As<Json::Items>();
    place = items ? &items->at(std::stoul(std::string(step))) : &(*place)[step];
  }
  *place = Json::Parse(value);

  std::string text = root.Dump();
  // Chunks must end on a multiple of four bytes, and JSON may be padded with spaces: 101
  // characters become 104.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  // The old length is still in the header here and tells how much to cut out. Both lengths can be
  // written only afterwards, when the new sizes are known.
  model.replace(kJsonAt, JsonLengthOf(model), text);
  for (const auto& [offset, length] :
       {std::pair{kLengthAt, model.size()}, std::pair{kJsonLengthAt, text.size()}})
    std::memcpy(&model[offset], &length, sizeof(uint32_t));
  return model;
}

/// What checking all content says about a folder with this one file, which nothing refers to.
class DamagedFileTest : public testing::Test {
 protected:
  // A project with one empty scene, so that a fault found later comes from the file under test.
  DamagedFileTest() {
    _folder.Write("project.json",
                  R"({"$type": "ProjectConfig", "sdk": {}, "scenes": [{"name": "A", "file": "a.json"}]})");
    _folder.Write("a.json", R"({"objects": []})");
  }

  // The file is written before the host opens the folder. Each call makes a new host, and a test
  // may pass the same name again to try other bytes.
  std::vector<std::string> FaultsOf(std::string_view name, std::string_view bytes) {
    _folder.Write(name, bytes);
    const HeadlessHost host({{_folder.Path()}});
    std::vector<std::string> faults = ContentAudit::Run();
    // This folder has none of the game's configs, so all that the game's code asks for is missing too.
    std::erase_if(faults, [](const std::string& fault) { return fault.starts_with("the game's code: "); });
    return faults;
  }

  // Matches a list of exactly one fault, so a second complaint about the same damage fails the
  // test too.
  static auto OneFault(const std::string& file, std::string_view reason) {
    return ElementsAre(AllOf(StartsWith(file + ": "), HasSubstr(std::string(reason))));
  }

 private:
  TempFolder _folder;
};

TEST_F(DamagedFileTest, AModelThatContradictsItselfIsReportedWithItsReason) {
  // The unchanged probe has no faults, which ties those below to the replaced value.
  EXPECT_THAT(FaultsOf("m.glb", ProbeModel()), ElementsAre());
  // Each case is a path, the JSON to put there and a part of the expected message. The count
  // 4611686018427387904 is 2^62: times an element size divisible by four it wraps to 0 in 64 bits,
  // so a careless product would seem to fit. The offset 9223372036854775807 is the largest signed
  // 64-bit number, to which nothing can be added.
  const std::array<std::string_view, 3> cases[] = {
      {"accessors/0/count", "5", "accessor 0 runs beyond its buffer view"},
      {"accessors/0/count", "4611686018427387904", "accessor 0 runs beyond its buffer view"},
      {"accessors/0/byteOffset", "9223372036854775807", "accessor 0 runs beyond its buffer view"},
      {"accessors/0/count", "3", "there are 4 of NORMAL for 3 vertices"},
      {"accessors/0/type", R"("VEC2")", "accessor 0 has the wrong type"},
      {"accessors/0/bufferView", "999", "there is no buffer view 999"},
      {"accessors/3/count", "5", "do not make whole triangles"},
      {"accessors/3/bufferView", "0", "is beyond the 4 vertices"},
      {"bufferViews/0/byteLength", "99999", "runs beyond its buffer"},
      {"bufferViews/0/buffer", "7", "there is no buffer 7"},
      {"buffers/0/uri", R"("../secret.bin")", "the model is damaged"},
      {"meshes/0/primitives/0/attributes/NORMAL", "-2", "there is no accessor -2"},
      {"meshes/0/primitives/0/mode", "1", "not made of triangles"},
      {"meshes/0/primitives/0/material", "9", "there is no material 9"},
      {"meshes/1/primitives/0/attributes/JOINTS_0", "0", "the wrong type"},
      {"meshes/2/primitives/0/targets/0/POSITION", "999", "there is no accessor 999"},
      {"nodes/0/mesh", "9", "there is no mesh 9"},
      {"nodes/0/skin", "0", "needs JOINTS_0"},
      {"nodes/0/translation", "[1]", "1 numbers where 3 belong"},
      {"nodes/0/name", R"("Arm")", "needs a name of its own"},
      {"nodes/2/children", "[1]", "node Arm stands twice"},
      {"scenes/0/nodes/0", "99", "there is no node 99"},
      {"skins/0/joints", "[2, 1]", "one bind pose for each joint"},
      {"skins/0/joints/0", "99", "there is no node 99"},
      {"animations/0/channels/0/sampler", "5", "Turn: there is no sampler 5"},
      {"animations/0/channels/0/target/path", R"("scale")", "the wrong type"},
      {"extensionsRequired/0", R"("EXT_other")", "unknown extension EXT_other"},
  };
  // Every case starts from a fresh probe, so the changes do not add up.
  for (const auto& [path, value, reason] : cases)
    EXPECT_THAT(FaultsOf("m.glb", ProbeWith(path, value)), OneFault("m.glb", reason)) << path;
}

TEST_F(DamagedFileTest, NoCutOrFlippedByteOfAModelCrashes) {
  const std::string model = ProbeModel();
  // Tries every length up to 24, which covers the header and the start of the JSON, then every
  // 97th to keep the test short.
  for (size_t length = 0; length < model.size(); length += length < 24 ? 1 : 97)
    EXPECT_THAT(FaultsOf("m.glb", model.substr(0, length)), OneFault("m.glb", "")) << length;
  // A flipped bit may leave a sound model, so all that can be asked is that any fault names the file.
  for (size_t at = 0; at < model.size(); at += at < 24 ? 1 : 5) {
    std::string damaged = model;
    // The shift binds tighter than the xor, and the remainder tighter still, so at byte 13 bit 6
    // is flipped. The top bit is never touched.
    damaged[at] = static_cast<char>(damaged[at] ^ 1 << at % 7);
    EXPECT_THAT(FaultsOf("m.glb", damaged), testing::Each(StartsWith("m.glb: "))) << at;
  }
}

TEST_F(DamagedFileTest, APictureIsReportedWithItsReason) {
  const std::string picture = Image({8, 8}).ToPng();
  EXPECT_THAT(FaultsOf("p.png", picture), ElementsAre());
  EXPECT_THAT(FaultsOf("p.png", ""), OneFault("p.png", "not a PNG"));
  // The signature and header chunk of a PNG take 33 bytes, so this cut falls in what follows them.
  EXPECT_THAT(FaultsOf("p.png", picture.substr(0, 45)), OneFault("p.png", "damaged"));
  EXPECT_THAT(FaultsOf("p.png", Image({5000, 1}).ToPng()), OneFault("p.png", "no side may exceed 4096"));
}

TEST_F(DamagedFileTest, AShaderIsReportedWithItsLine) {
  EXPECT_THAT(FaultsOf("s.glsl", "#include \"s.glsl\""), ElementsAre()) << "a file is taken in once";
  const std::pair<std::string, std::string> cases[] = {
      {"\n#include \"../up.glsl\"", "line 2: there is no file"},
      {"#include <lib>", "line 1: expected #include"},
      {"uniform vec2 _A = vec2(1.0);", "line 1: a default is written as in a material"},
      {"uniform vec3 _A = \"#12\";", "line 1: expected a colour"},
      {std::string("a\0b", 3), "not text"},
  };
  for (const auto& [text, reason] : cases) EXPECT_THAT(FaultsOf("s.glsl", text), OneFault("s.glsl", reason));
}

TEST_F(EngineTest, AModelComesBackInGameSpace) {
  content.Write("probe.glb", ProbeModel());
  const MeshData& card = LoadAsset<Mesh>("probe.glb#Card")->Data();
  EXPECT_THAT(card.positions[1], IsNear(Vec3(-1.125f, 0.125f, 0)));
  EXPECT_THAT(card.normals[1], IsNear(-kForward));
  EXPECT_THAT(card.uv0[1], IsNear(kUp));
  EXPECT_THAT(card.occlusion, ElementsAre(1, 1, 1, 1, 0.2f, 0.2f, 0.2f, 0.2f));
  // Two quads of four vertices share one vertex array, so the second one's indices run from 4 to
  // 7.
  EXPECT_THAT(card.indices, ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
  EXPECT_THROW(*LoadAsset<Mesh>("probe.glb#Nothing"), ContentError);

  const ModelClip& turn = *LoadAsset<Model>("probe.glb")->FindClip("Turn");
  const std::vector<float>& keys = turn.channels.at(0).values;
  EXPECT_EQ(turn.seconds, 2);
  EXPECT_EQ(turn.channels[0].node, "Arm/Bone");
  // A key is four floats in the order x, y, z, w, while Quat takes w first. Indices 4 to 7 are
  // therefore the second key.
  EXPECT_THAT(Quat(keys[7], keys[4], keys[5], keys[6]) * kForward, IsNear(kRight));
}

TEST_F(EngineTest, AModelHoldsItsFileUntilEveryMeshIsDecodedAndReadsItAgainOnlyIfAskedForMore) {
  content.Write("probe.glb", ProbeModel());
  const Model& model = *LoadAsset<Model>("probe.glb");
  const std::vector<std::string> names = model.MeshNames();
  // With a single mesh the loop below could not show that the file is held beyond the first
  // decoding.
  ASSERT_GT(names.size(), 1);
  std::filesystem::remove(content.Path() / "probe.glb");
  for (const std::string& name : names) EXPECT_EQ(model.DecodeMesh(name)->name, name);
  EXPECT_NE(model.FindClip("Turn"), nullptr) << "the clips were decoded before the file went";
  EXPECT_THROW(model.DecodeMesh(names.front()), ContentError) << "the file is read again";
  content.Write("probe.glb", ProbeModel());
  EXPECT_EQ(model.DecodeMesh(names.front())->Data().positions.size(),
            LoadAsset<Mesh>("probe.glb#" + names.front())->Data().positions.size());
}

TEST_F(EngineTest, AModelsMeshLetsGoOfItsVerticesAndDecodesThemAgainWhenRead) {
  content.Write("probe.glb", ProbeModel());
  const Mesh& card = *LoadAsset<Mesh>("probe.glb#Card");
  // A copy, not a reference, since the mesh's own data is about to be released.
  const MeshData before = card.Data();
  const Bounds bounds = card.LocalBounds();
  // The counter belongs to the class, not to this mesh, so only its growth is compared.
  const uint64_t reloads = Mesh::Reloads();
  card.LetGo();
  EXPECT_TRUE(card.IsLetGo());
  EXPECT_EQ(card.SubmeshCount(), 2) << "what drawing asks of it stays";
  EXPECT_EQ(card.GetSubmesh(1).indexCount, 6);
  EXPECT_THAT(card.LocalBounds().max, IsNear(bounds.max));
  EXPECT_EQ(Mesh::Reloads(), reloads);

  // This first read decodes the vertices and the next two find them in place, hence one reload for
  // three reads.
  EXPECT_EQ(card.Data().positions, before.positions);
  EXPECT_EQ(card.Data().indices, before.indices);
  EXPECT_EQ(card.Data().occlusion, before.occlusion);
  EXPECT_FALSE(card.IsLetGo());
  EXPECT_EQ(Mesh::Reloads(), reloads + 1);

  // A file spoilt meanwhile is reported where the vertices are read, and the mesh stays as it was let go.
  card.LetGo();
  // While the model still held its bytes, the card could be decoded from them and the spoilt file
  // would go unnoticed.
  const Model& model = *LoadAsset<Model>("probe.glb");
  for (const std::string& name : model.MeshNames()) model.DecodeMesh(name);  // so that it lets its file go
  content.Write("probe.glb", "not a model");
  EXPECT_THROW(card.Data(), ContentError);
  EXPECT_TRUE(card.IsLetGo());
  EXPECT_EQ(card.SubmeshCount(), 2);
  // A failed read is not final: with a good file back, the next one succeeds.
  content.Write("probe.glb", ProbeModel());
  EXPECT_EQ(card.Data().positions, before.positions);

  // Vertices that play changed are its own, and are never let go of.
  Mesh& changed = *LoadAsset<Mesh>("probe.glb#Card");
  // Decoding from the file again would lose this change, so LetGo has to leave an edited mesh
  // alone.
  changed.Edit().positions[0] = kUp;
  changed.LetGo();
  EXPECT_FALSE(changed.IsFromFile());
  EXPECT_FALSE(changed.IsLetGo());
  EXPECT_EQ(changed.Data().positions[0], kUp);
}

TEST_F(EngineTest, CopiesOfAModelShareItsMeshesUntilOneTakesItsOwn) {
  content.Write("probe.glb", ProbeModel());
  for (const char* name : {"materials/red.json", "materials/green.json"})
    content.Write(name, R"({"$type": "Material", "shader": "shaders/unlit.glsl"})");
  const auto spawnCard = [&] {
    return Spawn(R"({"template": "probe.glb"})").Find("Card")->Get<MeshRenderer>();
  };
  MeshRenderer *first = spawnCard(), *second = spawnCard();
  EXPECT_EQ(first->mesh.Get(), second->mesh.Get());
  // Eight colours, one for each vertex of the two quads.
  first->OwnMesh().Edit().colors.assign(8, Vec4(1));
  // Asking for the own mesh again must return the one already edited, not another fresh copy.
  EXPECT_EQ(first->OwnMesh().Data().colors.size(), 8);
  EXPECT_THAT(second->mesh->Data().colors, ElementsAre());
}

}  // namespace
}  // namespace tresses
