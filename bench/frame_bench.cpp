#include "app/folders.hpp"
#include "measure.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/scene/component.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

/// Works as a typical view does: it reads a world position and eases a local one.
class Bobber final : public Component {
  void OnFrame() override {
    const Vec3 goal(0, Owner().Position().y > 0.5f ? 0 : 1, 0);
    Owner().SetLocalPosition(Approach(Owner().LocalPosition(), goal, 5));
  }
};

/// 2,000 objects in chains of four, 500 of them with a ticking component, and 100 endless tweens.
void BusyFrame(benchmark::State& state) {
  HeadlessHost host({ContentFolders()});
  for (int chain = 0; chain < 500; ++chain) {
    SceneObject& root = CreateObject("Root");
    CreateObject("Tip", &CreateObject("Lower", &CreateObject("Upper", &root))).Add<Bobber>();
    if (chain < 100) TweenScale(root, 1.2f, 0.4f).Ease(EEase::InOutQuad).Loop(ELoop::Yoyo);
  }
  Measure(state, [&] { host.Step(); });
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresses
