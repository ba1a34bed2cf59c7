/*
 * Compiles a shader's vertex and fragment sources into one GL program, lists the uniforms that
 * properties can fill, and uploads their values. The constructor compiles, links and lists in that
 * order, and a failure ends it with a ContentError, so a program that exists has been linked. Set
 * and SetMatrices go through glUniform calls, which reach whichever program is in use, so Use has
 * to come before them. The listing also sizes the scratch buffer that Set lays each value out in.
 */
#include "platform/render/gl/gl_program.hpp"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/text.hpp"
#include "platform/render/color_space.hpp"
#include "platform/render/mesh.hpp"

namespace tresses {
namespace {

/// The first error in the log of a shader or a program: those after it mostly follow from it.
std::string FirstError(GLuint name, decltype(&glGetShaderInfoLog) getLog) {
  // A longer log is cut to fit and still ends in a null, so it can be read as a C string.
  std::array<char, 4096> log{};
  getLog(name, log.size(), nullptr, log.data());
  for (const std::string_view line : Split(log.data(), '\n')) {
    if (line.find("error") != std::string::npos || line.find("ERROR") != std::string::npos)
      return std::string(line);
  }
  // No line names an error, so the log's first line has to do.
  return std::string(Split(log.data(), '\n').front());
}

/// Returns the reason for a failure, or nothing.
std::optional<std::string> Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  auto failure = compiled ? std::nullopt : std::optional(FirstError(shader, glGetShaderInfoLog));
  // Attached whether it compiled or not, so the deletion below only marks it, and glDeleteProgram
  // frees it in either case.
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lasts as long as the program
  return failure;
}

std::optional<std::string> Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked ? std::nullopt : std::optional(FirstError(program, glGetProgramInfoLog));
}

/// 0 for a type that no property can fill.
int WidthOf(GLenum type) {
  switch (type) {
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    default: return 0;
  }
}

/// Lays a property's value out as the floats of a uniform, as far as there is room.
struct Flatten {
  std::span<float> floats;
  int width;

  // Writes one element of an array and drops those past its end: with a width of 3, element 1
  // fills floats 3 to 5 and needs room for 6.
  void Put(size_t element, Vec4 value) const {
    if ((element + 1) * width <= floats.size()) std::copy_n(&value.x, width, &floats[element * width]);
  }
  // The other components keep the zeros that Set put there, so 0.5 reaches a vec4 as (0.5, 0, 0,
  // 0).
  void operator()(float value) const { floats[0] = value; }
  // Goes by the room and not by the width: a vec2 takes x and y, and an array of four floats takes
  // all four.
  void operator()(Vec4 value) const {
    std::copy_n(&value.x, std::min<size_t>(floats.size(), 4), floats.data());
  }
  // Colours turn linear on the way, while a Vec4 goes in as it stands.
  void operator()(Color value) const { Put(0, ToLinear(value)); }
  void operator()(const Asset<Texture>&) const {}
  // The numbers are packed without regard to the width, so six of them fill three elements of a
  // vec2 array.
  void operator()(const std::vector<float>& values) const {
    std::copy_n(values.begin(), std::min(values.size(), floats.size()), floats.begin());
  }
  void operator()(const std::vector<Color>& values) const {
    for (size_t i = 0; i < values.size(); ++i) Put(i, ToLinear(values[i]));
  }
};

}  // namespace

GlProgram::GlProgram(const Shader& shader, std::span<const std::string> defines) : _name(glCreateProgram()) {
  auto failure = Attach(_name, GL_VERTEX_SHADER, shader.Source(EShaderStage::Vertex, defines));
  if (!failure) failure = Attach(_name, GL_FRAGMENT_SHADER, shader.Source(EShaderStage::Fragment, defines));
  if (!failure) failure = Link(_name);
  if (failure) {
    // A constructor that throws gets no destructor call, so the program has to be deleted here.
    glDeleteProgram(_name);
    throw ContentError(shader.Path(), "", shader.Explain(*failure));
  }
  FindUniforms();
}

void GlProgram::FindUniforms() {
  // The glUniform1i below writes to the program in use.
  Use();
  // A name that the program does not use gives -1, and GL ignores uploads to that location.
  _worldToClip = glGetUniformLocation(_name, "_WorldToClip");
  _objectToWorld = glGetUniformLocation(_name, "_ObjectToWorld");
  _normalToWorld = glGetUniformLocation(_name, "_NormalToWorld");
  _joints = glGetUniformLocation(_name, "_Joints");

  GLint count = 0, textures = 0;
  glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> text{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_name, i, text.size(), nullptr, &length, &type, text.data());
    // Matrices have no width here, which keeps those of SetMatrices off the list.
    if (type != GL_SAMPLER_2D && WidthOf(type) == 0) continue;
    const std::string_view name = text.data();
    // GL reports an array by its first element, so "_Tints[0]" is listed under the id of "_Tints".
    Uniform& uniform = _uniforms.emplace_back(
        Uniform{name.substr(0, name.rfind("[0]")), glGetUniformLocation(_name, text.data()), type, length});
    // Samplers take units 0, 1, 2 in the order of listing. The program remembers them, so this is
    // done once.
    if (type == GL_SAMPLER_2D) glUniform1i(uniform.location, uniform.textureUnit = textures++);
    _floats.resize(std::max<size_t>(_floats.size(), static_cast<size_t>(length) * WidthOf(type)));
  }
}

void GlProgram::Set(const Uniform& uniform, const PropertyValue* value) {
  const int width = WidthOf(uniform.type);
  const std::span floats(_floats.data(), static_cast<size_t>(uniform.length) * width);
  // The buffer still holds the uniform that was set before, and a value may fill only part of this
  // one.
  std::fill(floats.begin(), floats.end(), 0.0f);
  if (value) std::visit(Flatten{floats, width}, *value);
  constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
  // A vec3 has width 3 and takes glUniform3fv. A sampler has width 0 and must not get here.
  kSetters[width - 1](uniform.location, uniform.length, floats.data());
}

void GlProgram::SetMatrices(const Mat4& worldToClip, const Mat4& toWorld, std::span<const Mat4> joints) {
  glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, glm::value_ptr(worldToClip));
  glUniformMatrix4fv(_objectToWorld, 1, GL_FALSE, glm::value_ptr(toWorld));
  if (_normalToWorld >= 0) {
    // The cofactors keep normals square to a stretched surface, and unlike an inverse they always exist.
    const Vec3 x = toWorld[0], y = toWorld[1], z = toWorld[2];
    // A mirrored object has a negative determinant, which would turn the cofactors' normals
    // inwards. The columns are not of unit length: a scale of 2 makes them 4 long.
    const float side = glm::dot(glm::cross(x, y), z) < 0 ? -1 : 1;
    const glm::mat3 normals = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * side;
    glUniformMatrix3fv(_normalToWorld, 1, GL_FALSE, glm::value_ptr(normals));
  }
  if (_joints >= 0 && !joints.empty()) {
    // A joint travels as its three rows: the fourth is always the same, and uniforms are scarce.
    std::array<glm::mat3x4, Mesh::kMostJoints> rows;
    // Joints beyond the array's room are left out.
    const size_t count = std::min(joints.size(), rows.size());
    for (size_t i = 0; i < count; ++i) rows[i] = glm::mat3x4(glm::transpose(joints[i]));
    glUniformMatrix3x4fv(_joints, count, GL_FALSE, glm::value_ptr(rows[0]));
  }
}

}  // namespace tresses
