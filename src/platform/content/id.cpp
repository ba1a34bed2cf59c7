/*
 * Gathers offered and used ids during an audit and compares them only in `Faults`, so a use may
 * come before its offer. Uses from code are listed apart, since they are registered before any
 * audit, and join through `IncludeUsesFromCode`.
 */
#include "platform/content/id.hpp"

#include "platform/content/content.hpp"

namespace tresses {

void IdLedger::Offer(const std::type_info& kind, std::string_view id) {
  if (Content::Get().IsAuditing()) Get()._offers.emplace(NameOf(kind), id);
}

void IdLedger::Use(const std::type_info& kind, std::string_view id, const Checker& check,
                   std::string_view field, std::string_view reason) {
  if (Content::Get().IsAuditing())
    Get()._uses.push_back({&kind, std::string(id), check, std::string(field), std::string(reason)});
}

void IdLedger::UseFromCode(const std::type_info& kind, std::string_view id) {
  UsesFromCode().push_back({&kind, std::string(id), Checker("the game's code", ""), "", ""});
}

std::vector<IdLedger::Usage>& IdLedger::UsesFromCode() {
  // Built on first call, as static initialisers in different source files run in no set order.
  static std::vector<Usage> uses;
  return uses;
}

void IdLedger::IncludeUsesFromCode() {
  if (!Content::Get().IsAuditing()) return;
  Get()._uses.insert(Get()._uses.end(), UsesFromCode().begin(), UsesFromCode().end());
}

std::vector<std::string> IdLedger::Faults() const {
  std::set<std::string> faults;
  for (const Usage& use : _uses) {
    const std::string kind = NameOf(*use.kind);
    try {
      // `That` throws for an id without an offer; the catch keeps its text, and the set merges
      // equal lines.
      use.check.That(_offers.count({kind, use.id}) > 0, use.field,
                     use.reason.empty() ? fmt::format("there is no {} \"{}\"", kind, use.id) : use.reason);
    } catch (const ContentError& fault) {
      faults.insert(fault.what());
    }
  }
  return {faults.begin(), faults.end()};
}

}  // namespace tresses
