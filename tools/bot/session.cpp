#include "bot/session.hpp"

#include <chrono>

#include "platform/render/mesh.hpp"
#include "platform/render/residency.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/scenes.hpp"
#include "services/windows/window.hpp"
#include "support/allocation_counter.hpp"

namespace tresses::bot {
namespace {

constexpr double kPatienceSeconds = 180;

/// Pictures and meshes that read their files again after a survey of what is in use let them go; the survey
/// of a load brings back what it expects to be drawn or read.
uint64_t ReloadsAfterLettingGo() { return Texture::ReloadsAfterLettingGo() + Mesh::Reloads(); }
/// Pictures that read their files again for another reason: their pixels were put away once the GPU or the
/// atlas held them, and the copy went.
uint64_t OtherReloads() { return Texture::Reloads() - Texture::ReloadsAfterLettingGo(); }

}  // namespace

Session::Session(const Options& options) : _options(options) {
  if (options.traceAllocations) _trace.emplace();
}

Session::~Session() { _photographer.ForgetEngine(); }

void Session::Launch() {
  _photographer.ForgetEngine();
  HeadlessDevice device;
  device.screenSize = _options.screenSize;
  _host.emplace(_options.engine, device);
  _host->frameSeconds = 1.0f / _options.framesPerSecond;

  // As soon as there are services: the first stage is spawned in the very frame that builds them.
  Scenes::OnLoaded().Add(&_record, Uncounted([this](const std::string& scene) {
    _record.NoteSceneLoad();
    if (scene == "Core") _record.Watch(Scenes::Services());
  }));
  _host->engine.Launch();
  while (!Scenes::IsLoaded("Core")) Step();
}

void Session::Step() {
  if (_trace) _trace->Clear();
  const size_t allocations = AllocationCount();
  // A component that first comes to life is made as much as a new object is.
  const auto created = [] { return Object::CreatedCount() + Component::CreatedStepsRun(); };
  const uint64_t createdBefore = created();
  const uint64_t letGoBefore = ReloadsAfterLettingGo(), otherBefore = OtherReloads(),
                 surveysBefore = Residency::Round();
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const auto start = std::chrono::steady_clock::now();
  _host->engine.Step(_host->frameSeconds);
  const auto logicEnd = std::chrono::steady_clock::now();
  _host->engine.FinishFrame();
  const Milliseconds saveWait = std::chrono::steady_clock::now() - logicEnd;
  const Record::FrameWork work{AllocationCount() - allocations, created() - createdBefore, saveWait.count()};
  // A survey of what is in use ends the frame of each scene's load and of each stage's start.
  const bool surveyed = Residency::Round() != surveysBefore;
  if (_record.AddFrame(_host->frameSeconds, Milliseconds(logicEnd - start).count(), work) && _trace) {
    const UncountedAllocations tracing;
    _trace->Print(fmt::format("frame {}, after \"{}\"", Time::Frame(), _record.LastEvent()));
  }
  _photographer.AfterFrame();
  _record.NoteReloads(ReloadsAfterLettingGo() - letGoBefore, OtherReloads() - otherBefore, surveyed);

  if (Log::ErrorCount() > 0) Fail("the game logged an error {}", Whereabouts());
  if (_record.SecondsStuck() > kPatienceSeconds)
    Fail("no progress for {} s {}", kPatienceSeconds, Whereabouts());
}

std::string Session::Whereabouts() const {
  std::string windows;
  for (const Ref<Window>& window : Scenes::FindAll<Window>()) {
    if (window->IsOpened()) windows += " " + window->id;
  }
  return fmt::format("after \"{}\", with {} stages finished and these windows open:{}", _record.LastEvent(),
                     _record.StagesFinished(), windows.empty() ? " none" : windows);
}

}  // namespace tresses::bot
