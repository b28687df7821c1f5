# SDL2_ttf as built by scripts/build-web, under the name the game links.
include("${CMAKE_CURRENT_LIST_DIR}/../../static_alias.cmake")
wobble_static_alias(SDL2_ttf)
