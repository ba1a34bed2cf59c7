#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/gl/gl_object.hpp"
#include "platform/render/shader.hpp"

namespace tresses {

/// A shader, compiled with one set of defines.
class GlProgram {
 public:
  /// A uniform that takes its value from a property.
  struct Uniform {
    PropertyId id;
    GLint location;
    GLenum type;
    int length;            ///< of an array; else 1
    int textureUnit = -1;  ///< of a sampler
  };

  /// Throws a `ContentError` with the file, the line and the compiler's reason.
  GlProgram(const Shader& shader, std::span<const std::string> defines);
  ~GlProgram() { glDeleteProgram(_name); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(_name); }
  std::span<const Uniform> Uniforms() const { return _uniforms; }

  // These need the program to be in use.
  /// Gives a uniform that is no sampler its value. Null, or a texture, gives zero.
  void Set(const Uniform& uniform, const PropertyValue* value);
  void SetMatrices(const Mat4& worldToClip, const Mat4& toWorld, std::span<const Mat4> joints);

 private:
  void FindUniforms();

  GLuint _name;
  std::vector<Uniform> _uniforms;
  GLint _worldToClip = -1, _objectToWorld = -1, _normalToWorld = -1, _joints = -1;
  std::vector<float> _floats;  ///< scratch, with room for the largest uniform
};

}  // namespace tresses
