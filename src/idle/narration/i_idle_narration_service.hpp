#pragma once

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

struct IdleDialogueConfig;
struct IdleDialogueConfigList;

/// Runs the narrator's dialogues: each stage's list once, and single ones that other features start.
class IIdleNarrationService : public Service {
 public:
  /// A dialogue's first line is due.
  Event<> OnDialogueStarted;
  /// Its next line is due.
  Event<> OnDialogueProgressed;
  /// With how many dialogues of this interlude have ended now. Unless a listener holds the list, its next
  /// dialogue starts right after.
  Event<int> OnDialogueEnded;
  /// A single dialogue has ended, or the last of the list.
  Event<> OnAllDialogueEnded;

  /// Null while none runs. One runs from its start, which is before its first line is due.
  virtual const IdleDialogueConfig* CurrentDialogue() const = 0;
  /// The index of its line.
  virtual int DialogueStep() const = 0;
  /// The list from which the latest `CheckForDialogue` started a dialogue, or null.
  virtual const IdleDialogueConfigList* CurrentDialogueList() const = 0;
  /// The index of the list's next dialogue. Single dialogues count too.
  virtual int CurrentDialogueIndex() const = 0;

  /// Starts the stage's next dialogue, unless its narration is over.
  virtual void CheckForDialogue() = 0;
  /// Called from `OnDialogueEnded` by a listener that has the player do something first, and then calls
  /// `CheckForDialogue` itself. So the list waits only where something will take it on.
  virtual void HoldDialogueList() = 0;
  /// The whole line has been shown, so the next press goes on.
  virtual void AllowDialogueContinue() = 0;
  /// The end of a single dialogue is also the end of the stage's narration.
  virtual void StartDialogue(const IdleDialogueConfig& dialogue, bool single) = 0;
  virtual bool CheckIfDialogueExistInStage() const = 0;
};

}  // namespace tresses
