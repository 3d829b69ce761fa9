# Third-party libraries, all from the system (tools/packages.txt).

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# The only two that may appear in a header.
add_library(basics INTERFACE)
target_include_directories(basics INTERFACE src)
target_link_libraries(basics INTERFACE fmt::fmt glm::glm)

# Each of the others stays inside the .cpp files of the module that wraps it.
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image epoxy freetype2 fontconfig bullet openal imgui
    libcurl cpp-httplib libenet openssl sqlite3 nlohmann_json libpcre2-8 CLI11)
add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE PkgConfig::SYSTEM)
add_link_options(LINKER:--as-needed)

# Recast has no pkg-config file.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(wrapped_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(wrapped_libraries INTERFACE ${${name}_LIBRARY})
endforeach()
