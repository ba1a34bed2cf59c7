/*
 * Evaluates curves and converts their keys from and to rows of numbers. Reading insists on
 * strictly rising times, on which the search and the division in `Evaluate` rely.
 */
#include "platform/content/curve.hpp"

namespace tresses {

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::find_if(_keys.begin(), _keys.end(), [&](const Key& key) { return key.time > time; });
  if (next == _keys.begin()) return next->value;
  const Key& from = next[-1];
  if (next == _keys.end()) return from.value;

  // Cubic Hermite.
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = next->value - from.value;
  // Keys (0, 0) and (2, 4) with slopes of 2 give, at time 1, t = 0.5: the first term is 2, the
  // slopes cancel, and the result is 2.
  return from.value + rise * t * t * (3 - 2 * t) +
         span * t * (1 - t) * (from.slopeOut * (1 - t) - next->slopeIn * t);
}

void Codec<Curve>::Read(const Reader& reader, Curve& value) {
  const auto rows = reader.As<std::vector<std::vector<float>>>();
  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<float>& row = rows[i];
    if (row.size() < 2 || row.size() > 4)
      reader.Item(i).FailExpecting("a time, a value and at most two slopes");
    if (i > 0 && row[0] <= keys.back().time) reader.Item(i).Fail("the times must rise");
    const float straight = i > 0 ? (row[1] - keys.back().value) / (row[0] - keys.back().time) : 0;
    // A row without slopes learns its outgoing one only from the next row.
    if (i > 0 && rows[i - 1].size() == 2) keys.back().slopeOut = straight;
    // With three numbers, `row.back()` is `row[2]`, so one slope serves both sides.
    keys.push_back({row[0], row[1], row.size() > 2 ? row[2] : straight, row.size() > 2 ? row.back() : 0});
  }
  value = Curve(std::move(keys));
}

Json Codec<Curve>::Write(const Curve& value) {
  Json::Items rows;
  for (const Curve::Key& key : value.Keys())
    rows.emplace_back(Json::Items{key.time, key.value, key.slopeIn, key.slopeOut});
  return rows;
}

}  // namespace tresses
