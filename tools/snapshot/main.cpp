/*
 * Builds a headless engine, fills it with the requested content, lets it run and writes one frame
 * as a PNG. The steps build on each other: the launch comes before the subjects, the chosen camera
 * after them, and the capture once the time has passed. Logged errors decide the exit code.
 */
#include <cstdlib>
#include <fstream>

#include "options.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/host/sdl/sdl_window.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl/gl_backend.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/template.hpp"

namespace tresses {
namespace {

void Launch(HeadlessHost& host) {
  host.engine.Launch();
  if (!host.RunUntil([] { return Scenes::IsLoaded("Studio"); }, 10))
    Fail("the launch did not reach the salon");
}

/// A scene gives its objects only: its installers run when the game is launched.
void Add(const std::string& subject) {
  // A leading brace means objects written out as JSON. A .json file with an "objects" entry is a
  // scene, and whatever else remains is loaded as a template; only names ending in .json are read
  // for this test.
  if (subject.starts_with('{')) {
    ObjectPlan plan;
    ReadObjectPlan(Reader(Json::Parse(subject), {.file = "the command line"}), plan);
    Instantiate(Blueprint("the command line", std::move(plan)), nullptr, nullptr);
  } else if (subject.ends_with(".json") && Content::ReadJson(subject).Find("objects")) {
    Instantiate(*LoadAsset<SceneFile>(subject)->objects, nullptr, nullptr);
  } else {
    Instantiate(LoadTemplate(subject));
  }
}

Camera& PlaceCamera(const SnapshotOptions& options) {
  SceneObject& eye = CreateObject("SnapshotCamera");
  eye.SetPosition(options.from);
  eye.LookAt(options.at);
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = options.fieldOfView;
  camera.nearClip = 0.05f;
  camera.orthographic = options.orthographicSize.has_value();
  // Without the option, the camera keeps the size that it was created with.
  camera.orthographicSize = options.orthographicSize.value_or(camera.orthographicSize);
  return camera;
}

void Save(const Image& image, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  // Flushing before the test brings out errors that would otherwise appear only on closing; a file
  // that failed to open is caught here too.
  if (!(file << image.ToPng() << std::flush)) Fail("cannot write {}", path);
}

void TakeSnapshot(const SnapshotOptions& options) {
  // Declared first, the window is destroyed last, after the host and the back end. Its one pixel
  // doesn't set the picture's size, which goes to the device.
  const SdlWindow window({.size = {1, 1}, .offscreen = true});
  HeadlessDevice device;
  device.screenSize = options.size;
  HeadlessHost host(options.engine, device);
  if (options.launch) Launch(host);
  for (const std::string& subject : options.subjects) Add(subject);
  Camera* placed = options.placesCamera ? &PlaceCamera(options) : nullptr;
  // One step runs even when no seconds were asked for.
  host.Step();
  host.Run(options.seconds);

  if (placed) {
    // The camera that was enabled last is the main one, and the game may have enabled its own meanwhile.
    placed->SetEnabled(false);
    placed->SetEnabled(true);
  }
  // With no main camera by now, one is placed from the default options.
  Camera& camera = Camera::Main() ? *Camera::Main() : PlaceCamera(options);
  camera.clearColor = options.background.value_or(camera.clearColor);
  GlBackend backend;
  Save(backend.CaptureFrame(), options.output);
  fmt::print("{}: {} draw calls, {} triangles\n", options.output, backend.Stats().drawCalls,
             backend.Stats().triangles);
}

}  // namespace
}  // namespace tresses

int main(int argc, char** argv) {
  using namespace tresses;
  Guarded("tresses-snapshot", [&] {
    const std::variant<SnapshotOptions, int> parsed = ParseSnapshotOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) std::exit(*exitCode);
    TakeSnapshot(std::get<SnapshotOptions>(parsed));
  });
  // A picture may have been written and the exit code still report failure, if errors were logged.
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
