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
  EPixelFormat Format() const { return _image.format; }

  /// Empty for a render texture, whose pixels exist on the GPU only. A picture whose pixels were put away
  /// reads its file again.
  const Image& Pixels() const;
  /// Call it anew for each change: the call is what refreshes the copy on the GPU. The pixels are then the
  /// game's own, and are never put away.
  Image& Edit() {
    Pixels();
    ++_version;
    _file.clear();
    return _image;
  }
  /// Never 0, and different after each `Edit`.
  uint32_t Version() const { return _version; }

  /// Whether its pixels came from a file that can give them again.
  bool IsFromFile() const { return !_file.empty(); }
  /// "pictures/file.png" for pixels from a file; empty for those made in play or edited.
  const std::string& File() const { return _file; }
  /// How many of its largest levels its latest copy on the GPU left out, as no draw sampled them: a copy made
  /// again before a draw, as at a load, leaves them out too.
  int LevelsLeftOut() const { return _levelsLeftOut; }
  void NoteLevelsLeftOut(int levels) const { _levelsLeftOut = levels; }
  /// Frees a file's pixels once a copy of them is held elsewhere, on the GPU or in an atlas. Size and format
  /// stay. Pixels made in play are kept.
  void PutAwayPixels() const;
  /// Puts a file's pixels away when nothing in use holds a copy of them: the GPU let go of its copy, or
  /// never made one.
  void LetGo() const {
    PutAwayPixels();
    _letGo = IsFromFile();
  }
  /// Whether it was let go of since it last read its file, so that its next use reads it again.
  bool IsLetGo() const { return _letGo; }
  /// How many times, over the process, a picture has read its file again after putting its pixels away; and
  /// of those, how many after the GPU let go of it.
  static uint64_t Reloads();
  static uint64_t ReloadsAfterLettingGo();

 private:
  mutable Image _image;
  std::string _file;  ///< empty unless the pixels can be read again from it
  uint32_t _version = 1;
  mutable bool _letGo = false;
  mutable int _levelsLeftOut = 0;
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
