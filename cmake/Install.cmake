# Installing the game (`cmake --install`): the executable, its data folder, the menu entry, the
# icons, the AppStream metainfo, the manual page and the copyright and changelog, laid out by
# GNUInstallDirs. The game finds its data folder relative to its executable, so an installed
# tree runs wherever it is moved; a build tree keeps a data folder of its own beside the
# executable (share/torreta). With TORRETA_PACKAGE, cmake/DebianPackage.cmake makes a .deb.

include(GNUInstallDirs)

option(TORRETA_PACKAGE "Set up the Debian package (scripts/package.sh): the font is linked, not copied" OFF)
set(TORRETA_APP_ID "org.torreta.Torreta" CACHE STRING "AppStream id of the game")
set(TORRETA_SCREENSHOT_URL "" CACHE STRING
    "Web address where docs/screenshots is published; when set, the metainfo lists its pictures")

set(torreta_data_install ${CMAKE_INSTALL_DATADIR}/torreta)
file(RELATIVE_PATH torreta_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/torreta)
target_compile_definitions(torreta PRIVATE TORRETA_DATA_FROM_BIN="${torreta_data_from_bin}")

# The font the game draws its texts with (package fonts-dejavu-core).
set(torreta_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(torreta_font_licence /usr/share/doc/fonts-dejavu-core/copyright)

# The release the package and the metainfo carry: the top entry of data/debian/changelog, which
# must name this project's version.
file(STRINGS ${CMAKE_SOURCE_DIR}/data/debian/changelog torreta_changelog)
list(GET torreta_changelog 0 torreta_changelog_top)
if(NOT torreta_changelog_top MATCHES "^torreta \\(([^)]+)\\)")
  message(FATAL_ERROR "data/debian/changelog: the first line is not 'torreta (VERSION) ...'")
endif()
set(TORRETA_RELEASE_VERSION ${CMAKE_MATCH_1})
if(NOT TORRETA_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/debian/changelog starts at ${TORRETA_RELEASE_VERSION}, the project is at "
                      "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
endif()
foreach(line IN LISTS torreta_changelog)
  if(line MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(TORRETA_MAINTAINER ${CMAKE_MATCH_1})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_3} month)
    math(EXPR month "${month} + 1")
    string(LENGTH "${month}" digits)
    if(digits EQUAL 1)
      set(month "0${month}")
    endif()
    set(TORRETA_RELEASE_DATE "${CMAKE_MATCH_4}-${month}-${CMAKE_MATCH_2}")
    break()
  endif()
endforeach()
if(NOT TORRETA_MAINTAINER)
  message(FATAL_ERROR "data/debian/changelog: the top entry has no ' -- Name <address>  date' line")
endif()

# The build tree's data folder, beside the executable, linked to the system's font.
add_custom_command(TARGET torreta POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:torreta>/share/torreta/fonts
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${torreta_font} $<TARGET_FILE_DIR:torreta>/share/torreta/fonts/DejaVuSans-Bold.ttf
  VERBATIM)

install(TARGETS torreta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data folder: the font, as a relative link to the system's for the package (which then
# depends on fonts-dejavu-core), else as a copy with its licence, so the tree runs anywhere.
install(DIRECTORY DESTINATION ${torreta_data_install}/fonts)
if(TORRETA_PACKAGE)
  file(RELATIVE_PATH font_link ${CMAKE_INSTALL_FULL_DATADIR}/torreta/fonts ${torreta_font})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
  file(CREATE_LINK ${font_link} ${CMAKE_BINARY_DIR}/install/DejaVuSans-Bold.ttf SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/install/DejaVuSans-Bold.ttf DESTINATION ${torreta_data_install}/fonts)
elseif(EXISTS ${torreta_font})
  install(FILES ${torreta_font} DESTINATION ${torreta_data_install}/fonts)
  install(FILES ${torreta_font_licence} DESTINATION ${torreta_data_install}/fonts RENAME DejaVu-copyright)
else()
  message(WARNING "${torreta_font} is missing (package fonts-dejavu-core): an installed game draws its "
                  "texts with ImGui's small built-in font")
endif()

install(FILES data/torreta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/torreta.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The metainfo, with the screenshots of docs/screenshots when their web address is known
# (AppStream takes only web addresses for pictures).
set(torreta_screenshots
    "inicio|The main menu, a plane circling behind it|El menú principal, con un avión dando vueltas detrás"
    "juego-dia|Level 1 by day, turned toward the first plane|Nivel 1 de día, girado hacia el primer avión"
    "juego-cerca|A plane on its attack run|Un avión en su pasada de ataque"
    "jefe|The boss of level 10|El jefe del nivel 10"
    "juego-noche|A night sky|Un cielo de noche"
    "practicas|The practice range|El campo de prácticas")
set(TORRETA_METAINFO_SCREENSHOTS "")
foreach(entry IN LISTS torreta_screenshots)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 caption)
  list(GET parts 2 caption_es)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/docs/screenshots/${name}.png)
    message(FATAL_ERROR "cmake/Install.cmake names docs/screenshots/${name}.png, which is not there")
  endif()
  if(TORRETA_SCREENSHOT_URL)
    if(NOT TORRETA_METAINFO_SCREENSHOTS)
      set(kind " type=\"default\"")
    else()
      set(kind "")
    endif()
    string(APPEND TORRETA_METAINFO_SCREENSHOTS
           "    <screenshot${kind}>\n"
           "      <caption>${caption}</caption>\n"
           "      <caption xml:lang=\"es\">${caption_es}</caption>\n"
           "      <image type=\"source\" width=\"1280\" height=\"720\">${TORRETA_SCREENSHOT_URL}/${name}.png</image>\n"
           "    </screenshot>\n")
  endif()
endforeach()
if(TORRETA_METAINFO_SCREENSHOTS)
  set(TORRETA_METAINFO_SCREENSHOTS "  <screenshots>\n${TORRETA_METAINFO_SCREENSHOTS}  </screenshots>\n")
endif()
set(torreta_metainfo ${CMAKE_BINARY_DIR}/install/${TORRETA_APP_ID}.metainfo.xml)
configure_file(data/torreta.metainfo.xml.in ${torreta_metainfo} @ONLY)
install(FILES ${torreta_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# What is made at build time: the PNG icons (rsvg-convert), the manual page from the same
# option table as --help (help2man runs the built executable), the compressed changelog.
# Without the tools a build still works and installs the rest; the package needs them.
if(TORRETA_PACKAGE)
  set(tool_required REQUIRED)
endif()
find_program(TORRETA_RSVG_CONVERT rsvg-convert ${tool_required})
find_program(TORRETA_HELP2MAN help2man ${tool_required})
find_program(TORRETA_GZIP gzip REQUIRED)

set(install_made ${CMAKE_BINARY_DIR}/install)
set(made_files)
if(TORRETA_RSVG_CONVERT)
  foreach(size 48 64 128 256)
    set(png ${install_made}/icons/${size}x${size}/torreta.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${install_made}/icons/${size}x${size}
      COMMAND ${TORRETA_RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
              ${CMAKE_SOURCE_DIR}/data/torreta.svg
      DEPENDS data/torreta.svg VERBATIM)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    list(APPEND made_files ${png})
  endforeach()
else()
  message(STATUS "rsvg-convert not found (package librsvg2-bin): only the SVG icon is installed")
endif()

if(TORRETA_HELP2MAN)
  set(TORRETA_MAN_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/torreta)
  set(TORRETA_DATA_FROM_BIN ${torreta_data_from_bin})
  configure_file(data/torreta.h2m.in ${install_made}/torreta.h2m @ONLY)
  add_custom_command(OUTPUT ${install_made}/torreta.6.gz
    COMMAND ${TORRETA_HELP2MAN} --section=6 --no-info "--name=a 3D air-defence game"
            --include=${install_made}/torreta.h2m --output=${install_made}/torreta.6 $<TARGET_FILE:torreta>
    COMMAND ${TORRETA_GZIP} -9nf ${install_made}/torreta.6
    DEPENDS torreta ${install_made}/torreta.h2m VERBATIM)
  install(FILES ${install_made}/torreta.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  list(APPEND made_files ${install_made}/torreta.6.gz)
else()
  message(STATUS "help2man not found (package help2man): no manual page is installed")
endif()

add_custom_command(OUTPUT ${install_made}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/debian/changelog ${install_made}/changelog
  COMMAND ${TORRETA_GZIP} -9nf ${install_made}/changelog
  DEPENDS data/debian/changelog VERBATIM)
install(FILES ${install_made}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
list(APPEND made_files ${install_made}/changelog.gz)

add_custom_target(torreta_install_files ALL DEPENDS ${made_files})

if(TORRETA_PACKAGE)
  include(cmake/DebianPackage.cmake)
endif()
