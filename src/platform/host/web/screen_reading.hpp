#pragma once

#include "platform/host/web/page.hpp"

namespace tresses {

// A canvas is only pixels to whatever drives the browser; these say what is on it, and change nothing. Each
// entry has an object's `path` and the `types` of its components.

/// What there is to tap, with `x` and `y` in pixels from the lower left.
JsValue OfferedControls();
/// With their `text`.
JsValue ActiveLabels();

}  // namespace tresses
