#pragma once

#include <emscripten/val.h>

namespace tresses {

using JsValue = emscripten::val;

/// What the page does for the host: see web/page/game.js. None of it may throw, since a JavaScript exception
/// would pass through C++ uncaught.
inline JsValue Page() { return JsValue::module_property("page"); }

}  // namespace tresses
