/*
 * Holds the project's own JSON writer against nlohmann's: both parse or take the same input, and
 * their texts must agree to the byte. The samples sit where writers tend to differ, such as the
 * form of numbers, escapes, empty containers and broken UTF-8. The last test checks that a string
 * can be written into again without allocating.
 */
#include "platform/content/json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/allocation_counter.hpp"

namespace tresses {
namespace {

using Library = nlohmann::ordered_json;

// The library takes -1 for compact text and would break lines at 0, whereas 0 is compact for Json.
// Bytes that are not UTF-8 are replaced, as the library would otherwise throw.
std::string LibraryDump(const Library& value, int indent) {
  return value.dump(indent > 0 ? indent : -1, ' ', false, Library::error_handler_t::replace);
}

// Saves and content written before keep reading the same, and tools that compare texts see no change: the
// writer's text is the parser library's, byte for byte.
TEST(JsonTest, WritesTheTextThatTheParserLibraryWrites) {
  // "b" stands before "a" to show that keys keep their order. The numbers include both ends of
  // 64-bit integers and the places where the form changes: 123456789012345.0 is written out, while
  // 1e15 becomes 1e+15.
  const std::vector<std::string> documents{
      R"({"b": 1, "a": [true, false, null], "empty": {}, "none": [], "deep": {"x": [{"y": []}, {}]}})",
      R"([0, -7, 9223372036854775807, -9223372036854775808])",
      R"([0.1, 1.0, -0.0, 0.0, 100000.0, 123456789012345.0, 1234567890123456.0, 1e20, 1e-5, 0.001, 0.0001])",
      R"([1.5e300, -2.5e-300, 3.14159, 0.30000000000000004, 5e-324, 1.7976931348623157e308, 12.5, 1e15])",
      R"(["", "plain", "q\"uote", "back\\slash", "\b\f\n\r\t", "\u0001\u001f\u007f", "é 漢 😀", "\/"])",
  };
  for (const std::string& document : documents) {
    for (const int indent : {0, 1, 2}) {
      EXPECT_EQ(Json::Parse(document).Dump(indent), LibraryDump(Library::parse(document), indent))
          << document << " at indent " << indent;
    }
  }
}

TEST(JsonTest, ReplacesBytesThatAreNotUtf8AsTheParserLibraryDoes) {
  // Stray, cut short, overlong, surrogate and too large sequences. How many replacements each
  // gives matters, and so does that an ordinary character after a broken start, like the "(" here,
  // survives.
  const std::vector<std::string> texts{
      "\xff",         "a\x80z",       "\xc3",
      "\xc3(",        "\xe2\x82",     "\xe2\x82z",
      "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80",
      "\xf0\x9f\x98", "\xc0\xaf",     "ok\xf5x\xc3\xa9",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(Json(text).Dump(), LibraryDump(Library(text), 0)) << testing::PrintToString(text);
  }
}

TEST(JsonTest, WritingAgainIntoTheSameStringAllocatesNothing) {
  const Json save =
      Json::Parse(R"({"gold": 120, "name": "a salon of a long name indeed", "upgrades": [1, 2, 3],
                                    "volume": 0.75, "salons": {"1": {"unlocked": true}}})");
  std::string text;
  JsonWriter(text, 1).Write(save);
  const std::string first = text;
  const size_t before = AllocationCount();
  // Clearing keeps the string's capacity, so the second text fits where the first one was.
  text.clear();
  JsonWriter(text, 1).Write(save);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(text, first);
}

}  // namespace
}  // namespace tresses
