#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/properties.hpp"

namespace tresses {

enum class EShaderStage { Vertex, Fragment };

/// A GLSL ES 3.00 file that holds both stages, told apart by `#ifdef VERTEX` and `#ifdef FRAGMENT`. Beyond
/// GLSL it may have `#include "shaders/file.glsl"`, which takes a file in once, and defaults in the notation
/// of materials: `uniform vec4 _Color = "#FFFFFF";`.
class Shader : public Object {
 public:
  static std::unique_ptr<Shader> Load(const std::string& path);

  const std::string& Path() const { return _files.front(); }
  const PropertyBlock& Defaults() const { return _defaults; }

  /// What the compiler gets. A define is "NAME" or "NAME value".
  std::string Source(EShaderStage stage, std::span<const std::string> defines) const;
  /// A line of the compiler's log, with its line number turned into the file and line that were written.
  std::string Explain(std::string_view message) const;

 private:
  struct Origin {
    size_t file;
    int line;
  };

  void Include(const std::string& path);
  void TakeLine(std::string_view line, Origin origin);
  /// Returns the line without its default.
  std::string TakeDefault(std::string_view line, const ReadContext& where);

  std::vector<std::string> _files;
  std::vector<Origin> _origins;  ///< of each line of `_text`
  std::string _text;
  PropertyBlock _defaults;
};

}  // namespace tresses
