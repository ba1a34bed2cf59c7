#pragma once

#include "platform/render/sprite_renderer.hpp"

namespace tresses {

/// A phone that stands apart from any customer. It is scaled to nothing until it has a picture to show.
class CustomerRequestPhoneView final : public Component {
 public:
  void ShowPhone(const Asset<Texture>& sprite);

 private:
  void OnCreated() override { _transformCached->SetLocalScale(0); }

  Ref<SceneObject> _transformCached;
  Ref<SpriteRenderer> _renderer;

  REFLECT(CustomerRequestPhoneView, _transformCached, _renderer)
};

}  // namespace tresses
