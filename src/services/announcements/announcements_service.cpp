/*
 * Puts short texts on a canvas and removes them after a few seconds. The spawner registers itself
 * with the service when it is constructed, and until then the service drops what it is asked to
 * show. The shorter Show overloads fill in the default color or the middle of the screen and end
 * in the full one, which checks the config and adds the voice-over. The no-cash warning goes
 * straight to the spawner and so skips both.
 */
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/random.hpp"
#include "platform/host/application.hpp"
#include "services/announcements/announcements_installer.hpp"
#include "services/announcements/i_announcements_service.hpp"
#include "services/voice_over/i_voice_over_service.hpp"

namespace tresses {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
// Counted from the bottom. The label's own animation lowers every announcement further, so that the praise
// lands on her chest, clear of the chin in the closest close-ups.
constexpr Vec2 kPraisePosition{0.5f, 0.65f};
constexpr Vec2 kNoCashPosition{0.5f, 0.45f};
constexpr float kLabelSeconds = 3;

}  // namespace

/// The place on the canvas where announcements are put.
class AnnouncementsSpawner final : public Component {
 public:
  void Construct(const AnnouncementsConfig& config, IAnnouncementsService& announcements) {
    _config = &config;
    announcements.RegisterLabelSpawner(*this);
  }

  /// Without `prefab` it takes the usual label.
  void SpawnAnnouncement(std::string_view text, Color color, Vec2 position, bool secondAnimation,
                         const Template<AnnouncementLabel>& prefab = {}) const {
    // Turns fractions into pixels: on a screen of 1000 by 2000, `kPraisePosition` becomes (500,
    // 1300).
    const Pose pose{Vec3(position * Screen::Size(), 0)};
    const AnnouncementLabel& label = Instantiate(prefab ? prefab : _config->labelPrefab, pose, &Owner());
    // Only schedules the removal, so the label can still be filled and animated below, and nobody
    // has to keep track of it.
    Destroy(label.Owner(), kLabelSeconds);
    label.Show(text, color);
    // The no-cash warning alone asks for this, so its prefab, or the usual label standing in for
    // it, needs an Animator on its object.
    if (secondAnimation) label.Owner().Require<Animator>().PlayFromStart("AnnouncementLabel");
  }

  REFLECT(AnnouncementsSpawner)

 private:
  const AnnouncementsConfig* _config = nullptr;
};

class AnnouncementsService final : public IAnnouncementsService {
 public:
  void Construct(const AnnouncementsConfig& config, IStagesService&, IGameplayStatesService&,
                 IVoiceOverService& voiceOverService) {
    _config = &config;
    _voiceOverService = &voiceOverService;
  }

  // The last spawner to register takes the place of an earlier one.
  void RegisterLabelSpawner(AnnouncementsSpawner& spawner) override { _spawner = spawner; }

  void Show(std::string_view text) override { Show(text, _config->defaultColor, kMiddle); }
  void Show(std::string_view text, Color color) override { Show(text, color, kMiddle); }
  void Show(std::string_view text, Vec2 position) override { Show(text, _config->defaultColor, position); }

  void Show(std::string_view text, Color color, Vec2 position) override {
    // Leaving here also skips the voice-over, so no voice is heard for a text that was not shown.
    if (!_config->showAnnouncements || !_spawner) return;
    _spawner->SpawnAnnouncement(text, color, position, false);
    _voiceOverService->PlayAnnouncement();
  }

  void ShowSuccessAnnouncement() override {
    // An empty list has no word to pick, so the praise is then left out.
    if (!_config->stateFinished.empty()) Show(Random::Pick(_config->stateFinished), kPraisePosition);
  }

  void ShowNoCashAnnouncement() override {
    if (!_spawner) return;
    _spawner->SpawnAnnouncement("NOT ENOUGH CASH", _config->noCashColor, kNoCashPosition, true,
                                _config->noCashPrefab);
  }

  /// Fits the sequencer's `OnStateFinished`, for a game whose mini-games do not praise by themselves.
  void ShowStateFinishedAnnouncement(EGameplayState, bool success) {
    if (success) ShowSuccessAnnouncement();
  }

 private:
  const AnnouncementsConfig* _config = nullptr;
  Ref<AnnouncementsSpawner> _spawner;
  IVoiceOverService* _voiceOverService = nullptr;
};

REGISTER_TYPE(AnnouncementLabel);
REGISTER_TYPE(AnnouncementsConfig);
REGISTER_TYPE(AnnouncementsSpawner);

void AnnouncementsInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IAnnouncementsService, AnnouncementsService>(ECreation::NonLazy);
}

}  // namespace tresses
