# Install rules and the Debian package. The layout is the one an installed copy looks for
# its data in: the programs in games/, the pictures and sounds in share/skirmark/ (installed
# with the rules that make them; games/../share/skirmark), and the desktop entry, AppStream
# metainfo, man pages, copyright and changelog where the desktop, man and dpkg expect them.
include(GNUInstallDirs)

set(SKIRMARK_APP_ID org.skirmark.Skirmark)
set(SKIRMARK_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# Debian keeps games in /usr/games (on every user's PATH, not on root's).
install(TARGETS skirmark skirmark-bot RUNTIME DESTINATION games)
# The programs are hardened as Debian builds them (cmake/Hardening.cmake).

# The asset folders and the icon in its hicolor sizes are installed by assets/CMakeLists.txt.

install(FILES ${SKIRMARK_PACKAGING_DIR}/${SKIRMARK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SKIRMARK_PACKAGING_DIR}/${SKIRMARK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Man pages and the changelog, compressed as Debian ships them (-n: no name or time stamp
# in the archive).
find_program(SKIRMARK_GZIP gzip REQUIRED)
set(SKIRMARK_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/packaging)
foreach(source skirmark.6 skirmark-bot.6 changelog)
    set(compressed ${SKIRMARK_COMPRESSED_DIR}/${source}.gz)
    add_custom_command(
        OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SKIRMARK_COMPRESSED_DIR}
        COMMAND ${SKIRMARK_GZIP} -9n -c ${SKIRMARK_PACKAGING_DIR}/${source} > ${compressed}
        DEPENDS ${SKIRMARK_PACKAGING_DIR}/${source}
        VERBATIM)
    list(APPEND SKIRMARK_COMPRESSED ${compressed})
endforeach()
add_custom_target(skirmark_compressed_docs ALL DEPENDS ${SKIRMARK_COMPRESSED})
install(FILES ${SKIRMARK_COMPRESSED_DIR}/skirmark.6.gz ${SKIRMARK_COMPRESSED_DIR}/skirmark-bot.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The machine-readable copyright file names the licences of the code and of the art.
install(FILES ${SKIRMARK_COMPRESSED_DIR}/changelog.gz ${SKIRMARK_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/skirmark)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skirmark)
set(CPACK_PACKAGE_VENDOR "Skirmark")
set(CPACK_PACKAGE_CONTACT "Skirmark Developers <developers@skirmark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based fantasy tactics for two players")
set(CPACK_PACKAGE_DESCRIPTION
    "Two players field up to four knights, assassins, clerics and sorceresses\n"
    "each on an eight by eight board and take turns to move, fight, shoot and\n"
    "cast spells. One copy hosts and the other joins over the network, or one\n"
    "player plays against the computer. The package also holds skirmark-bot, a\n"
    "copy without a window played by the computer.")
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
