# The typeface goes into the program as a list of bytes, so that no host has to find a file for it.
find_file(TRESSES_FONT Quicksand-Bold.ttf
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand TTF
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(READ ${TRESSES_FONT} font_bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1," font_bytes "${font_bytes}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/font_file.inc CONTENT "${font_bytes}\n")
