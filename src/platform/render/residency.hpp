#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/object.hpp"

namespace tresses {

class Texture;

/// Which pictures and meshes from files the loaded scenes use. A survey is taken at the end of each frame
/// that loads or unloads a scene, once what went with the scene is gone, and of each that begins a stage.
/// What is not in use then gives up its copy on the GPU, and a picture its pixels, until it is drawn again;
/// a mesh keeps its vertices for the periods of play that read them (`BeginPeriod`). The asset itself stays,
/// so nothing that refers to it dangles.
///
/// In use is what the objects of the loaded scenes name, and what was drawn before while the same scenes
/// were loaded: objects that play makes from templates, such as a mini-game's markers, are not there at the
/// survey, but they come again with the scenes that made them; not a mesh, though, whose vertices the survey
/// lets go of, as an earlier stage's customer does. A picture in use that was let go reads its
/// file at the survey, so that no frame of play has to. A picture that only kinds' configs name (`Own`) and
/// that only hidden objects show, as a closed window of the interlude's does in a stage, is not in use in
/// periods that expect none of those kinds.
class Residency {
 public:
  /// What holds copies of pictures and meshes from files, such as the GPU's drawer. A survey tells it once
  /// the scenes' use is known, in the frame of the load: it lets go of its copies of what is not in use
  /// first, and then copies each picture that comes back as soon as that has read its file, so that the
  /// pixels of several, or of the scenes before, wait nowhere at once.
  class Copies {
   public:
    virtual void LetGoOfUnused() = 0;
    /// `texture` has its pixels; it may put them away once copied.
    virtual void CopyBack(const Texture& texture) = 0;

   protected:
    ~Copies() = default;
  };
  /// Told from now on, until it is forgotten, as it must be before it ends.
  static void Tell(Copies& copies);
  static void Forget(Copies& copies);

  /// Marks what the objects of all loaded scenes use, whether active or not: the pictures and meshes that
  /// their fields name, and those of the materials that they name; and what was drawn with these scenes.
  static void Survey();
  /// A period of play begins, such as a stage or an interlude. What is read in it is remembered under its
  /// `own` kind, such as the stage's config, and under what it plays; what it makes as it goes, between
  /// the mini-games, under all that it plays. At the next survey, meshes read before under `own` or one of
  /// `kinds`, such as the stage's mini-games, keep their vertices or decode them again, so that what the
  /// period makes finds them; other meshes that were read before and that no object names let go of
  /// theirs.
  static void BeginPeriod(std::string_view own, std::span<const std::string_view> kinds = {});
  /// Periods whose own kinds are these configs will come, such as the stages. What each config names,
  /// directly or through the configs and templates that it names, is theirs: at a survey, a mesh that a
  /// period owns keeps its vertices, or decodes them again, when the period beginning owns it, and lets go
  /// of them when no object names it and no kind that the period expects owns or read it, even if it was
  /// never read. What a config names is read at the first survey after the launch's; a period that begins
  /// without being declared is read then too.
  static void DeclarePeriods(std::span<const std::string_view> owns);
  /// What `config` names, directly or through the configs and templates that it names, is `kind`'s too,
  /// such as what a mini-game places to the mini-game, or the salons' decorations to the interlude: at a
  /// survey, a mesh that a kind owns keeps its vertices, or decodes them again, when the period expects the
  /// kind, and lets go of them in periods that expect no kind that owns or read it while no object names it.
  /// The config is read at the first survey after the launch's, or at the next.
  static void Own(std::string_view kind, std::string_view config);
  /// Takes a survey at the end of this frame, once what a period begins with is made, as a scene's load
  /// does.
  static void SurveyAtFrameEnd();
  /// Whether this frame ends with a survey that `SurveyAtFrameEnd` asked for.
  static bool IsSurveyAsked();
  /// One of the period's kinds is played from now on, such as a mini-game; none, between them.
  static void Play(std::string_view kind);
  /// Counts the surveys of the process, so that a frame can tell whether it ended with one.
  static uint64_t Round();
  /// Whether the latest survey found `asset` in use.
  static bool IsInUse(const Object& asset);
  /// The drawer tells of each picture or mesh from a file that it makes a copy of. `asset` must outlive
  /// its handle's life, as assets do.
  static void NoteDrawn(const Object& asset);
};

}  // namespace tresses
