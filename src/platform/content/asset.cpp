/*
 * Fills an asset's slot on first use and refuses to do so once it was released.
 */
#include "platform/content/asset.hpp"

#include "platform/content/content_error.hpp"
#include "platform/core/fail.hpp"
#include "platform/core/scoped.hpp"

namespace tresses {

void AssetSlot::Release() {
  _loader = nullptr;
  _value.reset();
}

Object& AssetSlot::Load() {
  if (!_loader) Fail("{} is used after its content was closed", _path);
  // Reached when the loader asks for the very slot it is filling, which would otherwise recurse
  // without end.
  if (_loading) throw ContentError(_path, "", "it contains itself");
  const Scoped loading(_loading, true);
  _value = BlameFile(_path, [this] { return _loader(_path); });
  return *_value;
}

void FailOnEmptyAsset() { Fail("used an asset that was never set"); }

}  // namespace tresses
