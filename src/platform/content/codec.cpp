/*
 * Reads and writes the basic values of content as JSON: flags, numbers, text, vectors, rotations
 * and colours. The readers check the shape first and fail with what they expected. Larger types
 * build on these, as the vectors do on the float codec.
 */
#include "platform/content/codec.hpp"

#include <charconv>
#include <limits>

namespace tresses {
namespace {

template <class Vector>
void ReadVector(const Reader& reader, Vector& vector) {
  const auto* items = reader.Value().As<Json::Items>();
  // The length must match exactly; missing numbers are not filled in.
  if (!items || std::ssize(*items) != Vector::length())
    reader.FailExpecting(fmt::format("{} numbers", Vector::length()));
  Vector result;
  for (int i = 0; i < Vector::length(); ++i) result[i] = reader.Item(i).As<float>();
  // Assigned only once all parts are read, so a bad item does not leave the vector half changed.
  vector = result;
}

template <class Vector>
Json WriteVector(const Vector& vector) {
  Json::Items items;
  for (int i = 0; i < Vector::length(); ++i) items.emplace_back(vector[i]);
  return items;
}

// Clamps first, so the result stays within 0 to 255 and fits two hex digits. It rounds to the
// nearest: 0.5 gives 127.5, hence 128.
int ToByte(float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

void Codec<bool>::Read(const Reader& reader, bool& value) {
  if (!reader.Value().As<bool>()) reader.FailExpecting("true or false");
  value = *reader.Value().As<bool>();
}
Json Codec<bool>::Write(const bool& value) { return value; }

void Codec<int>::Read(const Reader& reader, int& value) {
  const auto* number = reader.Value().As<int64_t>();
  // Narrowing and comparing finds numbers out of range: 4294967296 narrows to 0, which differs, so
  // it is refused.
  if (!number || *number != static_cast<int>(*number)) reader.FailExpecting("a whole number of 32 bits");
  value = static_cast<int>(*number);
}
Json Codec<int>::Write(const int& value) { return value; }

void Codec<float>::Read(const Reader& reader, float& value) {
  const auto* whole = reader.Value().As<int64_t>();
  const auto* real = reader.Value().As<double>();
  // Takes 1 as well as 1.0. A real beyond the range of float is refused before the cast, which
  // could not represent it.
  if (!whole && !(real && std::abs(*real) <= std::numeric_limits<float>::max()))
    reader.FailExpecting("a number");
  value = whole ? static_cast<float>(*whole) : static_cast<float>(*real);
}
Json Codec<float>::Write(const float& value) { return value; }

void Codec<std::string>::Read(const Reader& reader, std::string& value) { value = reader.Text(); }
Json Codec<std::string>::Write(const std::string& value) { return value; }

void Codec<Vec2>::Read(const Reader& reader, Vec2& value) { ReadVector(reader, value); }
Json Codec<Vec2>::Write(const Vec2& value) { return WriteVector(value); }

void Codec<Vec3>::Read(const Reader& reader, Vec3& value) { ReadVector(reader, value); }
Json Codec<Vec3>::Write(const Vec3& value) { return WriteVector(value); }

void Codec<Vec4>::Read(const Reader& reader, Vec4& value) { ReadVector(reader, value); }
Json Codec<Vec4>::Write(const Vec4& value) { return WriteVector(value); }

void Codec<Quat>::Read(const Reader& reader, Quat& value) {
  // Four numbers are a quaternion as x, y, z, w, though Quat takes w first. Anything else is read
  // as three Euler angles, and Vec3 refuses other lengths.
  if (reader.Items().size() == 4) {
    const Vec4 parts = reader.As<Vec4>();
    value = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
  } else {
    value = FromEuler(reader.As<Vec3>());
  }
}
// Writes Euler angles even for a rotation that was read from four numbers.
Json Codec<Quat>::Write(const Quat& value) { return WriteVector(ToEuler(value)); }

void Codec<Color>::Read(const Reader& reader, Color& value) {
  const std::string& text = reader.Text();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  // The parse must reach the end of the text, so a character that is no hex digit is refused. At
  // most eight digits get here, which fit 32 bits.
  if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    reader.FailExpecting("a colour as #RRGGBB or #RRGGBBAA");
  }
  // Adds full alpha, so both forms have the same layout: #FF8000 becomes FF8000FF, with red in the
  // top byte.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}
Json Codec<Color>::Write(const Color& value) {
  const std::string opaque =
      fmt::format("#{:02X}{:02X}{:02X}", ToByte(value.r), ToByte(value.g), ToByte(value.b));
  // Alpha is left out when it rounds to 255, so 0.999 is written as opaque.
  return ToByte(value.a) == 255 ? opaque : fmt::format("{}{:02X}", opaque, ToByte(value.a));
}

void Codec<Json>::Read(const Reader& reader, Json& value) { value = reader.Value(); }
Json Codec<Json>::Write(const Json& value) { return value; }

}  // namespace tresses
