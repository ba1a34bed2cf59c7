// Compiles tinygltf. The browser has no packaged build of it to link.
#include <fstream>

#include <nlohmann/json.hpp>

#define TINYGLTF_IMPLEMENTATION
#include "platform/render/model/gltf_library.hpp"
