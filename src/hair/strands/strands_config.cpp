/*
 * Indexes the listed strands by id, so that a strand can be looked up by name while the game runs.
 * Initialize has to run before GetStrand, which otherwise finds nothing and fails.
 */
#include "hair/strands/strands_config.hpp"

#include "hair/strands/strand_view.hpp"

namespace tresses {

REGISTER_TYPE(StrandConfig);
REGISTER_TYPE(StrandsConfig);

void StrandsConfig::Initialize() {
  _strandsById.clear();
  for (const Asset<StrandConfig>& strand : strands) {
    if (!_strandsById.emplace(strand->id, strand).second)
      Fail("the strand \"{}\" is listed twice", strand->id);
  }
}

const Asset<StrandConfig>& StrandsConfig::GetStrand(std::string_view strandId) const {
  const auto found = _strandsById.find(strandId);
  // The returned reference points into the index, so it holds until Initialize clears that.
  if (found == _strandsById.end()) Fail("there is no strand \"{}\"", strandId);
  return found->second;
}

void StrandsConfig::Check(const Checker& check) const {
  check.Unique(strands, "strands", [](const Asset<StrandConfig>& strand) { return strand->id; });
  for (const Asset<StrandConfig>& strand : strands) OfferId<StrandConfig>(strand->id);
}

}  // namespace tresses
