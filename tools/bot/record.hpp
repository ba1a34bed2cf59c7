#pragma once

#include <string>
#include <vector>

#include "bot/photographer.hpp"
#include "platform/content/codec.hpp"
#include "platform/inject/container.hpp"
#include "support/allocation_counter.hpp"

namespace tresses::bot {

/// What happened in a run, over all its launches. It also asks for the pictures of the notable moments.
class Record : public Object {
 public:
  explicit Record(Photographer& photographer) : _photographer(photographer) {}

  /// Listens to a game whose services have just been built.
  void Watch(Container& services);
  /// What a frame did besides taking time.
  struct FrameWork {
    size_t allocations = 0;
    uint64_t objectsCreated = 0;  ///< objects made, and components that came to life
    /// After the logic, until the save held what the frame changed: the game draws meanwhile.
    double saveWaitMilliseconds = 0;
  };
  /// True if the frame allocated though it made nothing.
  bool AddFrame(float gameSeconds, double logicMilliseconds, const FrameWork& work);
  /// Leaves the frame in which a scene finishes loading out of the slowest frame.
  void NoteSceneLoad() { _sceneLoadedThisFrame = true; }
  /// Pictures and meshes that read their files again in a frame, logic and drawing together, after they had
  /// put their pixels or vertices away: `afterLettingGo` of them because a survey of what is in use let go of
  /// them, the other pictures mostly because the interface's atlas was refilled. `atLoad` is a frame that
  /// loads a scene or starts a stage, which a survey ends.
  void NoteReloads(uint64_t afterLettingGo, uint64_t others, bool atLoad) {
    (atLoad ? _reloadsAtLoads : _reloadsInPlay) += afterLettingGo;
    if (!atLoad) _otherReloadsInPlay += others;
  }

  int StagesFinished() const { return static_cast<int>(_stars.size()); }
  /// Seconds since the game last got any further.
  double SecondsStuck() const { return _gameSeconds - _lastProgressTime; }
  const std::string& LastEvent() const { return _lastEvent; }

  /// Needs the game to be running.
  Json Report(double wallSeconds) const;

 private:
  /// Subscribes a handler whose allocations are the record's, not the game's frame's.
  template <class Event, class Handler>
  void Listen(Event& event, Handler handler) {
    event.Add(this, Uncounted(std::move(handler)));
  }
  void WatchStages(Container& services);
  void WatchStates(Container& services);
  void WatchResults(Container& services);
  void WatchInterludes(Container& services);
  /// Counts the announcement that the end of a state has put on screen.
  void ReadPraise();
  /// Adds an event, and the frame in which it came, to the digest.
  void Note(std::string event);
  void NoteProgress(std::string event);
  void Shoot(std::string name, float delay = 0);
  static double Percentile(std::vector<float> times, double share);

  Photographer& _photographer;
  std::vector<int> _stars;
  NameMap<int> _statesWon, _praise, _windowsOpened;
  int _interludes = 0;
  int _salonsUnlocked = 0;  ///< the first included, once an interlude has shown it
  int _salonsCompleted = 0;
  std::vector<float> _logicMilliseconds;  ///< of each frame
  double _slowestLogicMilliseconds = 0;   ///< of a frame that loaded no scene
  double _slowestSaveWaitMilliseconds = 0;
  bool _sceneLoadedThisFrame = false;
  /// Frames that allocated though they made nothing.
  int _allocatingFrames = 0;
  uint64_t _reloadsInPlay = 0, _reloadsAtLoads = 0, _otherReloadsInPlay = 0;
  double _gameSeconds = 0;
  double _lastProgressTime = 0;
  std::string _lastEvent = "the launch";
  uint64_t _digest = 0xcbf29ce484222325;  ///< FNV-1a
};

}  // namespace tresses::bot
