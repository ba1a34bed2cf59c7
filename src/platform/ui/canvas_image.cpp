#include "platform/ui/canvas_image.hpp"

namespace tresses {

REGISTER_TYPE(CanvasImage);

}  // namespace tresses
