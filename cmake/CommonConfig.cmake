# Build settings shared by every target of our own.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_library(routewise_common INTERFACE)
target_include_directories(routewise_common INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_features(routewise_common INTERFACE cxx_std_20)
target_compile_options(routewise_common INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wshadow=local -Werror)
target_compile_definitions(routewise_common INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    ROUTEWISE_VERSION="${PROJECT_VERSION}")

# routewise_library(NAME SOURCES ... LIBS ...): one static library of a layer.
function(routewise_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC routewise_common ${ARG_LIBS})
    # The plug-ins link the layers too, and not every processor links code made for programs
    # only into a shared object (arm64 does not).
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# routewise_program(NAME SOURCES ... LIBS ...): one of the suite's executables.
function(routewise_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE routewise_common ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
endfunction()

# The plug-ins, as the install lays them out beside the program's folder (platform/programplugin.h).
include(GNUInstallDirs)
set(ROUTEWISE_PLUGIN_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/routewise" CACHE INTERNAL
    "Where the suite's plug-ins are installed")
file(RELATIVE_PATH ROUTEWISE_PLUGIN_DIR_FROM_PROGRAMS "${CMAKE_INSTALL_FULL_BINDIR}"
    "${CMAKE_INSTALL_PREFIX}/${ROUTEWISE_PLUGIN_INSTALL_DIR}")

# routewise_plugin(NAME [MEDIA] SOURCES ... LIBS ...): a plug-in the programs load when first
# needed, built next to them. MEDIA ones (the wizard's video player and web view) go into a
# package of their own; the others are part of the programs' (cmake/Packaging.cmake).
function(routewise_plugin name)
    cmake_parse_arguments(ARG "MEDIA" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE routewise_common ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin"
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    if(ARG_MEDIA)
        set_property(GLOBAL APPEND PROPERTY ROUTEWISE_PLUGINS ${name})
    else()
        set_property(GLOBAL APPEND PROPERTY ROUTEWISE_CORE_PLUGINS ${name})
    endif()
endfunction()

# Debian's build flags with every hardening feature, as the packages are built (scripts/package
# turns this on): _FORTIFY_SOURCE, the stack protector, full RELRO with immediate binding, and
# position-independent code for the programs. dpkg-buildflags runs in the source folder, so its
# file-prefix map makes the binaries' paths the same wherever the tree was checked out.
option(ROUTEWISE_DEBIAN_BUILDFLAGS "Build with dpkg-buildflags' flags and hardening=+all" OFF)
if(ROUTEWISE_DEBIAN_BUILDFLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                "${DPKG_BUILDFLAGS}" --get ${kind}
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        # Level 3 (sizes known only at run time are checked too), as newer dpkg releases
        # give it; the compiler has it.
        string(REPLACE "_FORTIFY_SOURCE=2" "_FORTIFY_SOURCE=3" flags "${flags}")
        separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    # Newer dpkg releases add these two to hardening=+all; the compiler has them already.
    set(newer_hardening -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|amd64|i.86")
        list(APPEND newer_hardening -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "aarch64|arm64")
        list(APPEND newer_hardening -mbranch-protection=standard)
    endif()
    target_compile_options(routewise_common INTERFACE
        ${debian_CPPFLAGS} ${debian_CXXFLAGS} ${newer_hardening})
    target_link_options(routewise_common INTERFACE ${debian_LDFLAGS})
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
