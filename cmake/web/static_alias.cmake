# wobble_static_alias(<package> [<built-in target>...]): a static-only SDL2 satellite library defines just
# <package>::<package>-static; the game links <package>::<package> on every platform, so that name is
# made to point at the static one. Built-in targets name dependencies the library already carries
# inside (its config asks for them anyway); empty stand-ins keep it from searching.
macro(wobble_static_alias package)
  foreach(built_in ${ARGN})
    if(NOT TARGET ${built_in})
      add_library(${built_in} INTERFACE IMPORTED)
    endif()
  endforeach()
  include("${WOBBLE_WEB_DEPS_PREFIX}/lib/cmake/${package}/${package}Config.cmake")
  if(NOT TARGET ${package}::${package})
    add_library(${package}::${package} INTERFACE IMPORTED)
    set_target_properties(${package}::${package} PROPERTIES INTERFACE_LINK_LIBRARIES ${package}::${package}-static)
  endif()
endmacro()
