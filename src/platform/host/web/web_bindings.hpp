#pragma once

namespace tresses {

/// Lets the page's scripts use a `WebHost`. To be called from the program's `EMSCRIPTEN_BINDINGS`.
void BindWebHost();

}  // namespace tresses
