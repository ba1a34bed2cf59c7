#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/template.hpp"

namespace tresses {

/// The first template whose root view has that `id`, or else the first of all.
template <class View>
const Template<View>& ChooseById(const std::vector<Template<View>>& templates, std::string_view id) {
  if (templates.empty()) Fail("there is no {} to choose for \"{}\"", NameOf(typeid(View)), id);
  for (const Template<View>& candidate : templates) {
    if (candidate->id == id) return candidate;
  }
  return templates.front();
}

}  // namespace tresses
