# What `cmake --install` puts in place, and the Debian package that CPack makes of it.

include(GNUInstallDirs)

foreach(key company email description)
  string(JSON APP_${key} GET "${APP_JSON}" ${key})
endforeach()
set(PACKAGE_MAINTAINER "${APP_company} <${APP_email}>")

install(TARGETS pelko)

# A desktop finds a window's entry and icon by the window's class, which is the identifier.
configure_file(config/app.desktop.in ${GENERATED_DIR}/${APP_identifier}.desktop @ONLY)
install(FILES ${GENERATED_DIR}/${APP_identifier}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

function(install_icon file size)
  cmake_path(GET file EXTENSION extension)
  install(FILES icons/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
          RENAME ${APP_identifier}${extension})
endfunction()
install_icon(32x32.png 32x32)
install_icon(128x128.png 128x128)
install_icon(128x128@2x.png 256x256)
install_icon(icon.png 512x512)
install_icon(logo.svg scalable)

configure_file(docs/copyright.in ${GENERATED_DIR}/copyright @ONLY)
install(FILES ${GENERATED_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The npm packages that are not only tools of the build are compiled into the page, so each needs a paragraph.
file(READ docs/copyright.in copyright)
file(READ package-lock.json lock)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS package-lock.json)
string(JSON count LENGTH "${lock}" packages)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON folder MEMBER "${lock}" packages ${index})
  if(folder STREQUAL "")
    continue()
  endif()
  string(JSON dev_only ERROR_VARIABLE not_a_tool GET "${lock}" packages ${folder} dev)
  string(FIND "${copyright}" "${folder}/*" paragraph)
  if(not_a_tool AND paragraph EQUAL -1)
    message(FATAL_ERROR "docs/copyright.in does not say under which licence the page holds ${folder}")
  endif()
endforeach()

# Fills in the template docs/NAME.in, and installs it compressed as far as gzip goes, without a time stamp.
function(install_compressed name destination)
  set(file ${GENERATED_DIR}/${name})
  configure_file(docs/${name}.in ${file} @ONLY)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND gzip -9 --no-name --keep --force ${file}
    DEPENDS ${file}
    VERBATIM)
  add_custom_target(document_${name} ALL DEPENDS ${file}.gz)
  install(FILES ${file}.gz DESTINATION ${destination})
endfunction()
install_compressed(pelko.1 ${CMAKE_INSTALL_MANDIR}/man1)
install_compressed(changelog ${CMAKE_INSTALL_DOCDIR})

file(STRINGS docs/changelog.in newest_entry LIMIT_COUNT 1)
string(REGEX MATCH "^([^ ]+) \\(([^)]*)\\)" newest_entry "${newest_entry}")
if(NOT (CMAKE_MATCH_1 STREQUAL PROJECT_NAME AND CMAKE_MATCH_2 STREQUAL PROJECT_VERSION))
  message(FATAL_ERROR "docs/changelog.in does not begin with an entry for ${PROJECT_NAME} ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${APP_description}")
set(CPACK_PACKAGE_DESCRIPTION "${APP_productName} shows what you changed in your working copies, their history, and
the everyday operations from getting the newest work to a merge. It does no
version control of its own: it runs each system's command-line client, and
keeps passwords in the desktop's key store.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://${HOST_product}/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION vcs)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The libraries are read from the program; named here is what it runs to update itself (curl, then
# "pkexec apt-get install") and to open links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "apt, ca-certificates, curl, pkexec, xdg-utils")
# It works with any of the clients, which reach ssh:// servers through ssh, and needs a credential store only to
# save logins. The toolbar's glyphs are empty boxes without the fonts.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS git subversion mercurial cvs brz fossil openssh-client
       "gnome-keyring | keepassxc" fonts-dejavu-core fonts-symbola fonts-noto-color-emoji)
# Where gh is installed, its token is a login for its hosts.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS gh)

include(CPack)
