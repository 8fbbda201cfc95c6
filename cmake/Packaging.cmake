# What "cmake --install" puts where, and the two .debs that CPack makes of it (scripts/package):
# "routewise", everything but the wizard's media plug-ins (the install's default component, set
# in the top-level CMakeLists.txt), and "routewise-wizard-media", those plug-ins and what they
# link.
# Included last, so that every program target already exists.
include(GNUInstallDirs)

set(ROUTEWISE_MEDIA_PACKAGE routewise-wizard-media)

set(ROUTEWISE_KIT_DIR "${CMAKE_INSTALL_FULL_DATADIR}/routewise/demo")
set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(generated "${PROJECT_BINARY_DIR}/packaging")

# The programs, and each one's desktop entry and icon where it has a window of its own.
# linkwell joins once its target exists.
set(ROUTEWISE_INSTALLED_PROGRAMS "")
foreach(program routewise discstart routewise-cli rv650sim linkwell)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        list(APPEND ROUTEWISE_INSTALLED_PROGRAMS ${program})
    endif()
endforeach()

# The wizard's plug-ins (wizard/plugins), where the programs look for them beside their folder,
# in a package of their own: the programs show plain pages without them.
get_property(plugins GLOBAL PROPERTY ROUTEWISE_PLUGINS)
install(TARGETS ${plugins} LIBRARY DESTINATION ${ROUTEWISE_PLUGIN_INSTALL_DIR}
    COMPONENT wizard_media)
# The other plug-ins (the router socket) are part of the programs' own package.
get_property(core_plugins GLOBAL PROPERTY ROUTEWISE_CORE_PLUGINS)
install(TARGETS ${core_plugins} LIBRARY DESTINATION ${ROUTEWISE_PLUGIN_INSTALL_DIR})

set(desktop_entries Wizard Utility Discstart)
set(ROUTEWISE_LINKWELL_LAUNCHABLE "")
set(ROUTEWISE_LINKWELL_BINARY "")
if(TARGET linkwell)
    list(APPEND desktop_entries Linkwell)
    set(ROUTEWISE_LINKWELL_LAUNCHABLE
        "  <launchable type=\"desktop-id\">org.routewise.Linkwell.desktop</launchable>")
    set(ROUTEWISE_LINKWELL_BINARY "    <binary>linkwell</binary>")
endif()

foreach(entry ${desktop_entries})
    set(id org.routewise.${entry})
    configure_file("${packaging}/desktop/${id}.desktop.in" "${generated}/${id}.desktop" @ONLY)
    install(FILES "${generated}/${id}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${packaging}/icons/${id}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 16 24 32 48 64 128 256)
        install(FILES "${packaging}/icons/png/${size}/${id}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endforeach()

configure_file("${packaging}/org.routewise.Routewise.metainfo.xml.in"
    "${generated}/org.routewise.Routewise.metainfo.xml" @ONLY)
install(FILES "${generated}/org.routewise.Routewise.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES "${packaging}/completion/routewise-cli"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The demo kit, without the sources of its pictures and videos; its "routewise" starts the installed program.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/kit/demo/" DESTINATION ${CMAKE_INSTALL_DATADIR}/routewise/demo
    USE_SOURCE_PERMISSIONS
    PATTERN artwork EXCLUDE
    PATTERN make-clips.sh EXCLUDE
    PATTERN routewise EXCLUDE)
configure_file("${packaging}/kit/routewise.in" "${generated}/kit/routewise" @ONLY)
install(PROGRAMS "${generated}/kit/routewise" DESTINATION ${CMAKE_INSTALL_DATADIR}/routewise/demo)

# The release date, for everything that would otherwise carry the build's: SOURCE_DATE_EPOCH
# when the builder sets it, else the date of the newest entry of Debian's changelog.
set(ROUTEWISE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(ROUTEWISE_SOURCE_DATE_EPOCH STREQUAL "")
    file(STRINGS "${packaging}/debian/changelog" trailer REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- [^>]*>  " "" release_date "${trailer}")
    execute_process(COMMAND date -u -d "${release_date}" +%s
        OUTPUT_VARIABLE ROUTEWISE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${packaging}/debian/changelog")
# CPack dates the packages' files and members with it too; scripts/package hands it over.
file(WRITE "${generated}/source-date-epoch" "${ROUTEWISE_SOURCE_DATE_EPOCH}\n")

# Manual pages from their scdoc sources, compressed as Debian wants them, dated the release.
find_program(SCDOC scdoc)
find_program(GZIP gzip)
set(manpages "")
if(SCDOC AND GZIP)
    foreach(program ${ROUTEWISE_INSTALLED_PROGRAMS})
        set(source "${packaging}/man/${program}.1.scd")
        if(NOT EXISTS "${source}")
            message(WARNING "No manual page source for ${program}: ${source}")
            continue()
        endif()
        configure_file("${source}" "${generated}/man/${program}.1.scd" @ONLY)
        set(page "${generated}/man/${program}.1.gz")
        add_custom_command(OUTPUT "${page}"
            COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=${ROUTEWISE_SOURCE_DATE_EPOCH}
                sh -c "'${SCDOC}' < '${generated}/man/${program}.1.scd' | '${GZIP}' -9n > '${page}'"
            DEPENDS "${source}" "${generated}/man/${program}.1.scd"
            COMMENT "Manual page ${program}(1)"
            VERBATIM)
        list(APPEND manpages "${page}")
    endforeach()
    add_custom_target(manpages ALL DEPENDS ${manpages})
    install(FILES ${manpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "scdoc not found: no manual pages (scripts/install-deps installs it)")
endif()

# Debian's copyright and changelog, in each package's own documentation folder.
set(doc_files "${packaging}/debian/copyright")
if(GZIP)
    configure_file("${packaging}/debian/changelog" "${generated}/changelog" @ONLY)
    add_custom_command(OUTPUT "${generated}/changelog.gz"
        COMMAND sh -c "'${GZIP}' -9n < '${generated}/changelog' > '${generated}/changelog.gz'"
        DEPENDS "${generated}/changelog"
        VERBATIM)
    add_custom_target(changelog ALL DEPENDS "${generated}/changelog.gz")
    list(APPEND doc_files "${generated}/changelog.gz")
endif()
install(FILES ${doc_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/routewise)
install(FILES "${packaging}/debian/routewise.lintian-overrides"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME routewise)
install(FILES ${doc_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ROUTEWISE_MEDIA_PACKAGE}
    COMPONENT wizard_media)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME routewise)
set(CPACK_PACKAGE_VENDOR "The Routewise team")
set(CPACK_PACKAGE_CONTACT "The Routewise team <team@routewise.example.org>")
# Each package's description starts with its own summary line; a summary set here would head both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEBIAN_ROUTEWISE_DESCRIPTION
    "home broadband router set-up wizard and utility panel
The software a broadband operator hands out with its home ADSL router: a
set-up wizard, a utility panel with diagnostics, a disc launcher, a
command-line front end for help-desk scripts and a router simulator. All texts
and pictures come from the operator's kit; a demo kit whose router is the
simulator is included.")
set(CPACK_DEBIAN_WIZARD_MEDIA_DESCRIPTION
    "video and web pages of the Routewise set-up wizard
The wizard's plug-ins for the pages that play the kit's videos (Qt Multimedia)
and show its line-check page (Qt WebEngine, when the build had it). Without
them the wizard shows those pages' plain forms.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
set(CPACK_STRIP_FILES ON)
# routewise_<version>_<arch>.deb and ${ROUTEWISE_MEDIA_PACKAGE}_<version>_<arch>.deb.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_ROUTEWISE_PACKAGE_NAME routewise)
set(CPACK_DEBIAN_WIZARD_MEDIA_PACKAGE_NAME ${ROUTEWISE_MEDIA_PACKAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Each package depends on the libraries its own files link: the programs link neither Qt
# Multimedia nor Qt WebEngine, the plug-ins do.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The plug-ins are loaded by the programs of the same version: routewise (= <version>).
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_WIZARD_MEDIA_DEPENDS routewise)
# What the programs load themselves when first needed, which dpkg-shlibdeps cannot see: the
# library or Qt plug-in (below Qt's plug-in folder) and the package that ships it. The mail
# loads libcurl at the first send, the Wi-Fi pages the QR encoder at the first code, the
# message pictures come through Qt's SVG image plug-in. tests/package checks that every
# library the sources load is here and that these packages ship them.
set(ROUTEWISE_RUNTIME_LIBRARIES
    "libcurl.so.4=libcurl4"
    "libqrencode.so.4=libqrencode4"
    "imageformats/libqsvg.so=libqt6svg6"
    "platforms/libqxcb.so=libqt6gui6")
# The same for the wizard's plug-ins: Qt Multimedia's GStreamer back end, and the GStreamer
# plugins that decode the kit's videos (Theora, Vorbis and Ogg in base, VP8 and WebM in good).
set(ROUTEWISE_MEDIA_RUNTIME_LIBRARIES
    "multimedia/libgstreamermediaplugin.so=libqt6multimedia6"
    "gstreamer-1.0/libgsttheora.so=gstreamer1.0-plugins-base"
    "gstreamer-1.0/libgstvpx.so=gstreamer1.0-plugins-good")
# Programs started for the user, and the desktop's Wayland plug-in: each has a way without it
# (a plain message, a raw or datagram ICMP socket, X11), so they are recommended.
set(ROUTEWISE_HELPER_PROGRAMS "xdg-open=xdg-utils" "pkexec=pkexec" "ping=iputils-ping")
set(ROUTEWISE_RECOMMENDED_PLUGINS "platforms/libqwayland-generic.so=qt6-wayland")

function(routewise_packages_of out)
    set(packages "")
    foreach(pair ${ARGN})
        string(REGEX REPLACE "^[^=]*=" "" package "${pair}")
        list(APPEND packages ${package})
    endforeach()
    list(REMOVE_DUPLICATES packages)
    list(JOIN packages ", " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()
routewise_packages_of(runtime_depends ${ROUTEWISE_RUNTIME_LIBRARIES})
routewise_packages_of(media_depends ${ROUTEWISE_MEDIA_RUNTIME_LIBRARIES})
routewise_packages_of(helper_recommends ${ROUTEWISE_HELPER_PROGRAMS}
    ${ROUTEWISE_RECOMMENDED_PLUGINS})

# The demo kit's installer is a Python script; Qt's own package only recommends the plugins
# that put a window on the screen.
set(CPACK_DEBIAN_ROUTEWISE_PACKAGE_DEPENDS "python3, qt6-qpa-plugins, ${runtime_depends}")
set(CPACK_DEBIAN_WIZARD_MEDIA_PACKAGE_DEPENDS "${media_depends}")
# The programs run without the wizard's plug-ins, which show plain pages in their place.
set(CPACK_DEBIAN_ROUTEWISE_PACKAGE_RECOMMENDS "${ROUTEWISE_MEDIA_PACKAGE}, ${helper_recommends}")
set(CPACK_DEBIAN_ROUTEWISE_PACKAGE_SUGGESTS "gnome-keyring")
include(CPack)
