/*
 * Keeps the current path view and its spawn points, and hands both out through the spawner
 * interface. The steering and placing code reads them from here, so the path has to exist before
 * the placing starts.
 */
#pragma once

#include "flow/stages/i_stages_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/i_extension_services.hpp"

namespace tresses {

class HairExtensionPathSpawner final : public IHairExtensionPathSpawner {
 public:
  void Construct(HairExtensionPathConfig& config, IHairExtensionPathService& pathService,
                 IStagesService& stagesService, IHairService& hairService,
                 IHairExtensionStrandSpawner& strandSpawner);

  // The hold-move service reads this at the start of the placing and again on each move, so the
  // view must stay valid until the placing ends.
  Ref<HairExtensionPathView> PathView() const override { return _pathView; }
  // Returns the live list and no copy, so a reference or iterator kept by a caller breaks when the
  // list changes.
  const std::vector<Ref<HairExtensionSpawnPointView>>& HairSpawnPoints() const override {
    return _hairSpawnPoints;
  }

 private:
  void SpawnPath();
  void SetSpawnPointFinish(int index);
  void DestroyPoints();

  HairExtensionPathConfig* _config = nullptr;
  IHairExtensionPathService* _pathService = nullptr;
  IHairExtensionStrandSpawner* _strandSpawner = nullptr;
  IStagesService* _stagesService = nullptr;
  IHairService* _hairService = nullptr;
  Ref<HairExtensionPathView> _pathView;
  std::vector<Ref<HairExtensionSpawnPointView>> _hairSpawnPoints;
};

}  // namespace tresses
