# The checked builds compile a target's sources in batches, each as one file that includes several. CMake's own batches name
# their sources by absolute path, which keeps a second checkout from hitting the compiler cache; these are files of our own that
# name them by their path relative to the batch, so that every checkout hashes the same text. A source with flags of its own
# is compiled alone.
set(BRAKMOOR_BATCH_SIZE 0 CACHE STRING "How many sources a batch compiles as one file; below 2, each compiles alone")
# A build folder configured before these batches may still ask CMake for its own, which would batch the batches.
set(CMAKE_UNITY_BUILD OFF CACHE BOOL "CMake's own batches, which these replace" FORCE)

# Batches the target's sources once its folder has set every source's properties.
function(brakmoor_batch target)
    if(BRAKMOOR_BATCH_SIZE GREATER 1)
        # A deferred call reads its arguments' variables when it runs, so the name goes in as text.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL _brakmoor_write_batches [[${target}]])")
    endif()
endfunction()

function(_brakmoor_write_batches target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(folder ${PROJECT_BINARY_DIR}/batches/${target})
    set(alone "")
    set(batched "")
    foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
        set(own "")
        foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
            get_source_file_property(value ${source} TARGET_DIRECTORY ${target} ${property})
            if(value)
                set(own TRUE)
            endif()
        endforeach()
        if(own OR NOT source MATCHES "\\.cpp$")
            list(APPEND alone ${source})
        else()
            list(APPEND batched ${source})
        endif()
    endforeach()

    set(batches "")
    set(text "")
    set(count 0)
    list(LENGTH batched left)
    foreach(source ${batched})
        file(RELATIVE_PATH relative ${folder} ${source})
        string(APPEND text "#include \"${relative}\"\n")
        math(EXPR count "${count} + 1")
        math(EXPR left "${left} - 1")
        math(EXPR full "${count} % ${BRAKMOOR_BATCH_SIZE}")
        if(full EQUAL 0 OR left EQUAL 0)
            math(EXPR index "(${count} - 1) / ${BRAKMOOR_BATCH_SIZE}")
            set(batch ${folder}/batch_${index}.cpp)
            # Written only when it changes, so that a new configure compiles nothing again.
            file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
            list(APPEND batches ${batch})
            set(text "")
        endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${batches} ${alone})
endfunction()

# The objects name the checkout's files relative to it, in their debug information and in `__FILE__` alike, so that the cache
# can hand one checkout's objects to another and a failing test still names a file of the checkout that runs it.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
