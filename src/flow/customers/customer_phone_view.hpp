#pragma once

#include "platform/render/sprite_renderer.hpp"

namespace tresses {

/// The phone on which a customer shows the look that she wants.
class CustomerPhoneView final : public Component {
 public:
  void ShowPhone(const Asset<Texture>& picture);
  void HidePhone() { _viewObject->SetActive(false); }

 private:
  void OnCreated() override { HidePhone(); }

  Ref<SceneObject> _viewObject;
  Ref<SpriteRenderer> _screenRenderer;

  REFLECT(CustomerPhoneView, _viewObject, _screenRenderer)
};

struct PhonePictureData {
  std::string id;
  Asset<Texture> image;

  REFLECT(PhonePictureData, id, image)
};

}  // namespace tresses
