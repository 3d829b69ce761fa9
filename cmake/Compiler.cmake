# The compiler, its flags, the linker and the compiler cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Brakmoor needs Clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
        "(GCC 12 miscompiles its coroutines). Run ./run.sh, or install clang-19 and use a preset.")
endif()

option(BRAKMOOR_WERROR "Treat warnings as errors" OFF)
option(BRAKMOOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BRAKMOOR_THREAD_SANITIZE "Build with ThreadSanitizer" OFF)
option(BRAKMOOR_FUZZ "Let libFuzzer see which branches an input takes" OFF)
set(BRAKMOOR_ENGINE_FLAGS "" CACHE STRING "Extra compiler flags for the engine alone")

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
file(CREATE_LINK ${PROJECT_BINARY_DIR}/compile_commands.json ${PROJECT_SOURCE_DIR}/compile_commands.json SYMBOLIC)

# Everything that a precompiled header has to agree on with the files that use it.
set(BRAKMOOR_FLAGS -std=c++20 -pthread -DGLM_FORCE_LEFT_HANDED -DGLM_FORCE_CTOR_INIT
    -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-deprecated-declarations) # std::stable_sort trips over its own standard library.
# Relative relocations are packed as bitmaps: the loader reads kilobytes of them at start, not megabytes.
add_link_options(-pthread -fuse-ld=lld-19 LINKER:-z,pack-relative-relocs)
# An optimised program keeps one copy of the functions that compile to the same code (the many instantiations of a template
# over pointers, say) where nothing compares their addresses, and leaves out the functions and data that nothing uses.
add_link_options($<$<CONFIG:Release>:LINKER:--icf=safe,--gc-sections>)

if(BRAKMOOR_WERROR)
    list(APPEND BRAKMOOR_FLAGS -Werror)
endif()
if(BRAKMOOR_SANITIZE)
    list(APPEND BRAKMOOR_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_library(sanitizer_support OBJECT cmake/sanitizer_support.cpp)
endif()
if(BRAKMOOR_THREAD_SANITIZE)
    list(APPEND BRAKMOOR_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
if(BRAKMOOR_FUZZ)
    list(APPEND BRAKMOOR_FLAGS -fsanitize=fuzzer-no-link)
endif()
add_compile_options(${BRAKMOOR_FLAGS})

# Thin archives only point at their objects, so changing one file copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Paths are hashed relative to the checkout, so that every worktree hits the same cache entries.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=30G
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
