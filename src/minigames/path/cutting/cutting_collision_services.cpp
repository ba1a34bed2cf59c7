/*
 * Knows which colliders belong to the hair and counts those that the tool has touched. One service
 * keeps the list of colliders with their views; the other listens to the tool between the game's
 * begin and end, looks up each collider in that list, ignores strangers and raises the running
 * count.
 */
#include "minigames/path/cutting/cutting_config.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "minigames/path/cutting/scissors.hpp"

namespace tresses {
namespace {

class HairCuttingColliderService final : public IHairCuttingColliderService {
 public:
  void AddCollider(Ref<Collider> collider, Ref<HairCuttingColliderView> view) override {
    // Null is refused, and a collider that is already listed keeps its first view.
    if (collider && Find(collider) == _colliderViews.end()) _colliderViews.push_back({collider, view});
  }

  void RemoveCollider(Ref<Collider> collider) override {
    if (const auto entry = Find(collider); entry != _colliderViews.end()) _colliderViews.erase(entry);
  }

  void ClearList() override { _colliderViews.clear(); }

  Ref<HairCuttingColliderView> GetColliderView(Ref<Collider> collider) const override {
    const auto entry = Find(collider);
    return entry == _colliderViews.end() ? nullptr : entry->view;
  }

  // The number of entries at this moment: after 10 additions and 2 removals it is 8.
  int MaxCount() const override { return static_cast<int>(_colliderViews.size()); }

 private:
  struct Entry {
    Ref<Collider> collider;
    Ref<HairCuttingColliderView> view;
  };

  std::vector<Entry>::const_iterator Find(Ref<Collider> collider) const {
    // A null collider matches no entry, so removing it does nothing and its view is null.
    return std::find_if(_colliderViews.begin(), _colliderViews.end(),
                        [&](const Entry& entry) { return collider && entry.collider == collider; });
  }

  std::vector<Entry> _colliderViews;
};

class HairCuttingCollisionService final : public IHairCuttingCollisionService {
 public:
  void Construct(IHairCuttingService& cuttingService, IHairCuttingColliderService& colliderService) {
    _colliderService = &colliderService;
    cuttingService.OnBegin.Add(this, &HairCuttingCollisionService::Begin);
    cuttingService.OnEnd.Add(this, &HairCuttingCollisionService::End);
  }

 private:
  void Begin() {
    _collidedCount = 0;
    // The event belongs to the trigger class and not to one tool, so without the removal in End
    // this would go on hearing triggers after the game.
    HairCuttingToolTrigger::OnTriggered.Add(this, &HairCuttingCollisionService::OnToolTriggered);
  }

  void End() { HairCuttingToolTrigger::OnTriggered.RemoveAll(this); }

  void OnToolTriggered(Collider& collider) {
    if (!_colliderService->GetColliderView(collider)) return;
    // Switched off so that the same collider does not trigger again and count twice. The count
    // goes up before it is raised, so the first touch reports 1.
    collider.SetEnabled(false);
    OnTriggered.Raise(++_collidedCount);
  }

  const IHairCuttingColliderService* _colliderService = nullptr;
  int _collidedCount = 0;
};

}  // namespace

void HairCuttingInstaller::BindCollisions(Container& container) {
  container.Bind<IHairCuttingColliderService, HairCuttingColliderService>(ECreation::NonLazy);
  container.Bind<IHairCuttingCollisionService, HairCuttingCollisionService>(ECreation::NonLazy);
}

}  // namespace tresses
