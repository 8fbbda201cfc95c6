# Every find_package of the project, in one place.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Network Widgets Gui DBus Xml Svg Test PrintSupport)
set_package_properties(Qt6 PROPERTIES TYPE REQUIRED PURPOSE "Windows, sockets, D-Bus, printing and tests")

find_package(CURL REQUIRED)
set_package_properties(CURL PROPERTIES TYPE REQUIRED PURPOSE "SMTP delivery of feedback and support mail")

find_package(Qt6Keychain QUIET)
set_package_properties(Qt6Keychain PROPERTIES TYPE RECOMMENDED
    PURPOSE "Keeps the stored administrator password in the desktop keyring")

# The wizard's videos: Qt Multimedia on its default GStreamer backend (Theora and VP8 come with
# GStreamer's base and good plugins at run time).
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia MultimediaWidgets)
add_feature_info(Multimedia "TARGET Qt6::Multimedia" "wizard videos")

# Later pages: the line-verification page.
option(ROUTEWISE_WITH_WEBENGINE "Embed the line-verification page when Qt WebEngine is installed" ON)
if(ROUTEWISE_WITH_WEBENGINE)
    find_package(Qt6 QUIET OPTIONAL_COMPONENTS WebEngineWidgets)
endif()
add_feature_info(WebEngine "TARGET Qt6::WebEngineWidgets" "embedded line-verification page")

# The wireless network's QR code on the utility's and the wizard's key pages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
