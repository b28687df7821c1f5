# Cross builds for web browsers with Debian's emscripten (scripts/build-web). The libraries compiled
# from Debian's sources live in WOBBLE_WEB_DEPS_PREFIX; they are found there, never as emscripten's
# own download-based ports or stand-in configs.
if(NOT WOBBLE_WEB_DEPS_PREFIX)
  get_filename_component(WOBBLE_WEB_DEPS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../build-web/deps/prefix" ABSOLUTE)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WOBBLE_WEB_DEPS_PREFIX)

# node 20 runs emscripten 3.1.6 output only without its own fetch().
find_program(WOBBLE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${WOBBLE_NODE};--no-experimental-fetch" CACHE STRING "Runs built programs")

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

list(PREPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/modules")
list(PREPEND CMAKE_FIND_ROOT_PATH "${WOBBLE_WEB_DEPS_PREFIX}")
set(CMAKE_PREFIX_PATH "/" CACHE STRING "Searched under each find root")

# pkg-config sees only the web libraries, and lists what static linking needs (vorbisfile needs vorbis and ogg).
set(ENV{PKG_CONFIG_LIBDIR} "${WOBBLE_WEB_DEPS_PREFIX}/lib/pkgconfig")
set(PKG_CONFIG_ARGN "--static" CACHE STRING "Arguments for pkg-config")

set(SDL2_DIR "${WOBBLE_WEB_DEPS_PREFIX}/lib/cmake/SDL2" CACHE PATH "")
set(SDL2_image_DIR "${CMAKE_CURRENT_LIST_DIR}/packages/SDL2_image" CACHE PATH "")
set(SDL2_ttf_DIR "${CMAKE_CURRENT_LIST_DIR}/packages/SDL2_ttf" CACHE PATH "")
set(box2d_DIR "${WOBBLE_WEB_DEPS_PREFIX}/lib/cmake/box2d" CACHE PATH "")
set(nlohmann_json_DIR "${WOBBLE_WEB_DEPS_PREFIX}/share/cmake/nlohmann_json" CACHE PATH "")
set(GTest_DIR "${WOBBLE_WEB_DEPS_PREFIX}/lib/cmake/GTest" CACHE PATH "")

# The game reports load errors with exceptions; emscripten only catches them when asked. include/ fills
# in headers emscripten's libraries lack; its <coroutine> leads to the coroutine library's older home,
# which clang 14 (the compiler emscripten 3.1.6 is built for) accepts with a warning about its future.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -isystem ${CMAKE_CURRENT_LIST_DIR}/include -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
