#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "hair/physics/hair_solver.hpp"
#include "minigames/styling/extendable_strands/extendable_strands_view.hpp"
#include "services/faces/faces.hpp"

namespace tresses {

/// Hands the strands below it to the solver beside it.
class StrandPhysicsSample final : public Component {
 public:
  REFLECT(StrandPhysicsSample)

 private:
  void OnFirstFrame() override {
    Owner().Require<HairSolver>().AddStrands(Owner().GetAllInChildren<StrandView>());
  }
};

/// Spawns the fan of the view beside it as soon as a state is being played, since its strands need one.
class ExtendableStrandsSample final : public Component {
 public:
  Ref<ExtandableStrandsSpawnPathView> path;

  void Construct(IGameplayStatesService& states) { _states = &states; }

  REFLECT(ExtendableStrandsSample, path)

 private:
  void OnFrame() override {
    if (_states->CurrentState() == EGameplayState::None) return;
    SetEnabled(false);
    Owner().Require<ExtandableStrandsView>().SetPathView(*path);
  }

  IGameplayStatesService* _states = nullptr;
};

/// Turns and stretches a logic strand, whose tip is one unit below it, so that the tip is at its node.
class StretchToNode final : public Component {
 public:
  Ref<SceneObject> node;

  REFLECT(StretchToNode, node)

 private:
  void OnFrame() override {
    const Vec3 reach = node->Position() - Owner().Position();
    if (Normalized(reach) != kZero) Owner().SetRotation(Quat(-kUp, Normalized(reach)));
    Owner().SetLocalScale({1, glm::length(reach), 1});
  }
};

/// Steps the face changer beside it through its presets.
class FacesSample final : public Component {
 public:
  void NextPreset() {
    FaceChanger& changer = Owner().Require<FaceChanger>();
    changer.preset = (changer.preset + 1) % static_cast<int>(changer.presets.size());
    changer.SetPreset(changer.preset);
  }

  Ref<Button> nextButton;

  REFLECT(FacesSample, nextButton, NextPreset)

 private:
  void OnCreated() override { nextButton->OnClick.Add(this, &FacesSample::NextPreset); }
};

REGISTER_TYPE(StrandPhysicsSample);
REGISTER_TYPE(ExtendableStrandsSample);
REGISTER_TYPE(StretchToNode);
REGISTER_TYPE(FacesSample);

}  // namespace tresses
