/*
 * Checks stages and sets of stages, and finds the picture of a choice as the stage's customer
 * wears it. The check of a stage looks at its hairstyles and states every time, but at the
 * mini-games behind the states only during an audit.
 */
#include "flow/stages/stage_config.hpp"

#include "flow/gameplay_states/gameplay_states_config.hpp"
#include "flow/gameplay_states/mini_games.hpp"
#include "minigames/styling/accessories/accessory_config.hpp"

namespace tresses {

namespace {

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path comes back.
std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }
std::string_view Stem(std::string_view path) {
  // Folders go first, so that a dot in a folder's name can't cut the result:
  // "configs/customers/mia.json" gives "mia". A name without a dot stays whole.
  const std::string_view name = FileName(path);
  return name.substr(0, name.rfind('.'));
}

}  // namespace

REGISTER_TYPE(StageConfig);
REGISTER_TYPE(StagesSet);

void StageConfig::Check(const Checker& check) const {
  check.That(hairInitial->type == EHairType::Initial, "hairInitial", "must be an initial style");
  check.That(hairLifted->type == EHairType::Lifted, "hairLifted", "must be a lifted style");
  check.That(hairFinal->type == EHairType::Final, "hairFinal", "must be a final style");
  check.That(!states.empty(), "states", "a stage needs at least one state");
  // A state may appear only once in a stage.
  check.Unique(states, "states", EnumName<EGameplayState>);

  // A program may bring games of its own, so only the audit asks for them.
  if (!Content::Get().IsAuditing()) return;
  for (const EGameplayState state : states) {
    MiniGames::Audit(state, check, "states");
    IdLedger::Use(typeid(GameplayStateData), EnumName(state), check, "states");
  }
}

void StagesSet::Check(const Checker& check) const {
  check.That(!stages.empty(), "stages", "a set needs at least one stage");
}

Asset<Texture> PictureOnCustomer(const StageConfig& stage, const Asset<Texture>& picture) {
  // An empty path has no file name to look for among the looks.
  if (picture.Path().empty()) return picture;
  const std::string worn = fmt::format("pictures/looks/{}/{}/{}", Stem(stage.customer.Path()),
                                       Stem(stage.hairColor.Path()), FileName(picture.Path()));
  return Content::Exists(worn) ? LoadAsset<Texture>(worn) : picture;
}

}  // namespace tresses
