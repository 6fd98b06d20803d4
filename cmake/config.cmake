# Fills the build settings into config/app.json, and hands the result to the C++ code (config/app.h, through
# the target pelko_config) and to the page's build (APP_CONFIG_FILE).

set(PELKO_UPDATE_KIND page CACHE STRING "How this build updates itself: page, deb, appimage or exe")
set(PELKO_UPDATE_HOST "" CACHE STRING "The update host, in place of the one in config/app.json")
set(PELKO_PRODUCT_HOST "" CACHE STRING "The product site, in place of the one in config/app.json")
set(PELKO_HOME_HOST "" CACHE STRING "The home domain, in place of the one in config/app.json")

foreach(host update product home)
  string(TOUPPER "PELKO_${host}_HOST" setting)
  if(${setting})
    string(TOLOWER "${${setting}}" name)
    string(JSON APP_JSON SET "${APP_JSON}" hosts ${host} "\"${name}\"")
  endif()
  string(JSON HOST_${host} GET "${APP_JSON}" hosts ${host})
endforeach()
string(REPLACE "{updateHost}" "${HOST_update}" APP_JSON "${APP_JSON}")

foreach(key productName identifier policy)
  string(JSON APP_${key} GET "${APP_JSON}" ${key})
endforeach()
foreach(key url title width height minWidth minHeight)
  string(JSON WINDOW_${key} GET "${APP_JSON}" window ${key})
endforeach()

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(APP_CONFIG_FILE ${GENERATED_DIR}/app.json)
file(CONFIGURE OUTPUT ${APP_CONFIG_FILE} CONTENT "@APP_JSON@" @ONLY)
configure_file(config/app.h.in ${GENERATED_DIR}/config/app.h @ONLY)

add_library(pelko_config INTERFACE)
target_include_directories(pelko_config INTERFACE ${GENERATED_DIR})
