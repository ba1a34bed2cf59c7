/*
 * Fills the tutorial's views and opens the windows around them, and lets a button report that the
 * player is done. The service calls `Show`; the button answers through `EndTutorial`, which closes
 * the view again.
 */
#include "services/tutorial/tutorial_views.hpp"

#include "platform/ui/controls/button.hpp"

namespace tresses {

void TutorialWindow::Show(std::string_view titleText, std::string_view bodyText,
                          const Asset<Texture>& picture) {
  // The content is set before the window opens, so that it does not open with the texts of an
  // earlier step.
  title->SetText(titleText);
  body->SetText(bodyText);
  icon->picture = picture;
  ParentWindowOf(*this).Open();
}

void TutorialPopUp::Show(std::string_view text) {
  label->SetText(text);
  ParentWindowOf(*this).Open();
}

/// Makes the button of its object finish the step on screen.
class FinishTutorialButton final : public Component {
 public:
  void Construct(ITutorialService& tutorialService) {
    Owner().Require<Button>().OnClick.Add(this, [tutorial = &tutorialService] { tutorial->EndTutorial(); });
  }

  REFLECT(FinishTutorialButton)
};

REGISTER_TYPE(TutorialWindow);
REGISTER_TYPE(TutorialPopUp);
REGISTER_TYPE(FinishTutorialButton);

}  // namespace tresses
