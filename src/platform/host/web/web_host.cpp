/*
 * Drives the engine one call at a time from the page: the constructor launches it, `RunFrame`
 * decides whether a frame is due, and `StepAndDraw` steps the game before it draws. Exceptions
 * from the launch or from a frame end up in `End`, which logs them and sets the state that the
 * page reads. The backend and the pacer are optionals made when next needed, so a lost context or
 * a pause is handled by dropping one of them.
 */
#include "platform/host/web/web_host.hpp"

#include <emscripten/html5.h>

#include "platform/content/content.hpp"
#include "platform/core/log.hpp"
#include "platform/host/application.hpp"
#include "platform/render/camera.hpp"

namespace tresses {
namespace {

/// The display's beat wavers, and a frame that comes this little too soon is not worth leaving out.
constexpr std::chrono::milliseconds kEarliness{4};

void LogToConsole(ELogLevel level, std::string_view line) {
  const char* method = level == ELogLevel::Error ? "error" : level == ELogLevel::Warning ? "warn" : "info";
  JsValue::global("console").call<void>(method, std::string(line));
}

/// The page has made the context already, so the attributes that count are its own.
void AdoptContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("canvas", &attributes);
  if (context <= 0) Fail("WebGL 2 is not available");
  emscripten_webgl_make_context_current(context);
}

bool IsContextLost() { return emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context()); }

}  // namespace

// A failure is caught here, so the object exists even then, with the state `Failed` and perhaps
// without an engine. That is why `Arrive` and `IsWaiting` test `_engine` first.
WebHost::WebHost(const EngineOptions& options, const JsValue& awaited) {
  Log::SetSink(LogToConsole);
  try {
    AdoptContext();
    _engine.emplace(options, _device);
    // The awaited files are announced before the launch, so that content asked for during it is
    // already known to be on its way.
    const int count = awaited["length"].as<int>();
    for (int i = 0; i < count; ++i)
      Content::Get().Await(awaited[i][0].as<std::string>(), awaited[i][1].as<int>());
    _engine->Launch();
  } catch (const std::exception& failure) {
    End(failure);
  }
}

void WebHost::Arrive(const std::string& path) {
  if (_engine) Content::Get().Arrive(path);
}

bool WebHost::IsWaiting() const { return _engine && _state == EState::Playing && Content::IsWaiting(); }

void WebHost::SetScreen(int width, int height, float left, float bottom, float right, float top) {
  _device.screenSize = {width, height};
  _device.safeInsets = {left, bottom, right, top};
}

void WebHost::RunFrame(double milliseconds) {
  const FramePacer::Clock::time_point now(std::chrono::microseconds(std::llround(milliseconds * 1000)));
  // The first frame, or the first after a pause, starts a new pacer at the present time, so the
  // gap is not counted, and lets the sound go on.
  if (!_pacer) {
    _pacer.emplace(now);
    _device.mixer.SetPaused(false);
  }
  // With a frame due at 100 ms, a call at 96 ms runs it and one at 95 ms returns.
  if (now + kEarliness < _pacer->NextFrameDue()) return;
  try {
    StepAndDraw(_pacer->BeginFrame(now, Application::TargetFrameRate()));
  } catch (const std::exception& failure) {
    End(failure);
  }
}

void WebHost::StepAndDraw(float seconds) {
  _engine->Step(seconds);
  _engine->FinishFrame();
  if (Camera::Main()) _state = EState::Playing;
  // Comes second so that quitting wins over `Playing`, which the line before sets anew in each
  // frame with a main camera.
  if (Application::IsQuitting()) _state = EState::Quit;
  // The context can go at any moment, and the page hears of that only after the frame.
  if (IsContextLost()) return;
  // A context lost while drawing can make any of these calls throw. Such a frame is dropped,
  // whereas an error with the context intact goes on to `RunFrame` and ends the game.
  try {
    if (!_backend) _backend.emplace();
    _backend->FollowFrame(seconds);
    _backend->DrawFrame();
  } catch (const std::exception&) {
    if (!IsContextLost()) throw;
  }
}

void WebHost::End(const std::exception& failure) {
  Log::Error("{}", failure.what());
  _state = EState::Failed;
}

void WebHost::Pause() {
  _pacer.reset();
  _device.mixer.SetPaused(true);
  Input::Get().LoseFocus();
}

int WebHost::CheckMaterials() {
  // This may be called before any frame has been drawn, when there is no backend yet.
  if (!_backend) _backend.emplace();
  int count = 0;
  for (const std::string& path : Content::ListFiles()) {
    if (!path.starts_with("materials/")) continue;
    Guarded(path, [&] { _backend->Prepare(*LoadAsset<Material>(path)); });
    ++count;
  }
  return count;
}

// The result is a view into `_sound`, not a copy: 128 frames show as 256 floats. Resizing the
// vector may move its memory, so scripts must use or copy the samples before they call again.
// `frames` must be above 0, since `front` needs an element.
JsValue WebHost::PullSound(int frames) {
  _sound.resize(frames);
  _device.mixer.Pull(_sound);
  return JsValue(emscripten::typed_memory_view(_sound.size() * 2, &_sound.front().x));
}

}  // namespace tresses
