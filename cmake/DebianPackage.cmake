# The Debian package, made by CPack from the install rules of cmake/Install.cmake
# (scripts/package.sh configures, builds and runs it): build-package/torreta_<version>_<arch>.deb.
# dpkg-shlibdeps works out the libraries' packages; the font comes from fonts-dejavu-core.

# Debian keeps games in /usr/games (scripts/package.sh sets both).
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR NOT CMAKE_INSTALL_BINDIR STREQUAL "games")
  message(FATAL_ERROR "TORRETA_PACKAGE needs -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torreta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${TORRETA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TORRETA_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D air-defence game: shoot down waves of planes from a turret")
# CPack puts the summary on the first line itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Torreta is a single-player 3D air-defence game. The player mans a twin
cannon inside a glazed cabin, aims it with an on-screen joystick and shoots
down waves of planes before their bullets crack the glass. Every tenth level
brings a boss; bombers drop bombs that home in on the cabin; supply
parachutes bring back lives, rounds or clean glass. A practice range offers
twenty harmless target planes.

It plays with a mouse, a keyboard, a gamepad, a touchscreen or by tilting a
device with an accelerometer, in Spanish or English.")
# Directories as Debian wants them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
