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
