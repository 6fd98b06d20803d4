# What is compiled into the program beside its code. embed.js writes it out as C++.

# scripts/setup puts a newer Node.js there when the system's is too old.
find_program(NODE node HINTS ${PROJECT_SOURCE_DIR}/.tools/node_modules/.bin REQUIRED)
set(EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed.js)

# Adds the definitions for shell/embedded.h to the target.
function(embed_shell_data target)
  set(source ${GENERATED_DIR}/embedded.cpp)
  set(inputs ${APP_CONFIG_FILE} ${PROJECT_SOURCE_DIR}/config/facilities.txt
             ${PROJECT_SOURCE_DIR}/icons/128x128.png ${PROJECT_SOURCE_DIR}/src/shell/bridge.js)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${NODE} ${EMBED_SCRIPT} shell ${source} ${inputs}
    DEPENDS ${EMBED_SCRIPT} ${PROJECT_SOURCE_DIR}/cmake/grants.js ${inputs}
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()

# Builds ui/ into the folder, for the targets that depend on its index.html.
function(build_page folder)
  set(top ${PROJECT_SOURCE_DIR})
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${top}/ui/src/* ${top}/icons/*)
  list(FILTER inputs EXCLUDE REGEX "\\.test\\.tsx?$")
  add_custom_command(
    OUTPUT ${folder}/index.html
    COMMAND ${CMAKE_COMMAND} -E env PELKO_CONFIG=${APP_CONFIG_FILE} ${NODE} node_modules/vite/bin/vite.js
            build ui --outDir ${folder} --emptyOutDir --logLevel warn
    WORKING_DIRECTORY ${top}
    DEPENDS ${inputs} ${APP_CONFIG_FILE} ${top}/ui/index.html ${top}/ui/vite.config.ts ${top}/tsconfig.json
            ${top}/package-lock.json
    COMMENT "Building the page"
    VERBATIM)
endfunction()

# Makes a library in which `shell::embedded_page` answers the files of the folder.
function(embed_page target folder)
  set(source ${GENERATED_DIR}/${target}.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${NODE} ${EMBED_SCRIPT} page ${source} ${folder}
    DEPENDS ${EMBED_SCRIPT} ${folder}/index.html
    VERBATIM)
  add_library(${target} STATIC ${source})
  target_link_libraries(${target} PRIVATE pelko_shell)
endfunction()
