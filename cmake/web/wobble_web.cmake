# The web build of the program (included by app/ when emscripten builds): index.html with index.js,
# index.wasm, index.data and interface.ttf in WOBBLE_WEB_OUTPUT_DIR. The browser's virtual file system
# holds the designer data and the generated art and sounds in /wobble, laid out as beside an installed
# program (engine/core/paths.cpp looks there in the web build). The sounds go in as Ogg Vorbis, a
# tenth of their WAV size. The font is a file of its own beside the page: the loading screen draws
# with it before index.data has arrived, and the page hands the same bytes to the game.
set(WOBBLE_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where index.html and its files go")
# vorbis-tools (scripts/bootstrap-web). 4 keeps the music clean at about 120 kbit/s.
find_program(WOBBLE_OGGENC oggenc REQUIRED)
set(WOBBLE_WEB_OGG_QUALITY 4 CACHE STRING "oggenc quality (-1..10) of the sounds in the page's data")

target_sources(wobble PRIVATE ${CMAKE_SOURCE_DIR}/app/web_main.cpp)
set_target_properties(wobble PROPERTIES
  OUTPUT_NAME index
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${WOBBLE_WEB_OUTPUT_DIR}")

set(web_sound_dir "${CMAKE_CURRENT_BINARY_DIR}/web_sound")
set(web_sounds)
set(web_sound_files)
file(GLOB sound_recipes CONFIGURE_DEPENDS "${WOBBLE_DATA_DIR}/sound/*.json")
foreach(recipe ${sound_recipes})
  get_filename_component(name "${recipe}" NAME_WE)
  set(wav "${WOBBLE_GENERATED_DIR}/sound/${name}.wav")
  set(ogg "${web_sound_dir}/${name}.ogg")
  add_custom_command(
    OUTPUT "${ogg}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${web_sound_dir}"
    COMMAND "${WOBBLE_OGGENC}" --quiet --quality=${WOBBLE_WEB_OGG_QUALITY} --output=${ogg} ${wav}
    DEPENDS "${wav}"
    COMMENT "Encoding sound ${name} as Ogg Vorbis"
    VERBATIM)
  list(APPEND web_sounds "${ogg}")
  # One by one, so a clip whose recipe has gone is not packed from an old build.
  list(APPEND web_sound_files "SHELL:--preload-file ${ogg}@/wobble/generated/sound/${name}.ogg")
endforeach()
add_custom_target(web_sounds DEPENDS ${web_sounds})
add_dependencies(web_sounds sounds)

set(web_font "${WOBBLE_WEB_OUTPUT_DIR}/interface.ttf")
add_custom_command(
  OUTPUT "${web_font}"
  COMMAND ${CMAKE_COMMAND} -E copy "${WOBBLE_UI_FONT}" "${web_font}"
  DEPENDS "${WOBBLE_UI_FONT}"
  VERBATIM)
add_custom_target(web_font DEPENDS "${web_font}")
add_dependencies(wobble art web_sounds web_font staged_data)

set(web_shell "${CMAKE_CURRENT_LIST_DIR}/shell.html")
set(web_library "${CMAKE_CURRENT_LIST_DIR}/page_library.js")
set(web_font_loader "${CMAKE_CURRENT_LIST_DIR}/interface_font.js")
target_link_options(wobble PRIVATE
  "SHELL:--shell-file ${web_shell}"
  "SHELL:--js-library ${web_library}"
  "SHELL:--pre-js ${web_font_loader}"
  # Debian's emscripten cannot minify the page (its html-minifier is not packaged).
  "-sMINIFY_HTML=0"
  "-sALLOW_MEMORY_GROWTH=1"
  "-sINITIAL_MEMORY=64MB"
  # The page calls the game's wobble_* functions (app/web_main.cpp) through ccall.
  "-sEXPORTED_RUNTIME_METHODS=ccall"
  # The designer data as app/ stages it beside the native program: what the game reads, no sources.
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/data@/wobble/data"
  "SHELL:--preload-file ${WOBBLE_GENERATED_DIR}/art@/wobble/generated/art"
  ${web_sound_files}
  # The rasters the atlases were packed from are build inputs only.
  "SHELL:--exclude-file ${WOBBLE_GENERATED_DIR}/art/raster")

# The packed files are read at link time: link again when any of them changes.
set_property(TARGET wobble APPEND PROPERTY LINK_DEPENDS ${web_shell} ${web_library} ${web_font_loader} "${CMAKE_BINARY_DIR}/data.stamp"
             "${WOBBLE_GENERATED_DIR}/art/index.json" ${web_sounds})
