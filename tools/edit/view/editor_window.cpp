/*
 * Shows a document in a window, with the panels over the scene. Run steps the engine and draws
 * until the window closes, while Shoot lets the document run, draws one frame and reads its pixels
 * back.
 */
#include "edit/view/editor_window.hpp"

#include <thread>

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/host/frame_pacer.hpp"

namespace tresses {
namespace {

constexpr glm::ivec2 kWindowSize{1360, 860};
constexpr int kFrameRate = 60;

}  // namespace

EditorWindow::EditorWindow(Document& document, bool offscreen, std::string_view selected)
    : _document(document), _window({document.Path() + " - Tresses", kWindowSize, offscreen}) {
  _document.Host().device.screenSize = _window.PixelSize();
  if (!selected.empty()) _panels.selected = _document.FindObject(selected);
  // Meshes that components make are there after a frame.
  _view.Place(_document);
  _document.Host().Step();
  _view.Frame(_document.Roots());
  _view.Place(_document);
}

void EditorWindow::Run() {
  FramePacer pacer(FramePacer::Clock::now());
  while (TakeEvents()) {
    // At least one pixel each way, as a size of zero would leave no usable aspect ratio.
    _document.Host().device.screenSize = glm::max(_window.PixelSize(), 1);
    _document.Host().engine.Step(pacer.BeginFrame(FramePacer::Clock::now(), kFrameRate));
    Draw();
    _document.Host().engine.FinishFrame();
    _window.Present();
    std::this_thread::sleep_until(pacer.NextFrameDue());
  }
}

Image EditorWindow::Shoot(float seconds) {
  _document.Host().Run(seconds);
  _view.ForgetDrawings();
  _document.Host().Step();
  Draw();
  Image image(_window.PixelSize());
  // Reads what Draw has just left, before any Present. Four bytes per pixel suit OpenGL's default
  // row alignment at any width.
  glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
  if (const GLenum error = glGetError()) Fail("OpenGL reports error {:#x}", error);
  return image;
}

bool EditorWindow::TakeEvents() {
  const ImGuiIO& io = ImGui::GetIO();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // When the panels refuse, the event goes on to ImGui and the loop continues.
    if (event.type == SDL_QUIT && _panels.MayClose()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // While playing, a panel that uses either the mouse or the keyboard holds back both from the
    // document.
    if (_document.Mode() != EMode::Editing && !io.WantCaptureMouse && !io.WantCaptureKeyboard)
      _input.Take(event, {io.DisplaySize.x, io.DisplaySize.y});
  }
  return true;
}

void EditorWindow::Draw() {
  _gui.BeginFrame();
  // This only lays the panels out. They are painted in EndFrame, after the scene, and so lie over
  // it.
  _panels.Show();
  _view.FollowMouse();
  _view.Place(_document);
  _view.ShowDrawings();
  _backend.DrawFrame();
  _gui.EndFrame();
}

}  // namespace tresses
