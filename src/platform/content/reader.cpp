/*
 * Ties a JSON value to the reader it came from, so that an error can spell out the way to it. Item
 * and Member lengthen that chain, the typed getters check the kind of the value, and a wrong kind
 * ends in Fail, which throws a ContentError.
 */
#include "platform/content/reader.hpp"

#include <fmt/core.h>

namespace tresses {

const std::string& Reader::Text() const {
  if (!_value.As<std::string>()) FailExpecting("text");
  return *_value.As<std::string>();
}

const Json::Items& Reader::Items() const {
  if (!_value.As<Json::Items>()) FailExpecting("a list");
  return *_value.As<Json::Items>();
}

const Json::Members& Reader::Members() const {
  if (!_value.As<Json::Members>()) FailExpecting("an object");
  return *_value.As<Json::Members>();
}

Reader Reader::Item(size_t index) const {
  // The empty key makes Field print the index instead. An index past the end throws from `at`,
  // without going through Fail.
  Reader item = Member({}, Items().at(index));
  item._index = index;
  return item;
}

Reader Reader::Member(std::string_view key, const Json& value) const {
  Reader member(value, _context);
  member._parent = this;
  member._key = key;
  return member;
}

// Walks up to the outermost reader first: member `parts`, item 2, member `mesh` gives
// "parts[2].mesh" when the context's field is empty.
std::string Reader::Field() const {
  if (!_parent) return std::string(_context.field);
  const std::string outer = _parent->Field();
  if (_key.empty()) return fmt::format("{}[{}]", outer, _index);
  return fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", _key);
}

void Reader::Fail(std::string_view reason) const { throw ContentError(_context.file, Field(), reason); }

void Reader::FailExpecting(std::string_view what) const {
  constexpr size_t kLongestQuote = 40;
  const std::string found = _value.Dump();
  Fail(fmt::format("expected {}, found {:.{}}{}", what, found, kLongestQuote,
                   found.size() > kLongestQuote ? "..." : ""));
}

}  // namespace tresses
