# OpenAL in the web build: emscripten's own, on Web Audio. It comes with the compiler (headers in its
# system include folder, the code linked by -lopenal), so there is nothing to search for. Emscripten's
# module of the same name sets only the variables; the game links the OpenAL::OpenAL target.
set(OPENAL_FOUND TRUE)
set(OpenAL_FOUND TRUE)
set(OPENAL_INCLUDE_DIR "${EMSCRIPTEN_SYSROOT}/include")
set(OPENAL_LIBRARY openal)
if(NOT TARGET OpenAL::OpenAL)
  add_library(OpenAL::OpenAL INTERFACE IMPORTED)
  set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES openal)
endif()
