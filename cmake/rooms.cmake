# add_room(NAME [USES target...] [EXCLUDE sub-folder])
#
# Makes the library pelko_NAME of the folder src/NAME. The room's headers are reached through a link of its
# own, not through src/, so that including a room that is not named under USES does not compile.
function(add_room name)
  cmake_parse_arguments(room "" "EXCLUDE" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  if(room_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${name}/${room_EXCLUDE}/")
  endif()

  set(door ${PROJECT_BINARY_DIR}/rooms/${name})
  file(MAKE_DIRECTORY ${door})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${door}/${name} SYMBOLIC)

  add_library(pelko_${name} STATIC ${sources})
  target_include_directories(pelko_${name} PUBLIC ${door})
  target_link_libraries(pelko_${name} PUBLIC ${room_USES})
endfunction()
