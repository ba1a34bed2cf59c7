#include "platform/content/json.hpp"

#include <limits>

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

Library ToLibrary(const Json& json) {
  if (const auto* value = json.As<bool>()) return *value;
  if (const auto* value = json.As<int64_t>()) return *value;
  if (const auto* value = json.As<double>()) return *value;
  if (const auto* value = json.As<std::string>()) return *value;
  Library result;
  if (const auto* items = json.As<Json::Items>()) {
    result = Library::array();
    for (const Json& item : *items) result.push_back(ToLibrary(item));
  } else if (const auto* members = json.As<Json::Members>()) {
    result = Library::object();
    for (const auto& [key, value] : *members) result[key] = ToLibrary(value);
  }
  return result;
}

}  // namespace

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
  return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, Library::error_handler_t::replace);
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
