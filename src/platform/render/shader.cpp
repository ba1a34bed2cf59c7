/*
 * Flattens a shader file and its includes into one text, keeping beside each line of it the file
 * and line it came from. `Include` and `TakeLine` call each other until all files are in, and
 * defaults leave the text for `_defaults` on the way. `Source` then puts a header for one stage
 * before the text, and `Explain` uses the kept origins to read the compiler's line numbers.
 */
#include "platform/render/shader.hpp"

#include <charconv>

#include "platform/core/text.hpp"
#include "platform/render/mesh.hpp"

namespace tresses {
namespace {

std::string_view WithoutComment(std::string_view line) { return Trim(line.substr(0, line.find("//"))); }

/// The name in "uniform vec4 name" or "uniform vec4 name[4]".
std::string_view DeclaredName(std::string_view declaration) {
  declaration = Trim(declaration.substr(0, declaration.find('[')));
  return declaration.substr(declaration.rfind(' ') + 1);
}

}  // namespace

std::unique_ptr<Shader> Shader::Load(const std::string& path) {
  auto shader = std::make_unique<Shader>();
  shader->Include(path);
  return shader;
}

void Shader::Include(const std::string& path) {
  if (std::find(_files.begin(), _files.end(), path) != _files.end()) return;
  const std::string text = Content::ReadFile(path);
  if (text.find('\0') != std::string::npos) throw ContentError(path, "", "it is not text");
  // The path is listed before its lines are read, so files that include each other in a circle
  // stop at the check above.
  Origin origin{_files.size(), 0};
  _files.push_back(path);
  for (const std::string_view line : Split(text, '\n')) {
    ++origin.line;
    TakeLine(WithoutComment(line), origin);
  }
}

void Shader::TakeLine(std::string_view line, Origin origin) {
  const std::string file = _files[origin.file], place = fmt::format("line {}", origin.line);
  if (line.starts_with("#include")) {
    const std::vector<std::string_view> pieces = Split(line, '"');
    // A correct line splits into three: `#include `, the path, and the empty rest after the
    // closing quote.
    if (pieces.size() != 3) throw ContentError(file, place, "expected #include \"shaders/file.glsl\"");
    if (!Content::Exists(pieces[1]))
      throw ContentError(file, place, fmt::format("there is no file \"{}\"", pieces[1]));
    Include(std::string(pieces[1]));
  } else if (!line.empty()) {
    const bool hasDefault = line.starts_with("uniform ") && line.find('=') != std::string_view::npos;
    _text.append(hasDefault ? TakeDefault(line, {.file = file, .field = place}) : line).push_back('\n');
    // The text and its origins grow together. Empty lines and `#include` lines add to neither, or
    // `Explain` would look up the wrong line.
    _origins.push_back(origin);
  }
}

std::string Shader::TakeDefault(std::string_view line, const ReadContext& where) {
  const size_t equals = line.find('=');
  const std::string_view declaration = line.substr(0, equals);
  Json value;
  try {
    // Takes what stands between the first `=` and the last `;`. Without a semicolon the count is
    // huge, and `substr` stops at the line's end.
    value = Json::Parse(line.substr(equals + 1, line.rfind(';') - equals - 1));
  } catch (const std::exception&) {
    throw ContentError(where.file, where.field,
                       "a default is written as in a material: 0.5, [1, 0] or \"#FFFFFF\"");
  }
  _defaults.properties.emplace_back(DeclaredName(declaration), Reader(value, where).As<PropertyValue>());
  return std::string(declaration) + ";";
}

std::string Shader::Source(EShaderStage stage, std::span<const std::string> defines) const {
  std::string source = fmt::format("#version 300 es\n#define {}\n#define MOST_JOINTS {}\n",
                                   stage == EShaderStage::Vertex ? "VERTEX" : "FRAGMENT", Mesh::kMostJoints);
  for (const std::string& define : defines) source += fmt::format("#define {}\n", define);
  return source + "precision highp float;\nprecision highp int;\n#line 1\n" + _text;
}

std::string Shader::Explain(std::string_view message) const {
  // Compilers write "0:12(5): error: ..." or "ERROR: 0:12: ...".
  const size_t place = message.find("0:"), reason = message.find(": ", place);
  if (reason == std::string_view::npos) return std::string(message);
  size_t line = 0;
  // Parsing stops at the first character that is no digit: "0:12(5): error: x" gives 12, which is
  // `_origins[11]`. Without digits `line` stays 0 and the message is returned as it came.
  std::from_chars(message.data() + place + 2, message.data() + reason, line);
  if (line < 1 || line > _origins.size()) return std::string(message);
  const Origin origin = _origins[line - 1];
  return fmt::format("{}line {}{}", origin.file == 0 ? "" : _files[origin.file] + ", ", origin.line,
                     message.substr(reason));
}

}  // namespace tresses
