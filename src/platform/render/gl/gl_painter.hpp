#pragma once

#include <memory>
#include <optional>

#include "platform/render/gl/gl_mesh.hpp"
#include "platform/render/gl/gl_program.hpp"
#include "platform/render/gl/gl_texture.hpp"
#include "platform/render/gl/render_stats.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/residency.hpp"

namespace tresses {

/// What all the draws of one pass share.
struct GlView {
  Mat4 worldToClip{1};
  /// Values that come after a material's and the global ones, such as the camera's and the light's.
  PropertyBlock properties;
  /// What is being drawn into, if a texture; materials that name it get white instead.
  const Texture* target = nullptr;
};

/// Draws meshes with materials into the bound framebuffer, and keeps the GPU's copies of all that takes.
/// Every pass draws through it, which is what lets it skip state that is already set.
class GlPainter final : public Residency::Copies {
 public:
  GlPainter();
  ~GlPainter();
  GlPainter(const GlPainter&) = delete;
  GlPainter& operator=(const GlPainter&) = delete;

  /// Drops the copies of what no longer exists, and starts the counts anew.
  void BeginFrame();
  /// `color` goes into the framebuffer as it is. Depth is cleared too.
  void Clear(Color color);
  /// Fails when the mesh, the shader or a texture is broken.
  void Draw(const Geometry& geometry, Submesh submesh, const Material& material, const GlView& view);
  /// The same in two steps, for a pass that keeps a vertex array of its own.
  void Use(const Material& material, const GlView& view);
  void DrawBoundVertices(int first, int count);

  /// Compiles the material's shader, unless that was done; throws a `ContentError` when it is broken.
  GlProgram& ProgramFor(const Material& material, bool skinned);
  /// Brings the copy of `texture` up to date, and leaves it bound to the active unit. The copy may leave out
  /// the `coarsest` largest levels, which the draw does not sample.
  GlTexture& Bind(const Texture& texture, int coarsest = 0);

  RenderStats Stats() const;

  /// What files gave and that no loaded scene uses comes back from its asset when drawn again; what code
  /// made goes with its object.
  void LetGoOfUnused() override;
  /// At the levels of its earlier draws.
  void CopyBack(const Texture& texture) override;

 private:
  struct Variant {
    std::vector<std::string> defines;
    bool skinned;
    std::unique_ptr<GlProgram> program;
  };

  void Apply(const RenderState& state);
  void ApplyProperties(GlProgram& program, const Geometry& geometry, const Material& material,
                       const GlView& view);
  GlMesh& Refreshed(const Mesh& mesh);

  GlCache<GlMesh> _meshes;
  GlCache<GlTexture> _textures;
  GlCache<std::vector<Variant>> _programs;
  GlSampler _samplers[2][2];  ///< by wrap, then by whether there are mipmaps
  Texture _white{Image({1, 1})};
  std::optional<RenderState> _state;
  RenderStats _stats;
};

}  // namespace tresses
