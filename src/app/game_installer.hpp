/*
 * Gathers the installers of the game's features as fields of one installer and reflects them, so
 * that code can walk over them without naming each. Binding and the audit of stages both use that
 * walk, and so reach a feature only through its entry in the reflected list. A new feature
 * therefore needs its header, its field and its entry there: with the entry forgotten the code
 * still compiles, but the feature's services are not bound and its config is not asked about the
 * stages.
 */
#pragma once

#include "app/launch/remote_config.hpp"
#include "core/frame_tick/player_loop.hpp"
#include "flow/camera/camera_installer.hpp"
#include "flow/comparison/comparison_config.hpp"
#include "flow/customers/customers_service.hpp"
#include "flow/fade/fade_in_service.hpp"
#include "flow/feature_unlock/feature_unlock_config.hpp"
#include "flow/gameplay_states/gameplay_states_service.hpp"
#include "flow/gold/gold_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/requests/customer_requests_installer.hpp"
#include "flow/stages/stages_installer.hpp"
#include "flow/stars/stars_config.hpp"
#include "flow/tools/tools_config.hpp"
#include "hair/model/hair_installer.hpp"
#include "hair/strands/strands_config.hpp"
#include "idle/ascension/idle_ascension_config.hpp"
#include "idle/camera/idle_camera_installer.hpp"
#include "idle/clients/idle_clients_service.hpp"
#include "idle/hairs/idle_hairs_service.hpp"
#include "idle/interlude/idle_installer.hpp"
#include "idle/narration/idle_narration_config.hpp"
#include "idle/salons/idle_salon_installer.hpp"
#include "idle/stations/idle_station_config.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"
#include "minigames/path/cutting/cutting_config.hpp"
#include "minigames/path/extension/extension_installer.hpp"
#include "minigames/path/ktip/ktip_installer.hpp"
#include "minigames/styling/accessories/accessory_config.hpp"
#include "minigames/styling/braiding/braiding_config.hpp"
#include "minigames/styling/coloring/coloring_config.hpp"
#include "minigames/styling/customization/customization_config.hpp"
#include "minigames/styling/wig_master/wig_master_installer.hpp"
#include "platform/content/id.hpp"
#include "services/ads/ads_service.hpp"
#include "services/analytics/analytics_service.hpp"
#include "services/announcements/announcements_installer.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/haptics/haptic_feedback_installer.hpp"
#include "services/lighting/lighting_setting.hpp"
#include "services/translation/translation_service.hpp"
#include "services/tutorial/tutorial_config.hpp"
#include "services/unlockables/unlockables_installer.hpp"
#include "services/voice_over/voice_over_installer.hpp"
#include "services/windows/ui_service.hpp"

namespace tresses {

/// All features of the game. Services are built in the order of the list at the end, but a service that
/// another one's `Construct` asks for comes earlier. Where the order of reaction to an event matters, the
/// handler says so itself (`EReaction`) rather than lean on this order.
struct GameInstaller : Installer {
  // The installers are held by value, so the compiler needs the full definition of each type here;
  // forward declarations in place of the headers above would not do. The walk reaches the fields
  // through member pointers and passes each one on with its own static type, which lets the audit
  // decide per type what to call.
  NarvoRemoteConfigInstaller remoteConfig;
  PlayerLoopInstaller playerLoop;
  PlayerControlInstaller playerControl;
  UIInstaller ui;
  TranslationInstaller translation;
  FadeInInstaller fadeIn;
  LightingSettingInstaller lighting;
  // Besides taking part in the walk like the others, this field is read by name in `Check`, which
  // goes through its sets and the stages of each. With 2 sets of 3 stages, the walk over the 45
  // features runs 6 times, once for each stage. A stage that stands in two sets is visited twice.
  StagesInstaller stages;
  GameplayStatesInstaller gameplayStates;
  GoldInstaller gold;
  StarsInstaller stars;
  CameraInstaller camera;
  ComparisonInstaller comparison;
  CustomersInstaller customers;
  HairInstaller hair;
  CustomerRequestsInstaller requests;
  FeatureUnlockInstaller featureUnlock;
  IdleInstaller idle;
  AudioInstaller audio;
  VoiceOverInstaller voiceOver;
  HapticFeedbackInstaller haptics;
  AnnouncementsInstaller announcements;
  AdsInstaller ads;
  AnalyticsInstaller analytics;
  TutorialInstaller tutorial;
  UnlockablesInstaller unlockables;
  StrandsInstaller strands;
  ToolsInstaller tools;
  HairExtensionPathInstaller hairExtension;
  KTipExtensionInstaller ktip;
  HairCuttingInstaller cutting;
  HairColoringInstaller coloring;
  WigMasterInstaller wigMaster;
  IdleSalonInstaller idleSalons;
  IdleSalonUpgradesInstaller idleUpgrades;
  IdleNarrationInstaller idleNarration;
  IdleAscensionInstaller idleAscension;
  IdleAscensionNarrationInstaller idleAscensionNarration;
  IdleStationsInstaller idleStations;
  IdleClientsInstaller idleClients;
  IdleHairsInstaller idleHairs;
  IdleCameraInstaller idleCamera;
  AccessoryInstaller accessories;
  CustomizationInstaller customization;
  HairBraidingInstaller hairBraiding;

  // Passes the same container to each reflected field's own `InstallBindings`, in the order of the
  // list below. The order of the declarations above has no say in it, so moving a feature means
  // moving its entry in the list.
  void InstallBindings(Container& container) override;
  // Records the ids used from code before it tests for an audit, so that step happens in either
  // case; the walk over stages happens only while auditing. A feature takes part if its `config`,
  // or failing that its `_config`, accepts a `CheckStage` call with a stage and a checker. This is
  // settled at compile time, so a method with another name or signature is passed over without an
  // error. Each audit captures its config, stage and checker by value, and so does not lean on the
  // locals of the loop.
  void Check(const Checker&) const override;

  // clang-format off
  REFLECT(GameInstaller,
          remoteConfig,
          playerLoop,
          playerControl,
          ui,
          translation,
          fadeIn,
          lighting,
          stages,
          gameplayStates,
          gold,
          stars,
          camera,
          comparison,
          customers,
          hair,
          requests,
          featureUnlock,
          idle,
          audio,
          voiceOver,
          haptics,
          announcements,
          ads,
          analytics,
          tutorial,
          unlockables,
          strands,
          tools,
          hairExtension,
          ktip,
          cutting,
          coloring,
          wigMaster,
          idleSalons,
          idleUpgrades,
          idleNarration,
          idleAscension,
          idleAscensionNarration,
          idleStations,
          idleClients,
          idleHairs,
          idleCamera,
          accessories,
          customization,
          hairBraiding)
  // clang-format on
};

}  // namespace tresses
