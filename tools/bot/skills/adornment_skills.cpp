/*
 * Plays the accessory and customization states by choosing among the buttons on offer. Both skills
 * filter the buttons by a condition, tap the last match and pause, at most one tap per call. They
 * keep no fields: each call works out from the services and the scene how far the choice has come.
 */
#include "bot/skill.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/styling/accessories/accessory_buttons.hpp"
#include "minigames/styling/customization/customization_buttons.hpp"

namespace tresses::bot {
namespace {

constexpr float kAdmireSeconds = 0.8f;

/// The buttons of type `T` that are on offer and for which `wanted(button)` holds.
template <class T, class Wanted>
std::vector<Ref<T>> OfferedButtons(Wanted wanted) {
  std::vector<Ref<T>> buttons = Scenes::FindAll<T>();
  // `wanted` is asked only about buttons on offer. The order of the rest is kept, which `TryLast`
  // relies on.
  std::erase_if(buttons, [&](const Ref<T>& button) { return !Offered(button->Owner()) || !wanted(*button); });
  return buttons;
}

/// Taps the last of the buttons, which is the dearest, and takes a moment to look. False when there is none.
template <class T>
bool TryLast(Hands& hands, const std::vector<Ref<T>>& buttons, std::string shotName) {
  // True means that there was a button, not that the tap took effect; callers then end their turn.
  if (buttons.empty()) return false;
  hands.TapIfOffered(buttons.back()->Owner());
  // Requested before the wait, to fall 0.1 s before its end.
  hands.Shoot(std::move(shotName), kAdmireSeconds - 0.1f);
  hands.Wait(kAdmireSeconds);
  return true;
}

bool IsForSale(const PricedItemButton& button) { return button.isLocked && button.CanBePicked(); }

class AccessorySkill final : public Skill {
 public:
  void PlayCarefully(Hands& hands) override {
    const auto& requests = Look<ICustomerRequestsService>();
    const bool asked = requests.IsOnState(EGameplayState::Accessory);
    Wear(hands, [&](const AccessoryItemsConfig& item) {
      return asked ? item.accesoryId == requests.GetConditionId() : IsOwned(item);
    });
  }

  void PlayCarelessly(Hands& hands) override {
    // Buys for as long as something is for sale; later calls get to wearing an owned item that was
    // not asked for.
    if (TryLast(hands, OfferedButtons<AccessoryButtonView>(IsForSale), "accessory_bought")) return;
    Wear(hands, [](const AccessoryItemsConfig& item) {
      return IsOwned(item) && item.accesoryId != Look<ICustomerRequestsService>().GetConditionId();
    });
  }

 private:
  static bool IsOwned(const AccessoryItemsConfig& item) {
    return OwnsItem(Look<IAccessoryService>().UnlockedAccessories(), item.accesoryId);
  }

  /// Finishes once a suitable item is worn; until then picks one, or opens a tab that has one.
  template <class Suits>
  static void Wear(Hands& hands, Suits suits) {
    const SceneObject& finish = *Scenes::Find("Canvas/Accessories/Pass");
    if (finish.IsActive() && suits(*Look<IAccessoryService>().CurrentAccessory())) {
      hands.TapIfOffered(finish);
      return;
    }
    const auto isSuitable = [&](const AccessoryButtonView& button) { return suits(button.Item()); };
    // Judges a tab by its category's items, so their buttons need not be on screen.
    const auto holdsOne = [&](const AccessoryTabButtonView& tab) {
      const auto& items = tab.Category()->items;
      return std::any_of(items.begin(), items.end(), [&](const auto& item) { return suits(*item); });
    };
    // Comes before the tabs; otherwise a matching tab could be tapped on every call and its item
    // never picked.
    if (TryLast(hands, OfferedButtons<AccessoryButtonView>(isSuitable), "accessory_picked")) return;
    TryLast(hands, OfferedButtons<AccessoryTabButtonView>(holdsOne), "accessory_tab");
  }
};

class CustomizationSkill final : public Skill {
 public:
  void PlayCarefully(Hands& hands) override {
    if (ChooseType(hands)) return;
    const auto isFree = [](const PricedItemButton& button) { return !button.isLocked; };
    const bool picked = Look<ICustomizationService>().SelectedItem() != nullptr;
    // Once something is selected, or no free item is on offer, the turn goes to the finish button.
    if (!picked && TryLast(hands, OfferedButtons<CustomizationButtonView>(isFree), "customization_picked"))
      return;
    hands.TapIfOffered(*Scenes::Find("Canvas/Customization/Items/Pass"));
  }

  void PlayCarelessly(Hands& hands) override {
    if (!TryLast(hands, OfferedButtons<CustomizationButtonView>(IsForSale), "customization_bought"))
      PlayCarefully(hands);
  }

 private:
  /// Another for each stage.
  static bool ChooseType(Hands& hands) {
    // True uses up the turn, even if nothing was tapped.
    if (OfferedTypes().empty()) return false;
    hands.Wait(kAdmireSeconds);
    // Looked up again, because the game runs on during the wait and the buttons may be gone.
    const auto types = OfferedTypes();
    if (types.empty()) return true;
    // Stage 7 with three types gives 7 % 3 = 1, the second type.
    return TryLast(hands, std::vector{types[Look<IStagesService>().CurrentStageId() % types.size()]},
                   "customization_items");
  }

  static std::vector<Ref<CustomizationTypeView>> OfferedTypes() {
    return OfferedButtons<CustomizationTypeView>([](const auto&) { return true; });
  }
};

}  // namespace

// Runs during static initialization; `Skills::Make` fails for a state that has no such entry.
REGISTER_SKILL(Accessory, AccessorySkill);
REGISTER_SKILL(Customization, CustomizationSkill);

}  // namespace tresses::bot
