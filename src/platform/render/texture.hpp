#pragma once

#include <memory>
#include <string>

#include "platform/content/config.hpp"
#include "platform/render/image.hpp"

namespace tresses {

/// A picture for materials, sprites and the interface; (0, 0) is its lower left. Content names a PNG, which
/// loads on first use, or the config of a `RenderTexture`.
class Texture : public Config {
 public:
  /// Whether smaller copies are made for drawing it from afar. Files have them.
  bool mipmaps = false;

  /// For pixels made while playing: `Asset<Texture>::Create(Image({512, 512}))`.
  explicit Texture(Image image = {}) : _image(std::move(image)) {}
  static std::unique_ptr<Texture> Load(const std::string& path);

  /// In pixels.
  virtual glm::ivec2 Size() const { return _image.size; }

  /// Empty for a render texture, whose pixels exist on the GPU only.
  const Image& Pixels() const { return _image; }
  /// Call it anew for each change: the call is what refreshes the copy on the GPU.
  Image& Edit() {
    ++_version;
    return _image;
  }
  /// Never 0, and different after each `Edit`.
  uint32_t Version() const { return _version; }

 private:
  Image _image;
  uint32_t _version = 1;
};
DECLARE_CODEC(Asset<Texture>);

/// A texture that a camera draws into. Its colours are multiplied by its alpha.
class RenderTexture final : public Texture {
 public:
  int width = 0, height = 0;  ///< pixels; 0 follows that side of the screen
  float screenScale = 1;      ///< the share of a side that follows the screen
  EPixelFormat format = EPixelFormat::Rgba8;
  bool multisampled = true;

  glm::ivec2 Size() const override;
  void Check(const Checker& check) const override;

  REFLECT(RenderTexture, width, height, screenScale, format, multisampled)
};

}  // namespace tresses
