#pragma once

#include "platform/render/gl/gl_object.hpp"
#include "platform/render/mesh.hpp"

namespace tresses {

/// A mesh on the GPU. The attributes' locations are those of shaders/lib/vertex.glsl.
class GlMesh {
 public:
  /// Sets what shaders read for the attributes that a mesh lacks. It holds for the whole context.
  static void SetMissingAttributes();

  /// Uploads `mesh` if it changed since the last call. Fails when its lists do not fit together.
  void Refresh(const Mesh& mesh);
  /// Binds its vertex array, with the positions and normals of `shape`, which may be this mesh itself.
  void Bind(const GlMesh& shape);
  /// What it holds on the GPU.
  size_t Bytes() const { return _bytes; }

 private:
  GlVertexArray _vertexArray;
  GlBuffer _vertices, _indices;
  size_t _normalsOffset = 0;  ///< in bytes; positions start at 0
  bool _borrowsShape = false;
  uint32_t _version = 0;
  size_t _bytes = 0;
};

}  // namespace tresses
