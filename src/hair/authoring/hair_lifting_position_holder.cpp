#include "platform/scene/component.hpp"

namespace tresses {

struct HairSnapPosDef {
  /// One place for each controller.
  std::vector<Ref<SceneObject>> m_Pos;

  REFLECT(HairSnapPosDef, m_Pos)
};

/// Lifts hair by its controllers: straight up to the height of their places, and then across to them.
class HairLiftingPositionHolder final : public Component {
 public:
  /// Only the first is played.
  std::vector<HairSnapPosDef> positions;
  std::vector<Ref<SceneObject>> _controllers;
  /// Notes for authors; the lift reads none of them.
  std::vector<Vec3> _chachedPos;
  float moveToMid = 0, moveToEnd = 0;
  Optional<Ref<SceneObject>> headpositions;
  /// Seconds, half for each leg.
  float animationDuration = 3;

  void Check(const Checker& check) const override {
    check.That(!positions.empty() && positions[0].m_Pos.size() <= _controllers.size(), "positions",
               "needs a first entry, with no more places than there are controllers");
    check.That(animationDuration > 0, "animationDuration", "must be above 0");
  }

  REFLECT(HairLiftingPositionHolder, positions, _controllers, _chachedPos, moveToMid, moveToEnd,
          headpositions, animationDuration)

 private:
  enum class _animationState { movingUp, snapToPos };

  void OnFirstFrame() override {
    const std::vector<Ref<SceneObject>>& places = positions.at(0).m_Pos;
    for (size_t i = 0; i < places.size(); ++i) {
      const Vec3 start = _controllers.at(i)->Position(), end = places[i]->Position();
      _startPos.push_back(start);
      _midPos.emplace_back(start.x, end.y, start.z);
      _endPos.push_back(end);
    }
  }

  void OnFrame() override {
    const float half = animationDuration / 2;
    const bool rising = _animState == _animationState::movingUp;
    if (_counter > (rising ? half : animationDuration)) {
      _animState = rising ? _animationState::snapToPos : _animationState::movingUp;
      return;
    }
    _counter += Time::Delta();
    // A long frame can pass the end of both legs at once.
    const bool across = !rising || _counter > animationDuration;
    for (size_t i = 0; i < _endPos.size(); ++i) {
      _controllers[i]->SetPosition(across ? Lerp(_midPos[i], _endPos[i], _counter / half - 1)
                                          : Lerp(_startPos[i], _midPos[i], _counter / half));
    }
  }

  std::vector<Vec3> _startPos, _endPos, _midPos;
  float _counter = 0;
  _animationState _animState = _animationState::movingUp;
};

REGISTER_TYPE(HairLiftingPositionHolder);

}  // namespace tresses
