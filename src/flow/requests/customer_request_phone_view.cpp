/*
 * Gives the phone its picture, then scales it up from nothing to full size.
 */
#include "flow/requests/customer_request_phone_view.hpp"

namespace tresses {

REGISTER_TYPE(CustomerRequestPhoneView);

void CustomerRequestPhoneView::ShowPhone(const Asset<Texture>& sprite) {
  _renderer->sprite = sprite;
  _transformCached->SetLocalScale(1);
}

}  // namespace tresses
