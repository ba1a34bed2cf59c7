/*
 * Builds the shop's grid and keeps the look of its items up to date. The layout creates one widget
 * per item of its type, in display order, and passes clicks on to the shop service. The service's
 * events and the opening of the window then make it read the state of every item again; the
 * widgets hold no state of their own beyond their item.
 */
#include "platform/ui/controls/button.hpp"
#include "services/unlockables/i_unlockables_service.hpp"
#include "services/unlockables/unlockable_widget_view.hpp"
#include "services/windows/window.hpp"

namespace tresses {

// Must run before `Item()` or a click, as both dereference `_item`.
void UnlockableWidgetView::Initialize(const UnlockableConfig& item) {
  _item = &item;
  uiImage->picture = item.storeImage;
  Owner().Require<Button>().OnClick.Add(this, [this] { OnItemClicked.Raise(*_item); });
}

void UnlockableWidgetView::Refresh(bool bought, bool selected) const {
  // The flags become an alpha of 1 or 0. Selected without bought would hide all three groups, but
  // the service refuses to select an item that is not bought.
  lockedGroup->alpha = !bought && !selected;
  unlockedGroup->alpha = bought && !selected;
  selectedGroup->alpha = bought && selected;
}

/// Shows the items of one type below its object, in centred rows from its top.
class UnlockableWidgetsLayoutView final : public Component {
 public:
  EUnlockableType type = EUnlockableType::None;
  int columns = 3;
  Vec2 cellSize{132, 148};

  void Construct(IUnlockablesService& service, const UnlockablesConfig& config) {
    _service = &service;
    for (const UnlockableConfig* item : service.GetUnlockablesOfType(type)) {
      UnlockableWidgetView& widget = Instantiate(config.widgetPrefab, &Owner());
      widget.Initialize(*item);
      widget.OnItemClicked.Add(this,
                               [this](const UnlockableConfig& clicked) { _service->SelectItem(clicked); });
      // The widget is not in the list yet, so the list's size is its index, from 0.
      widget.Owner().Require<Rect>().SetAnchoredPosition(CellCenter(static_cast<int>(_widgets.size())));
      _widgets.emplace_back(widget);
    }
    service.OnItemUnlocked.Add(this, &UnlockableWidgetsLayoutView::Refresh);
    service.OnItemSelected.Add(this, &UnlockableWidgetsLayoutView::Refresh);
    ParentWindowOf(*this).Opened.Add(this, &UnlockableWidgetsLayoutView::Refresh);
  }

  void Check(const Checker& check) const override {
    // `CellCenter` divides by it.
    check.That(columns > 0, "columns", "it must be above 0");
  }

  REFLECT(UnlockableWidgetsLayoutView, type, columns, cellSize)

 private:
  Vec2 CellCenter(int index) const {
    // With 3 columns and cells of 132 by 148, index 4 is column 1 of row 1, centred at (0, -222).
    // The division by 2.0f keeps the half that an even number of columns needs: two columns lie at
    // -66 and 66.
    const int column = index % columns, row = index / columns;
    return cellSize * Vec2(column - (columns - 1) / 2.0f, -(row + 0.5f));
  }

  // The whole grid is refreshed because a new selection also takes the mark from another item.
  void Refresh() const {
    for (const Ref<UnlockableWidgetView>& widget : _widgets) {
      widget->Refresh(_service->IsItemUnlocked(widget->Item()), _service->IsItemSelected(widget->Item()));
    }
  }

  IUnlockablesService* _service = nullptr;
  std::vector<Ref<UnlockableWidgetView>> _widgets;
};

REGISTER_TYPE(UnlockableWidgetView);
REGISTER_TYPE(UnlockableWidgetsLayoutView);

}  // namespace tresses
