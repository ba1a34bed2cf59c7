/*
 * Turns a reference in content into an animation clip. One with a '#' is loaded from a model: the
 * channels of the model's clip become tracks, and blend shapes that stay at 0 are dropped. Other
 * references are read as configs and must prove to be clips.
 */
#include "platform/animation/animation_clip.hpp"

#include "platform/render/model/model.hpp"

namespace tresses {
namespace {

/// A track of the `count` floats that each of the channel's keys has from `first` on.
Track TrackOf(const ModelChannel& channel, EProperty kind, size_t first, size_t count) {
  Track track{
      {channel.node, kind}, channel.stepped ? EInterpolation::Step : EInterpolation::Linear, channel.times};
  for (size_t key = 0; key < channel.times.size(); ++key) {
    Vec4& value = track.values.emplace_back(0);
    // The values lie key after key: with a width of 3 and first at 0, component 1 of key 2 is at 2
    // * 3 + 1 = 7. The value is a Vec4, so count must not exceed 4.
    for (size_t i = 0; i < count; ++i) value[i] = channel.values[key * channel.width + first + i];
  }
  return track;
}

/// A model's channel holds all blend shapes of its mesh. Those that stay at 0 are not the clip's own: keeping
/// them would let a blink wipe out a smile.
void AddBlendShapeTracks(const ModelChannel& channel, std::vector<Track>& tracks) {
  for (size_t shape = 0; shape < channel.width; ++shape) {
    // The channel's width is its number of shapes here, so each shape becomes a track of its own
    // with one float per key.
    Track track = TrackOf(channel, EProperty::BlendShape, shape, 1);
    track.property.name = channel.blendShapes[shape];
    if (std::any_of(track.values.begin(), track.values.end(), [](Vec4 value) { return value.x != 0; }))
      tracks.push_back(std::move(track));
  }
}

void AddTracks(const ModelChannel& channel, std::vector<Track>& tracks) {
  const auto add = [&](EProperty kind) { tracks.push_back(TrackOf(channel, kind, 0, channel.width)); };
  switch (channel.property) {
    case ModelChannel::EProperty::Position: return add(EProperty::Position);
    case ModelChannel::EProperty::Rotation: return add(EProperty::Rotation);
    case ModelChannel::EProperty::Scale: return add(EProperty::Scale);
    case ModelChannel::EProperty::BlendShapeWeights: return AddBlendShapeTracks(channel, tracks);
  }
}

std::unique_ptr<Object> LoadModelClip(const std::string& path) {
  // Read passes on only paths that have a '#', so there is a place to split at.
  const size_t hash = path.find('#');
  const ModelClip* source = LoadAsset<Model>(path.substr(0, hash))->FindClip(path.substr(hash + 1));
  if (!source) Fail("there is no such clip");
  auto clip = std::make_unique<AnimationClip>();
  clip->fromModel = true;
  clip->leastLength = source->seconds;
  for (const ModelChannel& channel : source->channels) AddTracks(channel, clip->curves);
  return clip;
}

}  // namespace

float AnimationClip::Length() const {
  float length = leastLength;
  // A model's clip of 2 seconds whose last kept key is at 1.5 still gives 2. Each track needs at
  // least one key, since back() on an empty list is undefined.
  for (const Track& track : curves) length = std::max(length, track.times.back());
  return length;
}

void AnimationClip::Check(const Checker& check) const {
  // Two curves for the same property of the same object would compete, so path and property
  // together form the key.
  check.Unique(curves, "curves",
               [](const Track& track) { return track.property.path + " " + track.property.Spelling(); });
}

void Codec<Asset<AnimationClip>>::Read(const Reader& reader, Asset<AnimationClip>& value) {
  const std::type_info& type = typeid(AnimationClip);
  const auto* path = reader.Value().As<std::string>();
  const bool inModel = path && path->find('#') != std::string::npos;
  std::shared_ptr<AssetSlot> slot = inModel ? Content::Get().ReadFileReference(reader, type, LoadModelClip)
                                            : Content::Get().ReadConfig(reader, type);
  // LoadModelClip makes nothing but clips, while a config may turn out to be of another type.
  if (!inModel && !dynamic_cast<AnimationClip*>(&slot->Value())) reader.FailExpecting("an AnimationClip");
  value = Asset<AnimationClip>(std::move(slot));
}

Json Codec<Asset<AnimationClip>>::Write(const Asset<AnimationClip>& value) {
  return Content::WriteReference(value.Slot().get());
}

REGISTER_TYPE(AnimationClip);

}  // namespace tresses
