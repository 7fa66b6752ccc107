# Install rules and the Debian package. The layout is the one an installed copy looks for
# its data in: the programs in bin/, the pictures and sounds in share/skirmark/ (installed
# with the rules that make them), and the desktop entry, AppStream metainfo and man pages
# where the desktop and man expect them.
include(GNUInstallDirs)

set(SKIRMARK_APP_ID org.skirmark.Skirmark)
set(SKIRMARK_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS skirmark skirmark-bot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The asset folders and the icon in its hicolor sizes are installed by assets/CMakeLists.txt.

install(FILES ${SKIRMARK_PACKAGING_DIR}/${SKIRMARK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SKIRMARK_PACKAGING_DIR}/${SKIRMARK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Man pages, compressed as Debian ships them (-n: no name or time stamp in the archive).
find_program(SKIRMARK_GZIP gzip REQUIRED)
foreach(page skirmark.6 skirmark-bot.6)
    set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(
        OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${SKIRMARK_GZIP} -9n -c ${SKIRMARK_PACKAGING_DIR}/${page} > ${compressed}
        DEPENDS ${SKIRMARK_PACKAGING_DIR}/${page}
        VERBATIM)
    list(APPEND SKIRMARK_MAN_PAGES ${compressed})
endforeach()
add_custom_target(skirmark_man_pages ALL DEPENDS ${SKIRMARK_MAN_PAGES})
install(FILES ${SKIRMARK_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skirmark)
set(CPACK_PACKAGE_VENDOR "Skirmark")
set(CPACK_PACKAGE_CONTACT "Skirmark developers <skirmark@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based fantasy tactics for two players")
set(CPACK_PACKAGE_DESCRIPTION
    "Two players field up to four knights, assassins, clerics and sorceresses each on an\n"
    "eight by eight board and take turns to move, fight, shoot and cast spells. One copy\n"
    "hosts and the other joins over the network. The package also holds skirmark-bot,\n"
    "a copy without a window played by the computer.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://skirmark.org/")
# dpkg-shlibdeps finds the Qt libraries; the platform, image and sound plugins that Qt loads
# at run time ship in those same packages (libqt6gui6, libqt6svg6, libqt6multimedia6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Qt's font library already pulls in a font. A sound server is optional: without one the game
# paces itself in silence.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pulseaudio | pipewire-pulse")
# The status bar's prompt is set in the condensed bold face; without it the longest prompts
# step down to a smaller size.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")
include(CPack)
