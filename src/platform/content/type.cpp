/*
 * Moves data between JSON objects and instances through a type's table of fields. Read goes
 * through the JSON members first and then looks for required fields that were left out; Write goes
 * through the table, so its output follows the order of the fields.
 */
#include "platform/content/type.hpp"

#include <algorithm>

namespace tresses {
namespace {

template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.name == name; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const Type::Field* Type::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const Type::Operation* Type::FindOperation(std::string_view operationName) const {
  return FindNamed(operations, operationName);
}

// A failure part way leaves the fields already read changed.
void Type::Read(void* instance, const Reader& reader) const {
  const bool lenient = reader.Context().lenient;
  for (const auto& [key, value] : reader.Members()) {
    // A skipped null leaves the field as it was, yet counts as given below, since Find still
    // returns the member.
    if (key == "$type" || (lenient && value.IsNull())) continue;
    const Reader member = reader.Member(key, value);
    if (const Field* field = FindField(key)) {
      field->read(instance, member);
    } else if (!lenient) {
      member.Fail(fmt::format("{} has no such field", name));
    }
  }
  for (const Field& field : fields) {
    if (field.required && !reader.Value().Find(field.name))
      reader.Member(field.name, Json()).Fail("must be given");
  }
}

Json Type::Write(const void* instance) const {
  Json::Members members;
  for (const Field& field : fields) members.emplace_back(field.name, field.write(instance));
  return members;
}

}  // namespace tresses
