#include "platform/content/json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/fail.hpp"

namespace tresses {
namespace {

using Library = nlohmann::ordered_json;

/// All that walks a value does so recursively, so outside input must not choose the depth.
constexpr size_t kDeepestNesting = 128;

/// Builds a value from the parser's callbacks.
class Builder final : public Library::json_sax_t {
 public:
  Json result;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    const bool fits = value <= uint64_t{std::numeric_limits<int64_t>::max()};
    return fits ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Members{}); }
  bool start_array(size_t) override { return Open(Json::Items{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    if (_open.back().Find(name)) Fail("the key \"{}\" stands twice", name);
    _open.back().As<Json::Members>()->emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
    const std::string_view text = error.what();
    Fail("{}", text.substr(text.find("] ") + 2));  // without the library's own error number
  }

 private:
  bool Open(Json container) {
    if (_open.size() == kDeepestNesting) Fail("values nest more than {} deep", kDeepestNesting);
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    Json finished = std::move(_open.back());
    _open.pop_back();
    return Put(std::move(finished));
  }

  bool Put(Json value) {
    if (_open.empty()) {
      result = std::move(value);
    } else if (auto* items = _open.back().As<Json::Items>()) {
      items->push_back(std::move(value));
    } else {
      _open.back().As<Json::Members>()->back().second = std::move(value);
    }
    return true;
  }

  std::vector<Json> _open;
};

/// U+FFFD, for bytes that are not UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The shortest decimal digits that read back as `value`, which is finite and above 0, and the power of ten
/// of the first: 0.25 is "25" and -1. fmt gives the shortest form on every platform, where the browser's
/// standard library has no `to_chars` for doubles; it writes "0.25", "1000" or "1.5e+20", which is taken
/// apart here without allocating.
std::pair<std::string_view, int> ShortestDigits(double value, std::array<char, 32>& room) {
  std::array<char, 32> written{};
  const auto end = fmt::format_to_n(written.data(), written.size(), "{}", value).out;
  const std::string_view text(written.data(), static_cast<size_t>(end - written.data()));
  const size_t mark = std::min(text.find('e'), text.size());
  int exponent = 0;
  if (mark < text.size())
    std::from_chars(text.data() + mark + (text[mark + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
  const std::string_view mantissa = text.substr(0, mark);
  exponent += static_cast<int>(std::min(mantissa.find('.'), mantissa.size())) - 1;
  size_t count = 0;
  for (const char c : mantissa) {
    if (c == '.') continue;
    if (count == 0 && c == '0') {
      --exponent;  // a leading zero of "0.0025"
      continue;
    }
    room[count++] = c;
  }
  while (count > 1 && room[count - 1] == '0') --count;  // the zeros of "1000"
  return {{room.data(), count}, exponent};
}

}  // namespace

void JsonWriter::Write(const Json& value) {
  if (const auto* flag = value.As<bool>()) {
    _text += *flag ? "true" : "false";
  } else if (const auto* number = value.As<int64_t>()) {
    std::array<char, 24> digits{};
    _text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), *number).ptr);
  } else if (const auto* real = value.As<double>()) {
    WriteNumber(*real);
  } else if (const auto* text = value.As<std::string>()) {
    WriteString(*text);
  } else if (const auto* items = value.As<Json::Items>()) {
    Open('[', items->empty());
    for (size_t i = 0; i < items->size(); ++i) {
      Item(i == 0);
      Write((*items)[i]);
    }
    Close(']', items->empty());
  } else if (const auto* members = value.As<Json::Members>()) {
    WriteObject(*members);
  } else {
    _text += "null";
  }
}

void JsonWriter::Open(char bracket, bool empty) {
  _text += bracket;
  if (!empty) ++_depth;
}

void JsonWriter::Item(bool first) {
  if (!first) _text += ',';
  LineBreak();
}

void JsonWriter::Close(char bracket, bool empty) {
  if (!empty) {
    --_depth;
    LineBreak();
  }
  _text += bracket;
}

void JsonWriter::LineBreak() {
  if (_indent <= 0) return;
  _text += '\n';
  _text.append(static_cast<size_t>(_depth) * static_cast<size_t>(_indent), ' ');
}

void JsonWriter::WriteString(std::string_view text) {
  _text += '"';
  size_t start = 0;                       // of the character being read
  int needed = 0;                         // continuation bytes still to come
  unsigned char low = 0x80, high = 0xBF;  // the next one's range
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (needed > 0) {
      if (byte < low || byte > high) {
        // The character is cut short; the byte may begin the next.
        _text += kReplacement;
        needed = 0;
        --i;
        continue;
      }
      low = 0x80;
      high = 0xBF;
      if (--needed == 0) _text.append(text.substr(start, i + 1 - start));
      continue;
    }
    start = i;
    if (byte >= 0xC2 && byte <= 0xDF) {
      needed = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      needed = 2;
      if (byte == 0xE0) low = 0xA0;   // no overlong forms
      if (byte == 0xED) high = 0x9F;  // no surrogates
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      needed = 3;
      if (byte == 0xF0) low = 0x90;
      if (byte == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else if (byte >= 0x80) {
      _text += kReplacement;
    } else if (byte == '"' || byte == '\\') {
      _text += '\\';
      _text += static_cast<char>(byte);
    } else if (byte >= 0x20) {
      _text += static_cast<char>(byte);
    } else {
      static constexpr std::string_view kShort = "\b\t\n\f\r";
      static constexpr std::string_view kLetters = "btnfr";
      const size_t shortForm = kShort.find(static_cast<char>(byte));
      if (shortForm != std::string_view::npos) {
        _text += '\\';
        _text += kLetters[shortForm];
      } else {
        static constexpr std::string_view kHex = "0123456789abcdef";
        _text += "\\u00";
        _text += kHex[byte >> 4];
        _text += kHex[byte & 0xF];
      }
    }
  }
  if (needed > 0) _text += kReplacement;
  _text += '"';
}

/// As the digits, with ".0" for a whole number, so that it reads back as a real one; in exponent form when
/// its point would stand more than 15 places left of the first digit or 4 right of it.
void JsonWriter::WriteNumber(double value) {
  if (!std::isfinite(value)) {
    _text += "null";
    return;
  }
  if (std::signbit(value)) _text += '-';
  if (value == 0) {
    _text += "0.0";
    return;
  }
  std::array<char, 32> room{};
  const auto [digits, exponent] = ShortestDigits(std::abs(value), room);
  const int count = static_cast<int>(digits.size());
  const int point = exponent + 1;  // digits before it
  constexpr int kMostWholeDigits = 15, kMostLeadingZeros = 4;
  if (count <= point && point <= kMostWholeDigits) {
    _text += digits;
    _text.append(static_cast<size_t>(point - count), '0');
    _text += ".0";
  } else if (0 < point && point <= kMostWholeDigits) {
    _text += digits.substr(0, point);
    _text += '.';
    _text += digits.substr(point);
  } else if (-kMostLeadingZeros < point && point <= 0) {
    _text += "0.";
    _text.append(static_cast<size_t>(-point), '0');
    _text += digits;
  } else {
    _text += digits[0];
    if (count > 1) {
      _text += '.';
      _text += digits.substr(1);
    }
    _text += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) _text += '0';
    std::array<char, 8> written{};
    _text.append(written.data(),
                 std::to_chars(written.data(), written.data() + written.size(), magnitude).ptr);
  }
}

Json::Json(float value) {
  if (std::isfinite(value)) _value = Library::parse(fmt::format("{}", value)).get<double>();
}

Json Json::Parse(std::string_view text) {
  // The parser takes a zero byte for the end of the text, which would pass a half-written file as whole.
  if (text.find('\0') != std::string_view::npos) Fail("the text holds a zero byte");
  Builder builder;
  Library::sax_parse(text.begin(), text.end(), &builder);
  return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
  std::string text;
  JsonWriter(text, indent).Write(*this);
  return text;
}

const Json* Json::Find(std::string_view key) const {
  if (const auto* members = As<Members>()) {
    for (const auto& [name, value] : *members) {
      if (name == key) return &value;
    }
  }
  return nullptr;
}

Json& Json::operator[](std::string_view key) {
  if (const Json* found = Find(key)) return const_cast<Json&>(*found);
  if (!As<Members>()) _value = Members{};
  return As<Members>()->emplace_back(std::string(key), Json()).second;
}

void Json::Merge(const Json& changes) {
  if (!As<Members>() || !changes.As<Members>()) {
    *this = changes;
    return;
  }
  for (const auto& [key, value] : *changes.As<Members>()) (*this)[key].Merge(value);
}

}  // namespace tresses
