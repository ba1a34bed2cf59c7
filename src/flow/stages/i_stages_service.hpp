#pragma once

#include "flow/stages/stage_config.hpp"
#include "platform/core/event.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {

struct StagesPrefsStrings {
  static constexpr std::string_view CURRENT_STAGE = "CurrentStage";
  /// The id of the stage whose result was paid last, or -1 while a replay of it is played. The pay comes some
  /// seconds before the id moves on: a game that starts while this equals the current id goes on with the
  /// next.
  static constexpr std::string_view PAID_STAGE = "LastPaidStage";
  static inline const SavedKeys::Known stage{SavedKeys::Kind::Int(0), {CURRENT_STAGE}};
  static inline const SavedKeys::Known paid{SavedKeys::Kind::Int(-1), {PAID_STAGE}};
};

/// The sequence of stages. Its events carry the stage id, which counts from 0 and only grows.
class IStagesService : public Service {
 public:
  Event<int, const StageConfig&> OnStageSpawned;
  Event<int> OnStageStarted;
  /// From 0 to 1.
  Event<float> OnStageProgressChanged;
  /// True for a success.
  Event<int, bool> OnStageFinished;
  Event<int> OnStageSkipped;

  /// None before the first stage is spawned.
  virtual const Asset<StageConfig>& CurrentStage() const = 0;
  virtual int CurrentStageId() const = 0;
  /// The stage is being played again and has not finished yet.
  virtual bool StageRestarted() const = 0;

  /// Goes on to what comes next: the idle salon when that is due, or else the current stage.
  virtual void ProgressStage() = 0;
  virtual void SpawnCurrentStage() = 0;
  virtual void StartCurrentStage() = 0;
  virtual void SkipCurrentStage() = 0;

  /// Finish after `delay` seconds. Only the first call of a stage counts.
  virtual void FinishStageSuccess(float delay) = 0;
  virtual void FinishStageFailure(float delay) = 0;

  /// Spawns and starts the same stage again. Ignored until that replay has finished.
  virtual void RestartPreviousStage() = 0;
  virtual void IncrementCurrentStageId() = 0;
  /// The current stage's result is paid. Saved with the pay, so that a game ended before the id moves on
  /// neither loses the pay nor plays the stage to be paid again.
  virtual void MarkCurrentStagePaid() = 0;
  /// Whether every stage of the set has been played.
  virtual bool HasGameLooped() const = 0;
};

}  // namespace tresses
