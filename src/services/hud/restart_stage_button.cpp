#include "flow/stages/i_stages_service.hpp"
#include "platform/ui/controls/button.hpp"

namespace tresses {

/// Makes the button of its object play the stage again: the way on from a failed one, which has no result
/// screen.
class RestartStageButton final : public Component {
 public:
  void Construct(IStagesService& stagesService) {
    Owner().Require<Button>().OnClick.Add(this,
                                          [stages = &stagesService] { stages->RestartPreviousStage(); });
  }

  REFLECT(RestartStageButton)
};

REGISTER_TYPE(RestartStageButton);

}  // namespace tresses
