/*
 * Loads pictures from PNG files, and reads a file again when its pixels are asked for after being
 * put away. Also reads and writes references to textures, and works out the size of render
 * textures.
 */
#include "platform/render/texture.hpp"

#include "platform/host/application.hpp"

namespace tresses {

REGISTER_TYPE(RenderTexture);

namespace {

uint64_t reloads = 0, reloadsAfterLettingGo = 0;

}  // namespace

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
  auto texture = std::make_unique<Texture>(Image::FromPng(Content::ReadFile(path)));
  texture->mipmaps = true;
  texture->_file = path;
  return texture;
}

const Image& Texture::Pixels() const {
  // Putting pixels away empties the bytes but leaves the size, so a size above 0 with no bytes
  // means that the file must be read again.
  if (_image.bytes.empty() && IsFromFile() && _image.size.x > 0) {
    _image = BlameFile(_file, [&] { return Image::FromPng(Content::ReadFile(_file)); });
    ++reloads;
    reloadsAfterLettingGo += std::exchange(_letGo, false);
  }
  return _image;
}

void Texture::PutAwayPixels() const {
  // Swapping with a temporary gives the memory back, where `clear` would keep the capacity.
  if (IsFromFile()) std::vector<uint8_t>().swap(_image.bytes);
}

uint64_t Texture::Reloads() { return reloads; }
uint64_t Texture::ReloadsAfterLettingGo() { return reloadsAfterLettingGo; }

void Codec<Asset<Texture>>::Read(const Reader& reader, Asset<Texture>& value) {
  if (reader.Value().As<Json::Members>() || reader.Text().ends_with(".json")) {
    value = reader.As<Asset<RenderTexture>>();
    return;
  }
  const auto load = [](const std::string& path) -> std::unique_ptr<Object> { return Texture::Load(path); };
  value = Asset<Texture>(Content::Get().ReadFileReference(reader, typeid(Texture), load));
}

Json Codec<Asset<Texture>>::Write(const Asset<Texture>& value) {
  // Pixels made in play have no path to refer to, so they are written as an empty value.
  const bool madeOfPixels = value && value.Path().empty() && !dynamic_cast<RenderTexture*>(value.Get());
  return madeOfPixels ? Json() : Content::WriteReference(value.Slot().get());
}

glm::ivec2 RenderTexture::Size() const {
  // On a 1080 x 2400 screen at a scale of 0.5, a width of 256 and a height of 0 give 256 x 1200.
  const glm::ivec2 screen(glm::round(Screen::Size() * screenScale));
  return glm::clamp(glm::ivec2(width > 0 ? width : screen.x, height > 0 ? height : screen.y), 1,
                    Image::kLongestSide);
}

void RenderTexture::Check(const Checker& check) const {
  const std::string range = fmt::format("must be from 0 to {}", Image::kLongestSide);
  check.That(width >= 0 && width <= Image::kLongestSide, "width", range);
  check.That(height >= 0 && height <= Image::kLongestSide, "height", range);
  check.That(screenScale > 0 && screenScale <= 2, "screenScale", "must be above 0 and at most 2");
}

}  // namespace tresses
