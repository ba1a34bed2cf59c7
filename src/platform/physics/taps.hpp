#pragma once

namespace tresses {

class Taps {
 public:
  /// Hands this frame's press, unless the interface took it, to the object of the nearest collider under it.
  static void Deliver();
};

}  // namespace tresses
