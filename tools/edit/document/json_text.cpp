/*
 * Puts a changed value back into existing JSON text while unchanged parts keep their layout to the
 * letter. Rewrite walks the old text and the new value together: equal values are copied, entries
 * with a predecessor are rewritten in place, and new ones are laid out by Format. It pairs the
 * pieces from SplitEntries with parsed entries by index, so parsing has to keep the order of the
 * text.
 */
#include "edit/document/json_text.hpp"

#include <algorithm>

#include "platform/core/text.hpp"

namespace tresses {
namespace {

constexpr size_t kLineLength = 110;
constexpr std::string_view kBlanks = " \t\r\n";

/// One member or item as it is written.
struct Entry {
  std::string_view lead;   ///< the blanks before it
  std::string_view label;  ///< `"key": `, or nothing for an item
  std::string_view value;
};

/// Where the first `wanted` stands outside all strings and brackets, or the end.
size_t FindOutermost(std::string_view text, char wanted) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    // Skips the escaped character, so that \" does not end the string.
    if (c == '\\') ++i;
    if (quoted) continue;
    // Tested before the depth changes: in `[1, 2], 3` the comma inside the list is passed over and
    // the one at index 6 is found.
    if (c == wanted && depth == 0) return i;
    depth += (c == '{' || c == '[') - (c == '}' || c == ']');
  }
  return text.size();
}

std::vector<Entry> SplitEntries(std::string_view inside) {
  std::vector<Entry> entries;
  while (inside.find_first_not_of(kBlanks) != std::string_view::npos) {
    const std::string_view piece = inside.substr(0, FindOutermost(inside, ','));
    // In a list, any colon is inside an item's quotes or brackets, so none is found and the label
    // stays empty.
    const size_t start = piece.find_first_not_of(kBlanks), colon = FindOutermost(piece, ':');
    const size_t value = colon < piece.size() ? piece.find_first_not_of(kBlanks, colon + 1) : start;
    // ` "a": 1 ` becomes the lead ` `, the label `"a": ` and the value `1`. Blanks after the value
    // are dropped; Rewrite restores those before the closing bracket.
    entries.push_back(
        {piece.substr(0, start), piece.substr(start, value - start), Trim(piece.substr(value))});
    // The last piece has no comma after it to skip.
    inside.remove_prefix(std::min(piece.size() + 1, inside.size()));
  }
  return entries;
}

/// The members of an object with their labels, or the items of a list without.
std::vector<std::pair<std::string, const Json*>> Contents(const Json& value) {
  // Stays empty for plain values as well as for {} and [], which callers rely on to tell what has
  // nothing inside. The pointers lead into `value`, which has to outlive the result.
  std::vector<std::pair<std::string, const Json*>> contents;
  if (const auto* members = value.As<Json::Members>()) {
    for (const auto& [key, member] : *members) contents.emplace_back(Json(key).Dump() + ": ", &member);
  } else if (const auto* items = value.As<Json::Items>()) {
    for (const Json& item : *items) contents.emplace_back("", &item);
  }
  return contents;
}

/// On one line where that fits. `margin` is a line break and the blanks that the value's line begins with.
std::string Format(const Json& value, const std::string& margin) {
  const auto contents = Contents(value);
  if (contents.empty()) {
    const std::string text = value.Dump();
    // Writes 2.0 as 2. Text cannot be cut by this, as a dumped string ends in a quote.
    return text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
  }
  std::string line, lines;
  const std::string deeper = margin + "  ";
  for (const auto& [label, inner] : contents) {
    std::string text = label;
    text.append(Format(*inner, deeper));
    line.append(line.empty() ? "" : ", ").append(text);
    lines.append(lines.empty() ? "" : ",").append(margin).append("  ").append(text);
  }
  // The label in front and the brackets are not counted. With a margin of 5, a line break and four
  // blanks, contents of up to 104 characters stay on one line. An inner value that was broken up
  // is long enough to break this one too.
  const std::string inside = margin.size() + line.size() < kLineLength ? line : lines + margin;
  return value.As<Json::Items>() ? "[" + inside + "]" : "{" + inside + "}";
}

/// Which of `old`'s entries the entry `index` of `now` follows on from; past the end when it is new.
size_t FindPredecessor(const Json& old, const Json& now, size_t index) {
  if (const auto* members = old.As<Json::Members>()) {
    const std::string& key = (*now.As<Json::Members>())[index].first;
    return std::ranges::find(*members, key, &Json::Members::value_type::first) - members->begin();
  }
  const Json::Items &before = *old.As<Json::Items>(), &after = *now.As<Json::Items>();
  // With the count unchanged, items are matched by place, so a renamed one keeps its layout.
  if (before.size() == after.size()) return index;
  const auto identity = [](const Json& item) {
    return (item.Find("name") ? *item.Find("name") : item).Dump();
  };
  // After a removal, items are matched by name, or by their whole text without one: when [A, B, C]
  // becomes [A, C], C at index 1 finds its old index 2.
  return std::ranges::find(before, identity(after[index]), identity) - before.begin();
}

std::string Rewrite(std::string_view text, const Json& now, const std::string& margin) {
  const Json old = Json::Parse(text);
  if (IsSame(old, now)) return std::string(text);
  const auto contents = Contents(now);
  // There are no entries to reuse when either side has nothing inside, or when a list became an
  // object or the reverse.
  if (contents.empty() || Contents(old).empty() || !old.As<Json::Items>() != !now.As<Json::Items>())
    return Format(now, margin);

  const std::string_view inside = text.substr(1, text.size() - 2);
  const std::vector<Entry> entries = SplitEntries(inside);
  // New entries are spaced like the last old one. In `[1]` that has no lead, so a blank is used
  // and adding 2 gives `[1, 2]`.
  const std::string_view usualLead = entries.back().lead.empty() ? " " : entries.back().lead;
  std::string result(1, text.front());
  for (size_t i = 0; i < contents.size(); ++i) {
    const size_t was = FindPredecessor(old, now, i);
    const bool kept = was < entries.size();
    // The first place keeps its own lead whatever moves there, so `[1, 2]` without the 1 becomes
    // `[2]` and not `[ 2]`. An entry that was first and moves down takes the usual lead.
    const std::string lead(i == 0 ? entries[0].lead : kept && was > 0 ? entries[was].lead : usualLead);
    // Nested values are indented from the last line break in the lead; an entry without one shares
    // the line of its parent, and so its margin.
    const std::string inner = lead.find('\n') == std::string::npos ? margin : lead.substr(lead.rfind('\n'));
    result += (i == 0 ? "" : ",") + lead;
    result += kept ? std::string(entries[was].label) + Rewrite(entries[was].value, *contents[i].second, inner)
                   : contents[i].first + Format(*contents[i].second, inner);
  }
  return result.append(inside.substr(inside.find_last_not_of(kBlanks) + 1)) + text.back();
}

}  // namespace

bool IsSame(const Json& a, const Json& b) {
  if (const auto left = Contents(a); !left.empty()) {
    // Order counts, so moving a member is a change even when all values stay equal.
    return std::ranges::equal(left, Contents(b), [](const auto& x, const auto& y) {
      return x.first == y.first && IsSame(*x.second, *y.second);
    });
  }
  // 2 and 2.0 are one number.
  const auto* whole = a.As<int64_t>() ? a.As<int64_t>() : b.As<int64_t>();
  const auto* real = a.As<double>() ? a.As<double>() : b.As<double>();
  // Both are set only when one side is whole and the other real. All else is compared as text, so
  // 2 and "2" differ.
  return whole && real ? static_cast<double>(*whole) == *real : a.Dump() == b.Dump();
}

std::string RewriteJson(std::string_view text, const Json& value) {
  // Blanks around the value, such as a final line break, are kept. The text has to hold a value.
  const size_t start = text.find_first_not_of(kBlanks), end = text.find_last_not_of(kBlanks) + 1;
  std::string result(text);
  return result.replace(start, end - start, Rewrite(text.substr(start, end - start), value, "\n"));
}

}  // namespace tresses
