#pragma once

#include "platform/ui/canvas_image.hpp"
#include "platform/ui/label.hpp"
#include "services/tutorial/i_tutorial_service.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// Room for the texts of the steps, in bytes: a body is a sentence or two.
constexpr size_t kTitleRoom = 64, kBodyRoom = 256;

/// Shows a step with a title and a picture in the window of its object.
class TutorialWindow final : public Component {
 public:
  Ref<Label> title, body;
  Ref<CanvasImage> icon;

  void Construct(ITutorialService& tutorialService) {
    title->MakeRoom(kTitleRoom);
    body->MakeRoom(kBodyRoom);
    tutorialService.RegisterWindow(*this);
  }

  void Show(std::string_view titleText, std::string_view bodyText, const Asset<Texture>& picture);
  void Close() { ParentWindowOf(*this).Close(); }

  REFLECT(TutorialWindow, title, body, icon)
};

/// Shows a step of a few words in the window of its object.
class TutorialPopUp final : public Component {
 public:
  Ref<Label> label;

  void Construct(ITutorialService& tutorialService) {
    label->MakeRoom(kBodyRoom);
    tutorialService.RegisterPopUp(*this);
  }

  void Show(std::string_view text);
  void Close() { ParentWindowOf(*this).Close(); }

  REFLECT(TutorialPopUp, label)
};

}  // namespace tresses
