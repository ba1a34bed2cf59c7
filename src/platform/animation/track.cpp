/*
 * Turns a curve's JSON into timed keys, writes it back, and samples the keys at a given time.
 * Reading takes the text apart, works out what the curve moves, and then appends the keys one by
 * one, so times and values keep the same length. Sampling finds the two keys around the time,
 * blends their four numbers, and turns a rotation into a unit quaternion at the end. The blending
 * relies on what reading enforces: at least one key, and strictly rising times.
 */
#include "platform/animation/track.hpp"

#include <glm/gtx/spline.hpp>

namespace tresses {
namespace {

/// The harmonic mean of the slopes on both sides, or level at a peak: that is what prevents overshoot.
Vec4 SlopeAt(const Track& track, size_t key) {
  // An end key has a neighbour on one side only, so this also keeps slopeAfter from reading
  // outside the keys.
  if (key == 0 || key + 1 == track.times.size()) return Vec4(0);
  const auto slopeAfter = [&](size_t from) {
    return (track.values[from + 1] - track.values[from]) / (track.times[from + 1] - track.times[from]);
  };
  const Vec4 before = slopeAfter(key - 1), after = slopeAfter(key);
  Vec4 slope(0);
  for (int i = 0; i < 4; ++i) {
    // Slopes of the same sign cannot add up to 0, so the test guards the division too. Slopes 1
    // and 3 give 2 * 1 * 3 / 4 = 1.5, while 2 and -1 leave 0.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

Vec4 Interpolate(const Track& track, float time) {
  // Finds the first key later than the time, so a time right on a key starts from that key: with
  // keys at 0, 1 and 2, time 1 gives next = 2 and key = 1.
  const size_t next = std::upper_bound(track.times.begin(), track.times.end(), time) - track.times.begin();
  if (next == 0) return track.values.front();
  const size_t key = next - 1;
  const Vec4 from = track.values[key];
  // Must come before the lines below, which read the key at next.
  if (next == track.times.size() || track.interpolation == EInterpolation::Step) return from;

  const float span = track.times[next] - track.times[key];
  const float t = (time - track.times[key]) / span;
  const bool quaternions = track.property.kind == EProperty::Rotation && !track.euler;
  // A quaternion and its negative are the same rotation, but blending their numbers is not. Euler
  // angles stay as they are, since their sign matters.
  const Vec4 to = quaternions ? AlignedWith(from, track.values[next]) : track.values[next];
  if (track.interpolation == EInterpolation::Linear) return LerpUnclamped(from, to, t);
  // The slopes are per second, but hermite wants them per unit of t, hence the span: 1.5 a second
  // over 2 seconds becomes 3.
  return glm::hermite(from, SlopeAt(track, key) * span, to, SlopeAt(track, next) * span, t);
}

/// A track as content spells it.
struct CurveText {
  std::string path;
  std::string property;
  EInterpolation interpolation = EInterpolation::Smooth;
  Json keys;

  REFLECT(CurveText, path, property, interpolation, keys)
};

constexpr std::string_view kBlendShapePrefix = "shape.";
constexpr std::pair<std::string_view, EProperty> kObjectProperties[] = {{"position", EProperty::Position},
                                                                        {"rotation", EProperty::Rotation},
                                                                        {"scale", EProperty::Scale},
                                                                        {"active", EProperty::Active}};

AnimatedProperty ParseProperty(const CurveText& text, const Checker& check) {
  for (const auto& [name, kind] : kObjectProperties) {
    if (text.property == name) return {text.path, kind};
  }
  // "shape.Smile" gives the name "Smile"; Spelling puts the prefix back. This goes before the test
  // for a dot, which the prefix would pass as well.
  if (text.property.starts_with(kBlendShapePrefix))
    return {text.path, EProperty::BlendShape, text.property.substr(kBlendShapePrefix.size())};
  check.That(text.property.find('.') != std::string::npos, "property",
             "must be position, rotation, scale, active, shape.Name or Component.field");
  return {text.path, EProperty::Field, text.property};
}

Vec4 ReadValue(const Reader& reader) {
  // The JSON type picks the reading, not the property. A flag or a lone number fills all four
  // parts, so a scale of 2 is even on every axis.
  if (reader.Value().As<bool>()) return Vec4(reader.As<bool>() ? 1 : 0);
  if (reader.Value().As<std::string>()) return ToValue(reader.As<Color>());
  if (!reader.Value().As<Json::Items>()) return Vec4(reader.As<float>());
  switch (reader.Items().size()) {
    case 2: return Vec4(reader.As<Vec2>(), 0, 0);
    case 3: return Vec4(reader.As<Vec3>(), 0);
    // Other lengths end up here too, and the Vec4 codec refuses them unless there are four
    // numbers.
    default: return reader.As<Vec4>();
  }
}

void ReadKey(const Reader& key, Track& track) {
  if (key.Items().size() != 2) key.FailExpecting("a time and a value");
  const float time = key.Item(0).As<float>();
  // Equal times are refused as well, because the slopes and the blend divide by the time between
  // neighbouring keys.
  if (time < 0 || (!track.times.empty() && time <= track.times.back()))
    key.Fail("the times must rise from 0");
  const Reader value = key.Item(1);
  const bool needsVector = track.euler || track.property.kind == EProperty::Position;
  // Without this a lone 90 would be spread by ReadValue and turn the object about all three axes.
  if (needsVector && !value.Value().As<Json::Items>()) value.FailExpecting("3 numbers");
  track.times.push_back(time);
  track.values.push_back(ReadValue(value));
  // Flags have nothing in between, so one such key makes the whole track step, whatever the text
  // asked for.
  if (value.Value().As<bool>()) track.interpolation = EInterpolation::Step;
}

}  // namespace

std::string AnimatedProperty::Spelling() const {
  for (const auto& entry : kObjectProperties) {
    if (entry.second == kind) return std::string(entry.first);
  }
  return std::string(kind == EProperty::BlendShape ? kBlendShapePrefix : "") + name;
}

Vec4 Track::Sample(float time) const {
  const Vec4 value = Interpolate(*this, time);
  if (property.kind != EProperty::Rotation) return value;
  // Euler keys are blended as angles and converted only here, so 0 to 720 degrees makes two full
  // turns. Blended quaternions lose their unit length, which ToRotation restores.
  return ToValue(euler ? FromEuler(Vec3(value)) : ToRotation(value));
}

void Codec<Track>::Read(const Reader& reader, Track& value) {
  const auto text = reader.As<CurveText>();
  Track track{ParseProperty(text, reader.MakeChecker()), text.interpolation};
  // Has to be set before the keys are read, because ReadKey looks at it.
  track.euler = track.property.kind == EProperty::Rotation;
  const Reader keys = reader.Member("keys", text.keys);
  if (keys.Items().empty()) keys.FailExpecting("at least one key");
  for (size_t i = 0; i < keys.Items().size(); ++i) ReadKey(keys.Item(i), track);
  value = std::move(track);
}

Json Codec<Track>::Write(const Track& value) {
  Json::Items keys;
  for (size_t i = 0; i < value.times.size(); ++i)
    keys.emplace_back(Json::Items{value.times[i], Codec<Vec4>::Write(value.values[i])});
  return Codec<CurveText>::Write(
      {value.property.path, value.property.Spelling(), value.interpolation, std::move(keys)});
}

}  // namespace tresses
