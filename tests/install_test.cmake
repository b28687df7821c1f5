# Installs the build into a fresh prefix, moves the installed copy and runs it headless; then runs the
# build tree's own program from a copy of the tree elsewhere. Both must find their data, art, sounds
# and font beside themselves, with no override in the environment and no source or build folder known.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -P install_test.cmake
foreach(var BUILD_DIR WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "install test: -D${var}=... is required")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

function(require_success what result output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "install test: ${what} failed (${result}):\n${output}")
  endif()
endfunction()

# Runs a headless game of a few frames on a level; it must end cleanly.
function(play program)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=WOBBLE_DATA_DIR --unset=WOBBLE_GENERATED_DIR --unset=WOBBLE_FONT
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
            "${program}" --headless --scene level001 --frames 30 --data-dir "${WORK_DIR}/user"
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  require_success("${program}" "${result}" "${output}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/installed"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
require_success("cmake --install" "${result}" "${output}")
set(share "${WORK_DIR}/installed/share")
foreach(file bin/wobble share/wobble/data/layers.json share/wobble/data/scenes/level001.json
             share/wobble/generated/art/index.json share/wobble/generated/sound/coin.wav
             share/wobble/generated/fonts/interface.ttf share/applications/wobble.desktop
             share/icons/hicolor/scalable/apps/wobble.svg share/icons/hicolor/256x256/apps/wobble.png
             share/man/man6/wobble.6)
  if(NOT EXISTS "${WORK_DIR}/installed/${file}")
    message(FATAL_ERROR "install test: ${file} was not installed")
  endif()
endforeach()
file(GLOB_RECURSE build_inputs "${share}/wobble/*.svg" "${share}/wobble/generated/art/raster/*")
if(build_inputs)
  message(FATAL_ERROR "install test: build inputs were installed: ${build_inputs}")
endif()

file(RENAME "${WORK_DIR}/installed" "${WORK_DIR}/moved")
play("${WORK_DIR}/moved/bin/wobble")

# A build tree elsewhere: the program (linked, not copied: it is large) with the files it reads.
set(tree "${WORK_DIR}/tree")
file(MAKE_DIRECTORY "${tree}/app" "${tree}/generated")
file(CREATE_LINK "${BUILD_DIR}/app/wobble" "${tree}/app/wobble" COPY_ON_ERROR)
file(COPY "${BUILD_DIR}/data" DESTINATION "${tree}")
file(COPY "${BUILD_DIR}/generated/art" "${BUILD_DIR}/generated/sound" "${BUILD_DIR}/generated/fonts"
     DESTINATION "${tree}/generated")
play("${tree}/app/wobble")

file(REMOVE_RECURSE "${WORK_DIR}")
