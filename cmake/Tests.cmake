# Unit tests, scenarios and benchmarks.

enable_testing()
include(GoogleTest)
find_package(GTest CONFIG REQUIRED)
# Their one option defines a macro that the precompiled header has already worked out.
set_property(TARGET GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main PROPERTY INTERFACE_COMPILE_OPTIONS "")
set(test_headers gtest/gtest.h gmock/gmock.h)
set(headless SDL_VIDEODRIVER=offscreen)

# Files in tests/support/ named engine_* need only the engine, backend_* only the backend; the rest may use the whole game.
brakmoor_sources(support_sources tests/support)

function(brakmoor_test_support name mode pattern)
    list(FILTER support_sources ${mode} REGEX "/tests/support/${pattern}")
    brakmoor_library(${name} SOURCES ${support_sources} HEADERS ${test_headers})
    target_include_directories(${name} PUBLIC tests)
    target_link_libraries(${name} PUBLIC ${ARGN} GTest::gmock PRIVATE wrapped_libraries)
endfunction()

brakmoor_test_support(engine_support INCLUDE "engine_" engine)
brakmoor_test_support(backend_support INCLUDE "backend_" engine_support backend)
brakmoor_test_support(game_support EXCLUDE "(engine|backend)_" backend_support runner)

function(brakmoor_tests name support)
    brakmoor_sources(sources ${ARGN})
    if(sources)
        brakmoor_executable(${name} SOURCES ${sources} LINKS ${support} GTest::gmock_main HEADERS ${test_headers})
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT ${headless} TIMEOUT 600)
    endif()
endfunction()

# ThreadSanitizer watches the code that starts threads: the servers, the HTTP client and the rooms' links.
if(BRAKMOOR_THREAD_SANITIZE)
    brakmoor_sources(threaded_sources tests/engine/http tests/engine/rooms)
    brakmoor_executable(engine_tests SOURCES ${threaded_sources} LINKS engine_support GTest::gmock_main HEADERS ${test_headers})
    gtest_discover_tests(engine_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
    brakmoor_tests(backend_tests backend_support tests/backend)
    return()
endif()

brakmoor_tests(engine_tests engine_support tests/engine)
brakmoor_tests(backend_tests backend_support tests/backend)
brakmoor_tests(game_tests game_support tests/game tests/app)
# Some of them run the server or the game in a process of its own.
add_dependencies(game_tests brakmoor-server brakmoor-scenario)

# Several clients in processes of their own, in a test folder of their own (build/<preset>/network), so that ./test.sh can
# run them beside the rest with a CTest of their own.
add_subdirectory(tests/network ${PROJECT_BINARY_DIR}/network)

# The fuzz targets: replayed as tests in every build, and under libFuzzer in the fuzz preset (tools/fuzz.sh).
brakmoor_sources(fuzz_sources tests/fuzz)
list(FILTER fuzz_sources EXCLUDE REGEX "_test\\.cpp$")
brakmoor_library(fuzz_targets SOURCES ${fuzz_sources} HEADERS ${test_headers})
target_link_libraries(fuzz_targets PUBLIC game_support)
brakmoor_executable(fuzz_tests SOURCES tests/fuzz/replay_test.cpp LINKS fuzz_targets GTest::gmock_main HEADERS ${test_headers})
gtest_discover_tests(fuzz_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT ${headless} TIMEOUT 600)
if(BRAKMOOR_FUZZ)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer_no_main-${CMAKE_SYSTEM_PROCESSOR}.a
        OUTPUT_VARIABLE libfuzzer OUTPUT_STRIP_TRAILING_WHITESPACE)
    brakmoor_executable(brakmoor-fuzz SOURCES tests/fuzz/main.cpp LINKS fuzz_targets ${libfuzzer})
endif()

# A scenario states a behaviour, so it holds on any seed: here each plays on one, and under tools/stress.sh on the second seed
# that tools/scenario_seeds.sh always plays and on random ones. The seed changes nothing in a scenario that never goes into a
# battle, so that one fails here if it does go into one. Pictures are taken only where BRAKMOOR_SHOTS or --shots asks for them.
file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.scenario)
set(battle_step "(^|\n)(enter battle|find battle|fight|click [^\n]*[Bb]attle)")
if(TARGET brakmoor-scenario)
    foreach(scenario ${scenarios})
        cmake_path(GET scenario STEM name)
        file(READ ${scenario} text)
        set(guard "")
        if(NOT text MATCHES "${battle_step}")
            set(guard --no-battle)
        endif()
        add_test(NAME Scenario.${name}.1 COMMAND brakmoor-scenario ${scenario} --seed 1 ${guard})
        # The cost starts the long ones first.
        set_tests_properties(Scenario.${name}.1 PROPERTIES ENVIRONMENT ${headless} LABELS scenario COST 100 TIMEOUT 1200)
    endforeach()
endif()

brakmoor_executable(brakmoor-bench SOURCES ${PROJECT_SOURCE_DIR}/bench/main.cpp LINKS runner)
# Each group of the speed figures plays its steps once with only a few timed frames, so that a change that breaks them fails
# here rather than in tools/bench.sh.
foreach(group logic low high waits)
    add_test(NAME Bench.${group} COMMAND brakmoor-bench --steps ${group})
    set_tests_properties(Bench.${group} PROPERTIES ENVIRONMENT ${headless} LABELS bench COST 100 TIMEOUT 1200)
endforeach()
