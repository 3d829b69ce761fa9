# CMake's own precompiled headers hold the build folder's path, which keeps worktrees from sharing the compiler cache.
# These are built once for each set of flags, in the user's cache folder, and named by everything that goes into them.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(BRAKMOOR_PCH_FOLDER $ENV{XDG_CACHE_HOME}/brakmoor/pch)
elseif(DEFINED ENV{HOME})
    set(BRAKMOOR_PCH_FOLDER $ENV{HOME}/.cache/brakmoor/pch)
else()
    set(BRAKMOOR_PCH_FOLDER ${PROJECT_BINARY_DIR}/pch)
endif()
file(MAKE_DIRECTORY ${BRAKMOOR_PCH_FOLDER})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/precompiled.h)

# Builds `stem`.pch from `text`, unless a usable one is there. An upgrade of a system header makes the old one unusable.
function(_brakmoor_build_header stem text flags)
    file(LOCK ${stem}.lock GUARD FUNCTION)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include-pch ${stem}.pch -fsyntax-only -x c++ /dev/null
        RESULT_VARIABLE unusable OUTPUT_QUIET ERROR_QUIET)
    if(unusable)
        message(STATUS "Precompiling ${stem}.h")
        file(WRITE ${stem}.h "${text}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Xclang -fno-pch-timestamp -fpch-instantiate-templates
            -x c++-header ${stem}.h -o ${stem}.pch WORKING_DIRECTORY ${BRAKMOOR_PCH_FOLDER} COMMAND_ERROR_IS_FATAL ANY)
        file(SHA256 ${stem}.pch sum)
        file(WRITE ${stem}.pch.sum ${sum})
    endif()
endfunction()

# brakmoor_precompile(target [FLAGS flag...] [HEADERS header...]): cmake/precompiled.h and any further system headers.
function(brakmoor_precompile target)
    cmake_parse_arguments(ARG "" "" "FLAGS;HEADERS" ${ARGN})
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} -DFMT_SHARED")
    list(APPEND flags ${BRAKMOOR_FLAGS} ${ARG_FLAGS})
    file(READ ${PROJECT_SOURCE_DIR}/cmake/precompiled.h text)
    foreach(header ${ARG_HEADERS})
        string(APPEND text "#include <${header}>\n")
    endforeach()

    string(SHA1 name "${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_VERSION} ${flags} ${text}")
    set(stem ${BRAKMOOR_PCH_FOLDER}/${name})
    get_property(checked GLOBAL PROPERTY brakmoor_pch_${name})
    if(NOT checked)
        _brakmoor_build_header(${stem} "${text}" "${flags}")
        set_property(GLOBAL PROPERTY brakmoor_pch_${name} TRUE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stem}.pch.sum)
    endif()
    target_compile_options(${target} PRIVATE ${ARG_FLAGS} "SHELL:-Xclang -fno-pch-timestamp" "SHELL:-include-pch '${stem}.pch'")
endfunction()
