/*
 * Converts a glTF animation into a clip of channels, each with rising key times and one flat list
 * of values in game space. The target path decides how many floats make a key and how they are
 * converted. Times and values come from separate accessors, so their counts are compared once both
 * are read. The clip lasts until the latest key of its channels.
 */
#include "platform/render/model/gltf_file.hpp"

namespace tresses {
namespace {

using EProperty = ModelChannel::EProperty;

// Flattens the keys in order: two positions become six floats, with a width of 3.
template <class Vector, class Convert>
void ReadKeys(const GltfFile& file, int accessor, ModelChannel& channel, Convert convert) {
  channel.width = Vector::length();
  for (const Vector& stored : file.Read<Vector>(accessor)) {
    const Vector key = convert(stored);
    for (int i = 0; i < Vector::length(); ++i) channel.values.push_back(key[i]);
  }
}

void ReadValues(const GltfFile& file, const tinygltf::AnimationChannel& source, int accessor,
                ModelChannel& channel) {
  if (source.target_path == "translation") {
    channel.property = EProperty::Position;
    ReadKeys<Vec3>(file, accessor, channel, ToGameSpace);
  } else if (source.target_path == "rotation") {
    channel.property = EProperty::Rotation;
    ReadKeys<Vec4>(file, accessor, channel, RotationToGameSpace);
  } else if (source.target_path == "scale") {
    channel.property = EProperty::Scale;
    // Mirroring x does not alter scale factors, so they pass unchanged.
    ReadKeys<Vec3>(file, accessor, channel, [](Vec3 scale) { return scale; });
  } else if (source.target_path == "weights") {
    channel.property = EProperty::BlendShapeWeights;
    channel.blendShapes = file.BlendShapeNamesOf(source.target_node);
    // Each key holds one float for each shape: 2 shapes at 3 times need 6 values. A node without
    // shapes gets width 0, so its values fail the count in `ReadChannel`.
    channel.width = channel.blendShapes.size();
    channel.values = file.ReadFloats(accessor, 1);
  } else {
    Fail("\"{}\" cannot be animated", source.target_path);
  }
}

ModelChannel ReadChannel(const GltfFile& file, const tinygltf::AnimationChannel& source,
                         const tinygltf::AnimationSampler& sampler) {
  ModelChannel channel{.node = file.PathOf(source.target_node), .stepped = sampler.interpolation == "STEP"};
  // Cubic keys store tangents beside each value, which one key for each time leaves no room for.
  if (!channel.stepped && sampler.interpolation != "LINEAR") Fail("keys must be linear or stepped");
  channel.times = file.ReadFloats(sampler.input, 1);
  const std::vector<float>& times = channel.times;
  // `front` relies on `ReadFloats` failing for an empty accessor. Equal neighbours are refused
  // too: 0, 0.5, 0.5 fails.
  if (times.front() < 0 ||
      std::adjacent_find(times.begin(), times.end(), std::greater_equal()) != times.end())
    Fail("the times of {} must rise from 0 or later", channel.node);
  ReadValues(file, source, sampler.output, channel);
  if (channel.values.size() != times.size() * channel.width)
    Fail("{} needs one key for each time", channel.node);
  return channel;
}

}  // namespace

ModelClip ReadClip(const GltfFile& file, const tinygltf::Animation& animation) {
  ModelClip clip{animation.name};
  for (const tinygltf::AnimationChannel& source : animation.channels) {
    clip.channels.push_back(ReadChannel(file, source, ItemOf(animation.samplers, source.sampler, "sampler")));
    clip.seconds = std::max(clip.seconds, clip.channels.back().times.back());
  }
  return clip;
}

}  // namespace tresses
