/*
 * Turns a held press into strands along the row. The hold can come from a colour button or from
 * the window's hold area, and both end in the same flag, which Tick reads each frame. The selected
 * colour, the timer and the lists of colours belong to one game and are set afresh by Begin.
 */
#pragma once

#include "core/frame_tick/player_loop.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/path/ktip/i_ktip_services.hpp"
#include "minigames/path/ktip/ktip_config.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {

class KtipSpawnService final : public IKtipSpawnService {
 public:
  void Construct(IKTipExtensionService& service, KTipExtensionConfig& config, IHairService& hairService,
                 IStagesService& stagesService, ISfxService& sfxService, IToolsService& toolsService,
                 IHapticFeedbackService& hapticService, ICustomersService& customersService,
                 IStrandsService& strandsService, IPlayerLoop& playerLoop);

  // Sets the hold without choosing a colour, so before the first selection it has no effect.
  void OnHairSpawnEnter() override { _mouseHeld = true; }
  void OnHairSpawnExit() override;

 private:
  void Begin();
  void End();
  void StopListening();
  void Tick();
  void OnHairSelect(const KTipHairColorButton& button);
  // Letting go of a button ends the hold exactly as leaving the hold area does.
  void OnCancelHairSpawn() { OnHairSpawnExit(); }

  void SpawnHair();
  StrandView& CreateStrand(const KTipPointView& view);
  void Record(StrandView& strand);
  void ForgetLast();
  void Judge(KTipPointView& view);
  /// False when that finished the row.
  bool Advance();

  IKTipExtensionService* _service = nullptr;
  // Not const, because Begin writes the strand lengths for the hairstyle into it.
  KTipExtensionConfig* _config = nullptr;
  IHairService* _hairService = nullptr;
  IStagesService* _stagesService = nullptr;
  ISfxService* _sfxService = nullptr;
  IToolsService* _toolsService = nullptr;
  IHapticFeedbackService* _hapticService = nullptr;
  ICustomersService* _customersService = nullptr;
  IStrandsService* _strandsService = nullptr;
  IPlayerLoop* _playerLoop = nullptr;

  // Null from Begin until a button with a colour is pressed; Tick and SpawnHair do nothing while
  // it is null.
  Asset<StrandConfig> _currentColorConfig;
  Color _currentColor;  ///< the paint that stands for it
  bool _mouseHeld = false;
  float _currentSpawnTime = 0;  ///< seconds since the last stroke
  bool _noReferenceKtipLevel = false;
  // Includes the closing point, so a full row holds one strand fewer than this.
  int _totalPointCount = 0;
  // May be null, in which case a strand keeps the texture it has.
  Asset<Texture> _strandAlbedo;
  /// One for each attached strand; the second only when the hair is painted one to one.
  std::vector<Color> _spawnedColors;
  std::vector<Asset<StrandConfig>> _spawnedColorConfigs;
};

}  // namespace tresses
