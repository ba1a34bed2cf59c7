#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/codec.hpp"
#include "platform/core/ambient.hpp"

// Ids by which content and code name things that other content defines. Their `Kind` is the type of the thing
// named. Play takes them on trust; the content audit reports each one that nothing offers.
namespace tresses {

/// The offers and uses that one content audit has met.
class IdLedger : public Ambient<IdLedger> {
 public:
  IdLedger() = default;

  /// These do nothing unless the content is being audited.
  static void Offer(const std::type_info& kind, std::string_view id);
  /// An empty `reason` says that there is no such id.
  static void Use(const std::type_info& kind, std::string_view id, const Checker& check,
                  std::string_view field = {}, std::string_view reason = {});
  /// Says that this content is the game's, and so must have what the code asks for.
  static void IncludeUsesFromCode();

  /// Call it from a static initialiser.
  static void UseFromCode(const std::type_info& kind, std::string_view id);

  /// One line for each use of an id that was never offered.
  std::vector<std::string> Faults() const;

 private:
  struct Usage {
    const std::type_info* kind;
    std::string id;
    Checker check;
    std::string field;
    std::string reason;
  };

  static std::vector<Usage>& UsesFromCode();

  std::set<std::pair<std::string, std::string>> _offers;  ///< the kind's name and the id
  std::vector<Usage> _uses;
};

/// Declares that there is a `Kind` of that id. It belongs in the `Check` of whatever defines it.
template <class Kind>
void OfferId(std::string_view id) {
  IdLedger::Offer(typeid(Kind), id);
}

/// A field that names a `Kind`, such as `Id<CameraStateConfig>`. Empty text names nothing and is not checked.
template <class Kind>
struct Id : std::string {
  using std::string::string;
  Id(std::string text) : std::string(std::move(text)) {}
};

template <class Kind>
struct Codec<Id<Kind>> {
  static void Read(const Reader& reader, Id<Kind>& id) {
    id = reader.Text();
    if (!id.empty()) IdLedger::Use(typeid(Kind), id, reader.MakeChecker());
  }
  static Json Write(const Id<Kind>& id) { return static_cast<const std::string&>(id); }
};

/// An id that the code asks for by name. It stands at namespace scope:
/// `const auto kMenuCamera = RequiredId<CameraStateConfig>("MainMenu");`
template <class Kind>
std::string RequiredId(std::string id) {
  IdLedger::UseFromCode(typeid(Kind), id);
  return id;
}

}  // namespace tresses
