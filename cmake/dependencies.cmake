# The browser build takes the header-only libraries from the system's include folder as they are.
add_library(tresses_libraries INTERFACE)
if(NOT EMSCRIPTEN)
  find_package(Boost 1.81 REQUIRED)
  find_package(CLI11 REQUIRED)
  find_package(fmt REQUIRED)
  find_package(glm REQUIRED)
  find_package(nlohmann_json REQUIRED)
  find_library(GLES_LIBRARY GLESv2 REQUIRED)
  target_link_libraries(tresses_libraries INTERFACE Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json
    ${GLES_LIBRARY})
endif()
