/*
 * Turns the game's events and each frame's costs into counters, a digest and requests for
 * pictures, and sums them up as JSON at the end of a run. `Watch` subscribes to the services of a
 * freshly loaded game; its handlers then run inside the engine's step and end in `Note`,
 * `NoteProgress` or `Shoot`. `AddFrame` must follow once per step, because the number of frames it
 * has stored is the clock by which `Note` dates events. Nothing is reset on a relaunch, so the
 * totals span all launches.
 */
#include "bot/record.hpp"

#include <sys/resource.h>

#include "core/timer/timer.hpp"
#include "flow/comparison/comparison_service.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/feature_unlock/feature_unlock_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/gold/gold_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "hair/tying/i_hair_tying_service.hpp"
#include "idle/ascension/i_idle_ascension_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_save_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "platform/scene/scenes.hpp"
#include "services/announcements/announcements_installer.hpp"
#include "services/windows/window.hpp"

namespace tresses::bot {
namespace {

// Keeps three decimals: 12.34567 becomes 12345.67, then 12346, then 12.346.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

/// The most memory that the process has held at once.
int64_t PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

}  // namespace

// Needs services that are already built, and is called again after a relaunch, since the new game
// has new events to subscribe to. Windows are looked up once, here, so one that is created later
// goes uncounted.
void Record::Watch(Container& services) {
  WatchStages(services);
  WatchStates(services);
  WatchResults(services);
  WatchInterludes(services);
  for (const Ref<Window>& window : Scenes::FindAll<Window>()) {
    Listen(window->Opened, [this, id = window->id] { ++_windowsOpened[id]; });
  }
}

void Record::WatchStages(Container& services) {
  auto& stages = services.Resolve<IStagesService>();
  Listen(stages.OnStageSpawned, [this](int id) { Note(fmt::format("stage {} spawned", id)); });
  Listen(stages.OnStageStarted, [this](int id) { Note(fmt::format("stage {} started", id)); });

  auto& customers = services.Resolve<ICustomersService>();
  // Handlers that just call `Shoot` leave the digest, the last event and the progress clock as
  // they were; "sat down" below enters the digest because it is noted as well.
  Listen(customers.OnCustomerSpawned, [this] { Shoot("arrival", 1.5f); });
  Listen(customers.OnCustomerSatDown, [this] {
    Note("sat down");
    Shoot("seated");
  });
  Listen(customers.OnCustomerEndReaction, [this] { Shoot("reaction", 1.2f); });
  Listen(services.Resolve<IHairTyingService>().OnHairTyingPlayed, [this] { Shoot("tying", 1.2f); });
}

void Record::WatchStates(Container& services) {
  auto& states = services.Resolve<IGameplayStatesService>();
  Listen(states.OnStateStarted, [this](EGameplayState state) {
    Note(fmt::format("{} started", EnumName(state)));
    Shoot(std::string(EnumName(state)), 1);
  });
  Listen(states.OnStateFinished, [this](EGameplayState state, bool won) {
    // A win adds 1 and a loss 0, so a state that was played but never won still appears in the
    // report, with 0.
    _statesWon[std::string(EnumName(state))] += won;
    // A lost state counts as progress too: the game has moved on either way.
    NoteProgress(fmt::format("{} finished", EnumName(state)));
    Shoot(fmt::format("{}_finished", EnumName(state)), 0.4f);
    // Read from a zero-length timer, so the announcement need not be on screen yet while this
    // handler runs. The callback needs its own `Uncounted`, as it runs after the wrapper that
    // `Listen` put around this handler has returned.
    Timer::Delay(0, *this, Uncounted([this] { ReadPraise(); }));
  });
}

void Record::ReadPraise() {
  const auto labels = Scenes::FindAll<AnnouncementLabel>();
  // Praise is counted by the text shown. With several announcements up, the last one found counts;
  // with none, nothing does.
  if (!labels.empty()) ++_praise[labels.back()->Owner().GetInChildren<Label>()->text];
}

void Record::WatchResults(Container& services) {
  auto& stars = services.Resolve<IStarsService>();
  Listen(stars.OnStarsCollectedOnStageDefined, [this](int rating) { Note(fmt::format("{} stars", rating)); });
  Listen(services.Resolve<IGoldService>().OnGoldAmountChanged,
         [this](int gold) { Note(fmt::format("{} gold", gold)); });
  Listen(services.Resolve<IComparisonService>().OnCashFlowStarted, [this] { Shoot("coins"); });

  auto& unlock = services.Resolve<IFeatureUnlockService>();
  Listen(unlock.OnProgressChanged, [this] { Shoot("unlock", 1.2f); });
  // This is where a stage counts as finished: `StagesFinished` is the length of `_stars`. The
  // rating is therefore stored here, once, and merely noted when it is defined above.
  Listen(unlock.OnShowUnlockFinished, [this, &stars] {
    _stars.push_back(stars.AmountCollectedOnStage());
    NoteProgress("stage finished");
  });
}

void Record::WatchInterludes(Container& services) {
  auto& idle = services.Resolve<IIdleService>();
  Listen(idle.OnIdleStarted, [this] { Note("interlude started"); });
  Listen(idle.OnIdleEnded, [this] {
    ++_interludes;
    NoteProgress("interlude ended");
  });
  auto& narration = services.Resolve<IIdleNarrationService>();
  Listen(narration.OnDialogueStarted, [this] { Shoot("dialogue", 1.2f); });
  Listen(services.Resolve<IIdleSalonService>().OnSalonNameChanged, [this] { Shoot("sign", 1.7f); });
  Listen(services.Resolve<IIdleSalonUpgradesService>().OnUpgradePurchased, [this] {
    NoteProgress("decoration bought");
    Shoot("purchase", 0.3f);
  });
  Listen(services.Resolve<IIdleAscensionNarrationService>().OnSalonProgressCompleted, [this] {
    ++_salonsCompleted;
    NoteProgress("salon completed");
  });
  Listen(services.Resolve<IIdleAscensionService>().OnAscesionStarted, [this] { Shoot("lock_burst", 1.1f); });
  auto& salons = services.Resolve<IIdleSalonSaveService>();
  // Counts afresh from zero rather than adding, since it runs on every save: with two of three
  // salons unlocked, the result is 2 however often the data is saved.
  const auto countUnlocked = [this, &salons] {
    _salonsUnlocked = 0;
    for (const auto& [id, record] : salons.dataDictonary()) _salonsUnlocked += record.isUnlocked;
  };
  Listen(salons.OnSalonDataInitialized, countUnlocked);
  Listen(salons.OnDataSaved, countUnlocked);
}

void Record::Shoot(std::string name, float delay) { _photographer.Shoot(std::move(name), delay); }

// Hashes the event together with the number of frames completed before it: "sat down" after 120
// frames goes in as "sat down in 120;". Events of one frame share that number, and their order
// still matters. No clock time enters, so two runs with the same events in the same frames end
// with the same digest.
void Record::Note(std::string event) {
  for (const char byte : fmt::format("{} in {};", event, _logicMilliseconds.size())) {
    // The xor comes before the multiplication, as FNV-1a has it, and the product wraps at 64 bits.
    // Without the cast, a byte above 127 would be sign-extended where `char` is signed and would
    // flip the upper bits too.
    _digest = (_digest ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
  }
  _lastEvent = std::move(event);
}

// Restarts the clock behind `SecondsStuck`, which a plain `Note` does not: a game that merely
// changes its gold still counts as stuck.
void Record::NoteProgress(std::string event) {
  _lastProgressTime = _gameSeconds;
  Note(std::move(event));
}

bool Record::AddFrame(float gameSeconds, double logicMilliseconds, const FrameWork& work) {
  // Three allocations and no new object make an idle allocation; three allocations and one new
  // object do not.
  const bool allocatedIdly = work.allocations > 0 && work.objectsCreated == 0;
  _allocatingFrames += allocatedIdly;
  _gameSeconds += gameSeconds;
  _logicMilliseconds.push_back(static_cast<float>(logicMilliseconds));
  // A loading frame is left out of the maximum alone; its time is already in the list and so
  // counts in the percentiles. The flag is cleared afterwards, so it excuses a single frame.
  if (!_sceneLoadedThisFrame)
    _slowestLogicMilliseconds = std::max(_slowestLogicMilliseconds, logicMilliseconds);
  _sceneLoadedThisFrame = false;
  _slowestSaveWaitMilliseconds = std::max(_slowestSaveWaitMilliseconds, work.saveWaitMilliseconds);
  return allocatedIdly;
}

// Takes a copy, because `nth_element` reorders it and the frames must stay in order. The place is
// rounded down: for 200 times and a share of 0.99, 0.99 * 199 = 197.01 gives index 197. The list
// must not be empty, or `size() - 1` would wrap around.
double Record::Percentile(std::vector<float> times, double share) {
  const auto place = times.begin() + static_cast<ptrdiff_t>(share * (times.size() - 1));
  std::nth_element(times.begin(), place, times.end());
  return Rounded(*place);
}

Json Record::Report(double wallSeconds) const {
  Json report;
  report["stages"] = StagesFinished();
  report["stars"] = Codec<std::vector<int>>::Write(_stars);
  report["states"] = Codec<NameMap<int>>::Write(_statesWon);
  report["praise"] = Codec<NameMap<int>>::Write(_praise);
  report["interludes"] = _interludes;
  report["salons_unlocked"] = _salonsUnlocked;
  report["salons_completed"] = _salonsCompleted;
  report["windows"] = Codec<NameMap<int>>::Write(_windowsOpened);
  // Asked of the live service, not tracked here, which is why the game must still be running.
  report["gold"] = Scenes::Services().Resolve<IGoldService>().GoldAmount();
  report["frames"] = static_cast<int64_t>(_logicMilliseconds.size());
  report["game_seconds"] = Rounded(_gameSeconds);
  report["wall_seconds"] = Rounded(wallSeconds);
  report["logic_ms_p50"] = Percentile(_logicMilliseconds, 0.5);
  report["logic_ms_p99"] = Percentile(_logicMilliseconds, 0.99);
  report["logic_ms_max"] = Rounded(_slowestLogicMilliseconds);
  report["save_wait_ms_max"] = Rounded(_slowestSaveWaitMilliseconds);
  report["allocating_frames"] = _allocatingFrames;
  report["reloads_in_play"] = static_cast<int64_t>(_reloadsInPlay);
  report["reloads_at_loads"] = static_cast<int64_t>(_reloadsAtLoads);
  report["other_reloads_in_play"] = static_cast<int64_t>(_otherReloadsInPlay);
  report["live_objects"] = static_cast<int64_t>(Object::LiveCount());
  report["subscriptions"] = HandlerList::HeldCount();
  report["resident_mb"] = PeakResidentMegabytes();
  // Without render statistics these keys are absent rather than zero, and the same goes for the
  // drawing time below.
  if (const std::optional<RenderStats>& peak = _photographer.Peak()) {
    report["max_draw_calls"] = static_cast<int64_t>(peak->drawCalls);
    report["max_triangles"] = static_cast<int64_t>(peak->triangles);
    report["scene_pixels"] = static_cast<int64_t>(peak->scenePixels);
    // The cast keeps the fraction: 1572864 bytes are 1.5.
    report["gpu_mb"] = Rounded(static_cast<double>(peak->bytesHeld) / (1 << 20));
  }
  if (!_photographer.DrawMilliseconds().empty())
    report["draw_ms_p50"] = Percentile(_photographer.DrawMilliseconds(), 0.5);
  // Written as sixteen hex digits, since a JSON reader that stores numbers as doubles would lose
  // the low bits of a 64-bit value.
  report["digest"] = fmt::format("{:016x}", _digest);
  return report;
}

}  // namespace tresses::bot
