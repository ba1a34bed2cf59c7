/*
 * Switches the pages of a tabbed window. A tab button passes its type on through `OnClicked`, and
 * the tabs view, which gathered the buttons and pages below it on creation, remembers that type
 * and updates them all. Buttons and pages are matched by type alone and do not know each other.
 */
#include "platform/ui/controls/button.hpp"
#include "services/unlockables/unlockables_config.hpp"
#include "services/windows/window.hpp"

namespace tresses {

class UnlockableTabButtonView final : public Component {
 public:
  Event<EUnlockableType> OnClicked;

  EUnlockableType type = EUnlockableType::None;
  Ref<CanvasGroup> activeGroup, inactiveGroup;

  void SetActive(bool active) const {
    activeGroup->SetShown(active);
    inactiveGroup->SetShown(!active);
  }

  REFLECT(UnlockableTabButtonView, type, activeGroup, inactiveGroup)

 private:
  void OnCreated() override {
    Owner().Require<Button>().OnClick.Add(this, [this] { OnClicked.Raise(type); });
  }
};

/// Makes the window of its object the page of one type.
class UnlockableTabView final : public Component {
 public:
  EUnlockableType type = EUnlockableType::None;

  // Pages of different types need windows of their own: `Refresh` opens or closes one for each
  // page in turn, so in a shared window the last call would win.
  void SetActive(bool active) const {
    Window& window = ParentWindowOf(*this);
    active ? window.Open() : window.Close();
  }

  REFLECT(UnlockableTabView, type)
};

/// Of the tab buttons and pages below its object, shows those of one type at a time.
class UnlockableTabsView final : public Component {
 public:
  REFLECT(UnlockableTabsView)

 private:
  void OnCreated() override {
    _buttons = Owner().GetAllInChildren<UnlockableTabButtonView>();
    _tabs = Owner().GetAllInChildren<UnlockableTabView>();
    for (const auto& button : _buttons) button->OnClicked.Add(this, &UnlockableTabsView::ChangeTab);
  }

  void OnFirstFrame() override { Refresh(); }

  void ChangeTab(EUnlockableType type) {
    // `exchange` stores the new type and returns the old one, so a click on the current tab does
    // not open its window again.
    if (type != std::exchange(_currentTab, type)) Refresh();
  }

  void Refresh() const {
    for (const auto& button : _buttons) button->SetActive(button->type == _currentTab);
    for (const auto& tab : _tabs) tab->SetActive(tab->type == _currentTab);
  }

  std::vector<Ref<UnlockableTabButtonView>> _buttons;
  std::vector<Ref<UnlockableTabView>> _tabs;
  // The first refresh uses this value unless a click came before it, so pages of type `None` are
  // the ones that open.
  EUnlockableType _currentTab = EUnlockableType::None;
};

REGISTER_TYPE(UnlockableTabButtonView);
REGISTER_TYPE(UnlockableTabView);
REGISTER_TYPE(UnlockableTabsView);

}  // namespace tresses
