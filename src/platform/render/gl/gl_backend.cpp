/*
 * Runs a whole frame: first the cameras that have a target texture, then the main camera and the
 * canvases on the screen. Each scene is drawn into a `GlTarget` at the size that the scene
 * resolution allows, and then resolved into its framebuffer at full size. `DrawTextures` has to
 * run before `DrawScreen`, because it begins the painter's frame and resets the figures that
 * `Stats` reports. A capture takes the same path, but ends in a texture that is read back.
 */
#include "platform/render/gl/gl_backend.hpp"

#include "platform/core/roster.hpp"
#include "platform/host/application.hpp"
#include "platform/render/gl/gl_camera_pass.hpp"
#include "platform/render/gl/gl_canvas_pass.hpp"
#include "platform/render/gl/gl_target.hpp"

namespace tresses {
namespace {

// At least one pixel a side, so that a screen of size zero still gives a usable target.
glm::ivec2 ScreenPixels() { return glm::max(glm::ivec2(Screen::Size()), 1); }

void UndoPremultiplication(Image& image) {
  for (size_t i = 0; i < image.bytes.size(); i += 4) {
    const int alpha = image.bytes[i + 3];
    // With alpha 128 a byte of 64 becomes (64 * 255 + 64) / 128 = 128. Half of alpha is added to
    // round, the cap keeps the result within a byte, and alpha 0 is left alone as it cannot be
    // divided by.
    for (size_t k = i; k < i + 3 && alpha > 0; ++k)
      image.bytes[k] = std::min((image.bytes[k] * 255 + alpha / 2) / alpha, 255);
  }
}

}  // namespace

// Both passes draw through the one painter, and so share its GPU copies and its record of the GL
// state.
struct GlBackend::Passes {
  GlPainter painter;
  GlCameraPass cameraPass;
  GlCanvasPass canvasPass;
  GlTarget screenTarget;
  GlCache<GlTarget> textureTargets;
  GlFramebuffer textureFramebuffer;
  RenderTexture capture;

  SceneResolution resolution;
  size_t scenePixels = 0;  ///< of the frame's largest scene target

  void DrawTextures() {
    painter.BeginFrame();
    scenePixels = 0;
    textureTargets.DropOrphans();
    Roster<Camera>::ForEach([&](const Camera& camera) {
      // Each camera has its own guard, so that one failing does not keep the others from being
      // drawn.
      if (camera.targetTexture) camera.Guard([&] { DrawTexture(camera, *camera.targetTexture); });
    });
  }

  void DrawTexture(const Camera& camera, const RenderTexture& texture) {
    GlTarget& target = textureTargets.Of(texture);
    const glm::ivec2 scene = BeginScene(target, texture.Size(), texture.format, texture.multisampled);
    cameraPass.Draw(camera, painter, scene);
    target.Resolve(FramebufferOf(texture), texture.Size());
  }

  void DrawScreen(GLuint framebuffer, bool multisampled) {
    const glm::ivec2 screen = ScreenPixels();
    const glm::ivec2 scene = BeginScene(screenTarget, screen, EPixelFormat::Rgba8, multisampled);
    if (const Camera* camera = Camera::Main()) {
      cameraPass.Draw(*camera, painter, scene);
    } else {
      // Without a main camera the canvases still need a cleared background.
      painter.Clear(kBlack);
    }
    screenTarget.Resolve(framebuffer, screen);
    // The interface smooths its own edges, so it need not pay for four samples a pixel; and it is drawn at
    // the screen's own pixels, so that text stays sharp however small the scene is drawn.
    canvasPass.Draw(painter);
  }

  /// Returns the size at which the scene is drawn into `target`, to be stretched over `full` pixels.
  glm::ivec2 BeginScene(GlTarget& target, glm::ivec2 full, EPixelFormat format, bool multisampled) {
    const glm::ivec2 size = resolution.SizeFor(full);
    target.Begin(size, format, multisampled && resolution.Multisampled());
    // The cast comes before the product, which is thus reckoned in `size_t` rather than `int`.
    // Scenes of 512 x 512 and 1280 x 720 leave 921600 here, not their sum.
    scenePixels = std::max(scenePixels, static_cast<size_t>(size.x) * size.y);
    return size;
  }

  /// It serves until the next call.
  GLuint FramebufferOf(const RenderTexture& texture) {
    // Taken from the painter's cache, so that what is drawn into is the same copy that materials
    // sample.
    const GLuint name = painter.Bind(texture).Name();
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    return textureFramebuffer;
  }
};

GlBackend::GlBackend() : _passes(std::make_unique<Passes>()) {}

GlBackend::~GlBackend() = default;

void GlBackend::FollowFrame(float seconds) {
  _passes->resolution.AddFrame(seconds, 1.0f / Application::TargetFrameRate());
}

SceneResolution& GlBackend::Resolution() { return _passes->resolution; }

void GlBackend::DrawFrame() {
  _passes->DrawTextures();
  _passes->DrawScreen(0, multisampled);
}

Image GlBackend::CaptureFrame() {
  if (_passes->capture.Size() != ScreenPixels())
    Fail("no side of a picture may exceed {}", Image::kLongestSide);
  _passes->DrawTextures();
  _passes->DrawScreen(_passes->FramebufferOf(_passes->capture), multisampled);
  Image image(ScreenPixels());
  glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
  // GL keeps an error until it is asked for, so this may stem from an earlier call than the read.
  if (const GLenum error = glGetError()) Fail("OpenGL reports error {:#x}", error);
  UndoPremultiplication(image);
  return image;
}

void GlBackend::Prepare(const Material& material, bool skinned) {
  // The painter keeps the program, so a later draw finds it, provided that `skinned` is the same.
  _passes->painter.ProgramFor(material, skinned);
}

RenderStats GlBackend::Stats() const {
  RenderStats stats = _passes->painter.Stats();
  stats.scenePixels = _passes->scenePixels;
  // Added to what the painter already counted for its meshes and textures.
  stats.bytesHeld += _passes->screenTarget.Bytes() + _passes->canvasPass.Bytes() +
                     _passes->textureTargets.Sum([](const GlTarget& target) { return target.Bytes(); });
  return stats;
}

}  // namespace tresses
