/*
 * Runs a speech bubble from the events of the requests service. A start event loads the text and
 * resets both timers, each frame then moves the scale and the typing on, and an end event hides
 * the bubble at once. A request with a phone picture leaves it alone.
 */
#include "flow/requests/i_customer_requests_service.hpp"
#include "platform/host/input.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

/// The speech bubble: it grows some time after the customer has come in, and types her request out.
class CustomerRequestDialogueView final : public Component {
 public:
  Ref<Label> _label;

  void Construct(CustomerRequestsConfig& config, ICustomerRequestsService& requestsService) {
    _config = &config;
    requestsService.OnStarted.Add(this,
                                  [this, requests = &requestsService] { Show(*requests->CurrentRequest()); });
    requestsService.OnEnded.Add(this, &CustomerRequestDialogueView::Hide);
    Hide();
  }

  REFLECT(CustomerRequestDialogueView, _label)

 private:
  void Show(const CustomerRequestConfig& request) {
    if (request.phoneSprite) return;
    _label->SetText(request.dialogue);
    _label->visibleCharacters = 0;
    _isVisible = true;
    _spedUp = false;
    _lettersTimer = 0;
    // Counts up from minus the delay: with a `showDelay` of 4, growing and typing wait four
    // seconds.
    _showTimer = -_config->showDelay;
  }

  void Hide() {
    // Set directly, because `OnFrame` does nothing once the bubble is not visible.
    Owner().SetLocalScale(kZero);
    _isVisible = false;
  }

  void OnFrame() override {
    if (!_isVisible) return;
    _showTimer += Time::Delta();
    Owner().SetLocalScale(Approach(Owner().LocalScale(), _showTimer > 0 ? kOne : kZero, _config->fadeSpeed));
    if (_showTimer >= 0) Type();
  }

  void Type() {
    const float speed = _spedUp ? _config->textFillSpeedMax : _config->textFillSpeed;
    // Capped at the text's length. At 20 characters a second, 0.26 seconds make 5.2, which shows
    // 5.
    _lettersTimer =
        std::min(_lettersTimer + Time::Delta() * speed, static_cast<float>(_label->CharacterCount()));
    _label->visibleCharacters = static_cast<int>(_lettersTimer);
    // Read after the speed is chosen, so a tap counts from the next frame and holds until the next
    // `Show`. Taps during the delay never get here.
    _spedUp |= Input::PointerPressed();
  }

  const CustomerRequestsConfig* _config = nullptr;
  bool _isVisible = false;
  float _showTimer = 0;     ///< seconds since it began to grow
  float _lettersTimer = 0;  ///< characters typed
  bool _spedUp = false;
};

REGISTER_TYPE(CustomerRequestDialogueView);

}  // namespace tresses
