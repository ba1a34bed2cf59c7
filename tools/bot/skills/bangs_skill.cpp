#include "bot/skill.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/styling/wig_master/pulling/follow_path_group.hpp"
#include "minigames/styling/wig_master/wig_master_config.hpp"
#include "minigames/styling/wig_master/window/wig_master_buttons.hpp"

namespace tresses::bot {
namespace {

constexpr std::string_view kBangsWindow = "Canvas/Bangs";
constexpr std::string_view kFinishButton = "Canvas/Bangs/Pass";

/// Seconds that a person takes to look at something new.
constexpr float kBangsLookSeconds = 1.6f;
constexpr float kPullSeconds = 0.7f;
/// In screen heights.
constexpr float kPullDistance = 0.06f;
/// How far past the roller's turning green a careful player pulls, so that it stays long enough when let go.
constexpr float kPullBeyond = 0.04f;

using StyleButton = WigMasterStyleSelectionButton;

bool IsRequested(const StyleButton& button) {
  const auto& requests = Look<ICustomerRequestsService>();
  return requests.IsOnState(EGameplayState::WigMaster) && requests.GetConditionId() == button.bangStyleId;
}

/// Of the styles that a tap would choose, the one that `liking` rates highest; null when there is none.
template <class Liking>
const StyleButton* Favourite(Liking liking) {
  const StyleButton* best = nullptr;
  for (const auto& button : Scenes::Find(kBangsWindow)->GetAllInChildren<StyleButton>()) {
    if (!Offered(button->Owner()) || (button->isLocked && button->_noCash->IsActiveSelf())) continue;
    if (!best || liking(*button) > liking(*best)) best = button.Get();
  }
  return best;
}

/// A group that is still too short, or null.
const FollowPathGroup* ShortGroup() {
  const float wanted = Look<WigMasterBaseHairConfig>().rollerPassThreshold + kPullBeyond;
  for (const auto& group : Look<IHairService>().Hair()->Owner().GetAllInChildren<FollowPathGroup>()) {
    if (group->ShownLength() < std::min(wanted, group->_wigMasterPathPointsConfig->maxHeight))
      return group.Get();
  }
  return nullptr;
}

/// Down for a positive distance.
void Pull(Hands& hands, const FollowPathGroup& group, float distance) {
  const Vec2 roller = OnScreen(group.pullNode->Position());
  hands.Drag(roller, roller - OnScreen(0, distance), kPullSeconds);
}

class BangsSkill final : public Skill {
 public:
  void PlayCarefully(Hands& hands) override {
    hands.Lift();
    if (!Look<IWigMasterService>().IsReadyForMove()) return Choose(hands);
    if (const FollowPathGroup* group = ShortGroup()) {
      hands.Shoot("bangs_pulling", kPullSeconds * 0.8f);
      return Pull(hands, *group, kPullDistance);
    }
    if (!Offered(*Scenes::Find(kFinishButton))) return;
    hands.Shoot("bangs_pulled", 0.5f);
    hands.Wait(0.6f);
    hands.TapIfOffered(*Scenes::Find(kFinishButton));
  }

  /// Takes anything but what was asked for, the dearer the better, and pushes the roller the wrong way.
  void PlayCarelessly(Hands& hands) override {
    hands.Lift();
    if (!Look<IWigMasterService>().IsReadyForMove()) {
      const auto liking = [](const StyleButton& button) {
        return IsRequested(button) ? -1 : button.isLocked;
      };
      if (const StyleButton* button = Favourite(liking)) hands.TapIfOffered(button->Owner());
    } else if (!hands.TapIfOffered(*Scenes::Find(kFinishButton))) {
      if (const FollowPathGroup* group = ShortGroup()) Pull(hands, *group, -kPullDistance);
    }
  }

 private:
  /// Where the choice is free, it treats her to something new.
  void Choose(Hands& hands) {
    const auto liking = [](const StyleButton& button) { return IsRequested(button) ? 2 : button.isLocked; };
    const StyleButton* button = Favourite(liking);
    if (!button) return;
    if (!std::exchange(_sawChoice, true)) return LookAt(hands, "bangs_choice");
    if (hands.TapIfOffered(button->Owner())) LookAt(hands, "bangs_chosen");
  }

  static void LookAt(Hands& hands, std::string shotName) {
    hands.Shoot(std::move(shotName), kBangsLookSeconds - 0.1f);
    hands.Wait(kBangsLookSeconds);
  }

  bool _sawChoice = false;
};

}  // namespace

REGISTER_SKILL(WigMaster, BangsSkill);

}  // namespace tresses::bot
