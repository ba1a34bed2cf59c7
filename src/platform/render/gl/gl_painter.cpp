/*
 * Turns geometry and materials into GL draw calls, and keeps the GPU copies of meshes, textures
 * and programs that they need. `Draw` chooses a program, sets its uniforms and the render state,
 * and then binds and draws the mesh. `Use` does the same up to the mesh, for a caller that binds
 * its own vertices and goes on to `DrawBoundVertices`. `BeginFrame` belongs before a frame's first
 * draw, since it drops the copies of dead objects, forgets the known GL state and restarts the
 * counts.
 */
#include "platform/render/gl/gl_painter.hpp"

#include "platform/core/memory.hpp"
#include "platform/render/residency.hpp"

namespace tresses {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Alpha accumulates as coverage, so that a picture over a clear background comes out premultiplied and one
/// over an opaque background stays opaque.
void SetBlendFactors(EBlend blend) {
  switch (blend) {
    // These factors matter only with alpha to coverage, since blending is otherwise off for opaque
    // materials.
    case EBlend::Opaque: return glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ONE);
    case EBlend::Alpha:
      // Alpha 0.5 over alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case EBlend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case EBlend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case EBlend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
  }
}

// Earlier blocks win. A block may be null, as with geometry that has no overrides.
const PropertyValue* FirstValue(PropertyId id, std::span<const PropertyBlock* const> blocks) {
  for (const PropertyBlock* block : blocks) {
    if (const PropertyValue* value = block ? block->Find(id) : nullptr) return value;
  }
  return nullptr;
}

bool IsMirrored(const Geometry& geometry) {
  // A mirroring transform, such as a scale of (-1, 1, 1), has a negative determinant and turns the
  // triangles' winding round. For skinned geometry the first joint speaks for all.
  return glm::determinant(glm::mat3(geometry.joints.empty() ? geometry.toWorld : geometry.joints.front())) <
         0;
}

}  // namespace

GlPainter::GlPainter() {
  Residency::Tell(*this);
  // A single opaque white pixel, bound where a texture property has no texture.
  _white.Edit().bytes.assign(4, 255);
  for (const EWrap wrap : {EWrap::Clamp, EWrap::Repeat}) {
    for (const bool mipmaps : {false, true}) {
      const GLuint sampler = _samplers[static_cast<int>(wrap)][mipmaps];
      for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(sampler, axis, wrap == EWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      // A texture without mipmaps would be incomplete under a mipmap filter, hence a sampler for
      // each case.
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
  }
  GlMesh::SetMissingAttributes();
  glDisable(GL_DITHER);
}

GlPainter::~GlPainter() { Residency::Forget(*this); }

void GlPainter::BeginFrame() {
  _meshes.DropOrphans();
  _textures.DropOrphans();
  _programs.DropOrphans();
  // The next `Apply` then sets everything, whatever was done to the GL state between frames.
  _state.reset();
  _stats = {};
}

void GlPainter::LetGoOfUnused() {
  // True means keep: only what came from a file and is not in use goes. Its copy is made again
  // when it is next drawn.
  _textures.DropUnless<Texture>([](const Texture& texture) {
    if (!texture.IsFromFile() || Residency::IsInUse(texture)) return true;
    texture.LetGo();
    return false;
  });
  _meshes.DropUnless<Mesh>([](const Mesh& mesh) { return !mesh.IsFromFile() || Residency::IsInUse(mesh); });
  // What the survey and these drops freed goes back to the system, rather than staying resident.
  ReturnFreedMemory();
}

void GlPainter::CopyBack(const Texture& texture) {
  // Goes past the painter's own `Bind`, so that this is not noted as drawing the texture.
  _textures.Of(texture).Bind(texture, texture.LevelsLeftOut());
}

void GlPainter::Clear(Color color) {
  Apply({});  // depth is cleared only while it can be written
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlPainter::Draw(const Geometry& geometry, Submesh submesh, const Material& material,
                     const GlView& view) {
  GlProgram& program = ProgramFor(material, !geometry.joints.empty());
  // Uniforms are set on the program in use, so this comes before them.
  program.Use();
  program.SetMatrices(view.worldToClip, geometry.toWorld, geometry.joints);
  ApplyProperties(program, geometry, material, view);
  Apply(material.state);
  glFrontFace(IsMirrored(geometry) ? GL_CCW : GL_CW);

  GlMesh& mesh = Refreshed(*geometry.mesh);
  // Both meshes are refreshed before the binding, because an upload binds its own vertex array.
  // The reference `mesh` survives the second lookup, as a map's entries do not move.
  mesh.Bind(geometry.shape ? Refreshed(*geometry.shape) : mesh);
  // The offset is in bytes: a first index of 300 starts at 1200.
  glDrawElements(GL_TRIANGLES, submesh.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(submesh.firstIndex * sizeof(uint32_t)));
  ++_stats.drawCalls;
  _stats.triangles += submesh.indexCount / 3;
}

void GlPainter::Use(const Material& material, const GlView& view) {
  GlProgram& program = ProgramFor(material, false);
  program.Use();
  // Empty geometry brings no overrides, and no matrices are set.
  ApplyProperties(program, {}, material, view);
  Apply(material.state);
}

void GlPainter::DrawBoundVertices(int first, int count) {
  glDrawArrays(GL_TRIANGLES, first, count);
  ++_stats.drawCalls;
  _stats.triangles += count / 3;
}

GlProgram& GlPainter::ProgramFor(const Material& material, bool skinned) {
  std::vector<Variant>& variants = _programs.Of(*material.shader);
  for (const Variant& variant : variants) {
    // The defines are compared in order, so the same ones listed differently make a second
    // program. `SKINNED` is not among them; the flag tells those variants apart.
    if (variant.skinned == skinned && variant.defines == material.defines) return *variant.program;
  }
  std::vector<std::string> defines = material.defines;
  if (skinned) defines.emplace_back("SKINNED");
  // Held by pointer, so that programs handed out earlier stay put when the list grows. If
  // compiling throws, nothing is added, and the next call tries again.
  variants.push_back({material.defines, skinned, std::make_unique<GlProgram>(*material.shader, defines)});
  return *variants.back().program;
}

GlTexture& GlPainter::Bind(const Texture& texture, int coarsest) {
  GlTexture& copy = _textures.Of(texture);
  // No bytes means that the copy has yet to be uploaded, so this is noted at an upload and not at
  // every draw.
  if (copy.Bytes() == 0 && texture.IsFromFile()) Residency::NoteDrawn(texture);
  copy.Bind(texture, coarsest);
  return copy;
}

RenderStats GlPainter::Stats() const {
  RenderStats stats = _stats;
  stats.meshesHeld = _meshes.Count();
  stats.texturesHeld = _textures.Count();
  stats.bytesHeld = _meshes.Sum([](const GlMesh& mesh) { return mesh.Bytes(); }) +
                    _textures.Sum([](const GlTexture& texture) { return texture.Bytes(); });
  return stats;
}

void GlPainter::Apply(const RenderState& state) {
  // This works only while these GL settings are changed nowhere else during a frame. The front
  // face is set in `Draw` instead, since it depends on the geometry.
  if (_state == state) return;
  _state = state;
  Switch(GL_BLEND, state.blend != EBlend::Opaque || state.alphaToCoverage);
  SetBlendFactors(state.blend);
  Switch(GL_CULL_FACE, state.cull != ECull::None);
  glCullFace(state.cull == ECull::Front ? GL_FRONT : GL_BACK);
  // With the test switched off GL would write no depth either.
  Switch(GL_DEPTH_TEST, state.depthTest || state.WritesDepth());
  // `GL_ALWAYS` lets a material write depth without being tested against it.
  glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(state.WritesDepth());
  Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, state.alphaToCoverage);
}

void GlPainter::ApplyProperties(GlProgram& program, const Geometry& geometry, const Material& material,
                                const GlView& view) {
  // From the strongest to the weakest: a colour set in both the overrides and the material comes
  // from the overrides, and the shader's defaults apply only when no other block has a value.
  const PropertyBlock* const blocks[] = {geometry.overrides, &material, &ShaderGlobals::Get(),
                                         &view.properties, &material.shader->Defaults()};
  for (const GlProgram::Uniform& uniform : program.Uniforms()) {
    const PropertyValue* value = FirstValue(uniform.id, blocks);
    // A negative unit marks a uniform that is not a texture.
    if (uniform.textureUnit < 0) {
      program.Set(uniform, value);
      continue;
    }
    const auto* asset = std::get_if<Asset<Texture>>(value);
    // White also replaces the texture that the view is drawn into, so that a camera does not read
    // its own target.
    const Texture& texture = asset && *asset && asset->Get() != view.target ? **asset : _white;
    // Selects the unit to which `Bind` below attaches the texture.
    glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
    glBindSampler(uniform.textureUnit, _samplers[static_cast<int>(material.wrap)][texture.mipmaps]);
    Bind(texture);
  }
}

GlMesh& GlPainter::Refreshed(const Mesh& mesh) {
  GlMesh& copy = _meshes.Of(mesh);
  // As with textures, noted only when an upload is due.
  if (copy.Bytes() == 0 && mesh.IsFromFile()) Residency::NoteDrawn(mesh);
  copy.Refresh(mesh);
  return copy;
}

}  // namespace tresses
