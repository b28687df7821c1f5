# SDL2_image as built by scripts/build-web, under the name the game links. stb_image inside it decodes
# JPEG and PNG, so it needs neither libjpeg nor libpng.
include("${CMAKE_CURRENT_LIST_DIR}/../../static_alias.cmake")
wobble_static_alias(SDL2_image JPEG::JPEG PNG::PNG)
