/*
 * Paints ImGui's panels with OpenGL, using a small shader program and a font texture of its own.
 * Widgets are laid out between BeginFrame and EndFrame, and EndFrame then draws ImGui's lists over
 * what is already in the framebuffer. The scene is drawn with the same context, so UseOwnState
 * sets again all that the drawing relies on. The constructor needs a current OpenGL context.
 */
#include "edit/view/gui.hpp"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace tresses {
namespace {

// Positions count from the top left. In a size of 1360 by 860, (0, 0) becomes (-1, 1) and (1360,
// 860) becomes (1, -1). The version must stand on the first line, so it follows the opening
// bracket directly.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 size;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4((position / size * 2.0 - 1.0) * vec2(1, -1), 0, 1);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D font;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() { result = vColor * texture(font, vUv); })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while it is attached to the program.
  glDeleteShader(shader);
}

void SetAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offset));
}

// Needs the buffers that UseOwnState binds; each list replaces the one before.
void Draw(const ImDrawList& list, const ImDrawData& frame) {
  glBufferData(GL_ARRAY_BUFFER, list.VtxBuffer.size_in_bytes(), list.VtxBuffer.Data, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.IdxBuffer.size_in_bytes(), list.IdxBuffer.Data, GL_STREAM_DRAW);
  for (const ImDrawCmd& command : list.CmdBuffer) {
    // Indices have 16 bits, so a long list comes in stretches with vertices of their own.
    const size_t first = command.VtxOffset * sizeof(ImDrawVert);
    SetAttribute(0, 2, GL_FLOAT, first + offsetof(ImDrawVert, pos));
    SetAttribute(1, 2, GL_FLOAT, first + offsetof(ImDrawVert, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, first + offsetof(ImDrawVert, col));
    const ImVec4 clip = command.ClipRect;
    // ImGui gives left, top, right and bottom, and glScissor wants the lower left corner and a
    // size. At height 860 and scale 2, (10, 20, 110, 70) becomes x 20, y 1580, width 200 and
    // height 100.
    const glm::ivec4 box(Vec4(clip.x, frame.DisplaySize.y - clip.w, clip.z - clip.x, clip.w - clip.y) *
                         frame.FramebufferScale.x);
    // A negative size is an OpenGL error and would leave the previous box in force.
    glScissor(box.x, box.y, std::max(box.z, 0), std::max(box.w, 0));
    glDrawElements(GL_TRIANGLES, command.ElemCount, GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)));
  }
}

}  // namespace

Gui::Gui(const SdlWindow& window) : _program(glCreateProgram()) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // Promises that VtxOffset is honoured, as Draw does, so ImGui may build lists of more than 65536
  // vertices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  ImGui_ImplSDL2_InitForOpenGL(window.Native(), nullptr);

  AttachShader(_program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(_program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(_program);
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(2, _buffers);

  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &_font);
  glBindTexture(GL_TEXTURE_2D, _font);
  // The default filter wants mipmaps, and without them this texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Gui::~Gui() {
  glDeleteTextures(1, &_font);
  glDeleteBuffers(2, _buffers);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteProgram(_program);
  // The platform part keeps its data in the ImGui context, so it goes first.
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void Gui::BeginFrame() {
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void Gui::UseOwnState() const {
  glUseProgram(_program);
  glActiveTexture(GL_TEXTURE0);
  // A sampler left bound to this unit would override the texture's own filter.
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, _font);
  // Comes before the buffers, as the index buffer's binding is kept in the vertex array.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has factors of its own so that an opaque picture stays opaque: 0.5 over 1 gives 0.5 +
  // 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gui::EndFrame() {
  ImGui::Render();
  const ImDrawData& frame = *ImGui::GetDrawData();
  UseOwnState();
  glUniform2f(glGetUniformLocation(_program, "size"), frame.DisplaySize.x, frame.DisplaySize.y);
  for (int i = 0; i < frame.CmdListsCount; ++i) Draw(*frame.CmdLists[i], frame);
  // Left on, it would confine the next frame's clearing to the last box.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace tresses
