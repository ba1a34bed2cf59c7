/*
 * Finds the object that a link's text names, starting from the object that holds the field, and
 * fails when there is none.
 */
#include "platform/scene/link.hpp"

namespace tresses {

SceneObject& ResolveLink(const Reader& reader) {
  auto* holder = static_cast<SceneObject*>(reader.Context().holder);
  if (!holder) reader.Fail("only a component can link to an object");
  if (reader.Text() == ".") return *holder;
  SceneObject* found = holder->FindNearest(reader.Text());
  if (!found) reader.Fail(fmt::format("there is no object \"{}\"", reader.Text()));
  return *found;
}

}  // namespace tresses
