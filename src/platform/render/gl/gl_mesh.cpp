/*
 * Puts a mesh's lists one after another into a single vertex buffer, and its indices into a second
 * one. `Refresh` uploads only when the mesh's version has changed, and records the layout in the
 * vertex array. `Bind` selects that array for drawing, and can point positions and normals at
 * another mesh's buffer. An attribute whose list is empty is switched off and reads the constant
 * set for the context.
 */
#include "platform/render/gl/gl_mesh.hpp"

namespace tresses {
namespace {

// Each value is both a shader location and an index into what `StreamsOf` returns, so the two must
// change together.
enum EAttribute : GLuint {
  Position,
  Normal,
  Tangent,
  VertexColor,
  Occlusion,
  Uv0,
  Uv1,
  Uv2,
  Uv7,
  Joints,
  Weights,
  Count
};

struct Stream {
  std::span<const std::byte> bytes;
  int width;
  GLenum type;
};

template <class T>
Stream StreamOf(const std::vector<T>& list) {
  const auto bytes = std::as_bytes(std::span(list.data(), list.size()));
  if constexpr (std::is_same_v<T, glm::u8vec4>) return {bytes, 4, GL_UNSIGNED_BYTE};
  return {bytes, sizeof(T) / sizeof(float), GL_FLOAT};
}

/// In the order of `EAttribute`.
std::array<Stream, Count> StreamsOf(const MeshData& data) {
  return {StreamOf(data.positions), StreamOf(data.normals), StreamOf(data.tangents), StreamOf(data.colors),
          StreamOf(data.occlusion), StreamOf(data.uv0),     StreamOf(data.uv1),      StreamOf(data.uv2),
          StreamOf(data.uv7),       StreamOf(data.joints),  StreamOf(data.weights)};
}

void PointAt(GLuint attribute, int width, GLenum type, size_t offset) {
  // Stride 0 means tightly packed. Bytes are not normalised: 255 reaches the shader as 255, not 1.
  glVertexAttribPointer(attribute, width, type, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
}

}  // namespace

void GlMesh::SetMissingAttributes() {
  glVertexAttrib3f(Normal, 0, 1, 0);
  glVertexAttrib4f(Tangent, 0, -1, 0, 1);
  glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
  glVertexAttrib1f(Occlusion, 1);
}

void GlMesh::Refresh(const Mesh& mesh) {
  if (_version == mesh.Version()) return;
  const MeshData& data = mesh.Data();
  // Checked before any GL call, so a mesh that fails leaves the earlier upload as it was.
  data.Validate();
  const GLenum usage = _version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  const std::array streams = StreamsOf(data);
  size_t size = 0;
  for (const Stream& stream : streams) size += stream.bytes.size();

  // Bound first, because the vertex array itself records the index buffer.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(uint32_t), data.indices.data(), usage);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);
  size_t offset = 0;
  for (GLuint attribute = 0; attribute < Count; ++attribute) {
    const Stream& stream = streams[attribute];
    if (stream.bytes.empty()) {
      // An earlier version of the mesh may have had this list.
      glDisableVertexAttribArray(attribute);
      continue;
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset, stream.bytes.size(), stream.bytes.data());
    glEnableVertexAttribArray(attribute);
    // With 100 vertices, positions of 12 bytes fill 1200, so the next list starts at 1200.
    PointAt(attribute, stream.width, stream.type, offset);
    offset += stream.bytes.size();
  }
  _normalsOffset = streams[Position].bytes.size();
  _version = mesh.Version();
  _bytes = size + data.indices.size() * sizeof(uint32_t);
}

void GlMesh::Bind(const GlMesh& shape) {
  glBindVertexArray(_vertexArray);
  const bool borrows = &shape != this;
  // A borrower sets its pointers at every call, as the shape or its offsets may differ from last
  // time. A mesh that stops borrowing must set them once more to get its own back.
  if (!borrows && !_borrowsShape) return;
  // The pointers below refer to whichever buffer is bound here.
  glBindBuffer(GL_ARRAY_BUFFER, shape._vertices);
  PointAt(Position, 3, GL_FLOAT, 0);
  PointAt(Normal, 3, GL_FLOAT, shape._normalsOffset);
  _borrowsShape = borrows;
}

}  // namespace tresses
