# The web build of the program (included by app/ when emscripten builds): index.html with index.js,
# index.wasm and index.data in WOBBLE_WEB_OUTPUT_DIR. The browser's virtual file system holds the
# designer data and the generated art, sounds and font in /wobble, laid out as beside an installed
# program (engine/core/paths.cpp looks there in the web build).
set(WOBBLE_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where index.html and its files go")

target_sources(wobble PRIVATE ${CMAKE_SOURCE_DIR}/app/web_main.cpp)
set_target_properties(wobble PROPERTIES
  OUTPUT_NAME index
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${WOBBLE_WEB_OUTPUT_DIR}")

set(web_shell "${CMAKE_CURRENT_LIST_DIR}/shell.html")
target_link_options(wobble PRIVATE
  "SHELL:--shell-file ${web_shell}"
  # Debian's emscripten cannot minify the page (its html-minifier is not packaged).
  "-sMINIFY_HTML=0"
  "-sALLOW_MEMORY_GROWTH=1"
  "-sINITIAL_MEMORY=64MB"
  # The page calls the game's wobble_* functions (app/web_main.cpp) through ccall.
  "-sEXPORTED_RUNTIME_METHODS=ccall"
  "SHELL:--preload-file ${WOBBLE_DATA_DIR}@/wobble/data"
  "SHELL:--preload-file ${WOBBLE_GENERATED_DIR}/art@/wobble/generated/art"
  "SHELL:--preload-file ${WOBBLE_GENERATED_DIR}/sound@/wobble/generated/sound"
  "SHELL:--preload-file ${WOBBLE_GENERATED_DIR}/fonts@/wobble/generated/fonts"
  # Build inputs only: the vector art and the rasters the atlases were packed from.
  "SHELL:--exclude-file *.svg"
  "SHELL:--exclude-file ${WOBBLE_GENERATED_DIR}/art/raster")

# The packed files are read at link time: link again when any of them changes.
file(GLOB_RECURSE web_data_files CONFIGURE_DEPENDS "${WOBBLE_DATA_DIR}/*")
set(web_generated_files "${WOBBLE_GENERATED_DIR}/art/index.json" "${WOBBLE_GENERATED_DIR}/fonts/interface.ttf")
foreach(recipe ${web_data_files})
  if(recipe MATCHES "/sound/([^/]+)\\.json$")
    list(APPEND web_generated_files "${WOBBLE_GENERATED_DIR}/sound/${CMAKE_MATCH_1}.wav")
  endif()
endforeach()
set_property(TARGET wobble APPEND PROPERTY LINK_DEPENDS ${web_shell} ${web_data_files} ${web_generated_files})
