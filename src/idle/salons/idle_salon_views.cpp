/*
 * Shows the chosen name sign and the lock state on a placed salon, and turns button clicks into
 * calls on the salon service. A click on a name button leads to SelectSalonName, whose
 * OnSalonNameChanged both closes the choice window and makes each placed salon swap its sign. The
 * components hold no salon state of their own beyond the sign that stands.
 */
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/salons/idle_salon_set_view.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/windows/window.hpp"

namespace tresses {

REGISTER_TYPE(IdleSalonNameView);
REGISTER_TYPE(IdleSalonSetView);

void IdleSalonSetView::SpawnName(const IdleSalonNamesConfig& config, IIdleSalonService& salonService) {
  // Set before subscribing, because PlaceSign reads the list of signs from it.
  _config = &config;
  salonService.OnSalonNameChanged.Add(this, &IdleSalonSetView::PlaceSign);
  // A salon placed after the choice was made has missed the event, so it takes the name from the
  // store. Without a saved name it carries no sign until the event comes.
  if (const auto saved = Store::FindInt(IdleSalonPrefsStrings::SalonName)) {
    Log::Info("nameIndex {}", *saved);
    Log::Info("count {}", config.nameView.size());
    PlaceSign(*saved);
  }
}

void IdleSalonSetView::PlaceSign(int nameIndex) {
  // There is no sign yet at the first call; later ones replace the old sign, so that two never
  // stand together.
  if (_sign) Destroy(_sign->Owner());
  // With three signs, 0 to 2 are used as given, while -1 or 5 shows sign 0. A saved index thus
  // still gives a sign after the list has become shorter.
  const bool exists = nameIndex >= 0 && nameIndex < std::ssize(_config->nameView);
  _sign = Instantiate(_config->nameView[exists ? nameIndex : 0], salonNameTransform.Get());
}

// Despite the method's name, true means unlocked: it shows the unlocked object and hides the
// locked one.
void IdleSalonSetView::ActivateLockedState(bool isUnlocked) {
  salonUnlockedState->SetActive(isUnlocked);
  salonLockedState->SetActive(!isUnlocked);
}

namespace {

/// Makes the button of its object choose a name.
class IdleSalonNameSelectButton final : public Component {
 public:
  int _nameIndex = 0;

  void Construct(IIdleSalonService& salonService) {
    // The index is read through this at the time of the click, not copied when the handler is
    // added.
    Owner().Require<Button>().OnClick.Add(
        this, [this, salons = &salonService] { salons->SelectSalonName(_nameIndex); });
  }

  REFLECT(IdleSalonNameSelectButton, _nameIndex)
};

/// Keeps the window of its object open while a name is being chosen.
class IdleSalonChangeNameWindow final : public Component {
 public:
  void Construct(IIdleSalonService& salonService) {
    salonService.OnSalonNameChangeStarted.Add(this, [this] { ParentWindowOf(*this).Open(); });
    // LoadSavedName raises the same event, so loading a saved name closes this window as well.
    salonService.OnSalonNameChanged.Add(this, [this] { ParentWindowOf(*this).Close(); });
  }

  REFLECT(IdleSalonChangeNameWindow)
};

/// Steps through the salons from afar. Only its two operations open and close the window of its object.
class IdleSalonZoomoutWindow final : public Component {
 public:
  Ref<Button> _prevButton, _nextButton, _selectMapButton;

  void Construct(IIdleSalonService& salonService) {
    _prevButton->OnClick.Add(this, [salons = &salonService] { salons->MoveToPreviousSalon(); });
    _nextButton->OnClick.Add(this, [salons = &salonService] { salons->MoveToNextSalon(); });
    // Selects the current salon again and sends the camera to it; the window itself stays open
    // until CloseWindow is called.
    _selectMapButton->OnClick.Add(this, [salons = &salonService] { salons->EnterZoomInState(); });
  }

  void OpenWindow() {
    Log::Info("open zoom out");
    ParentWindowOf(*this).Open();
  }

  void CloseWindow() { ParentWindowOf(*this).Close(); }

  REFLECT(IdleSalonZoomoutWindow, _prevButton, _nextButton, _selectMapButton, OpenWindow, CloseWindow)
};

REGISTER_TYPE(IdleSalonNameSelectButton);
REGISTER_TYPE(IdleSalonChangeNameWindow);
REGISTER_TYPE(IdleSalonZoomoutWindow);

}  // namespace
}  // namespace tresses
