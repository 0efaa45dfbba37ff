# Helpers shared by every folder: one library per folder, one test program per folder.

include(GoogleTest)

set(VORN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wimplicit-fallthrough -Werror
    # GCC 12 reports std::optional members of records as maybe-uninitialized at -O2 (false positives).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
if(VORN_FUZZ)
    # The fuzz build uses clang, whose extra warnings must not stop it; the GCC build keeps them errors.
    list(REMOVE_ITEM VORN_WARNINGS -Werror)
endif()

# The folders whose libraries and test programs compile their sources in batches, each batch one
# translation unit: the records' JSON and wire codecs, the game's object headers and the other headers that
# most files there share are then parsed and instantiated once a batch rather than once a file, which takes
# about half off those folders' compile time. Sixteen files a batch take a fifth off again against eight
# (a cold build is its compile time over the cores), and keep the longest batch near a minute.
# A source with compile options of its own (a coroutine source in the fuzz build) or marked
# SKIP_UNITY_BUILD_INCLUSION compiles alone. Files of one batched target must not define the same name in
# an unnamed namespace or as static, nor bring in by a using-declaration a name another file defines, nor
# alias a name that a header they include declares in the same namespace (scripts/check-unity-names finds
# the first two, whichever batch the files fall in); a qualified name is best spelt from the top namespace
# that holds it, as a file batched after another's `using namespace` may see a nearer namespace first. The game
# server's folder is batched for its test programs, each file of which parses the whole game; the engine's
# and netcode's files are small, and batched take a quarter of their time apart. The other folders compile
# file by file.
set(VORN_UNITY_FOLDERS "^(engine/.+|netcode|models|lumio/.+|foundation/.+|ui|ui/.+|online|online/.+|netplay|hero|match|match/.+|bots|bots/.+|supers|supers/.+|paint/.+|presentation|presentation/.+|menu|menu/.+|social/.+|progression/.+|missions|missions/.+|telemetry/.+|backend/.+|apps/vorn-server|apps/vorn-client|apps/common|models/.+|services|services/.+)$")
set(VORN_UNITY_BATCH 16)
# The online services' sources take 12 to 40 s each to optimise, whatever the batch: their library batches
# four, so that no batch of it takes two minutes at the end of the build.
set(VORN_UNITY_SMALL_BATCH_FOLDERS "^(online)$")
set(VORN_UNITY_SMALL_BATCH 4)

# vorn_unity(<target>): batches the target's sources when its folder is in VORN_UNITY_FOLDERS.
function(vorn_unity target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "${VORN_UNITY_FOLDERS}")
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VORN_UNITY_BATCH})
        # A batch includes its sources, so GCC would take types in their unnamed namespaces for a header's.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()

# vorn_coroutine_sections(<target>): in the sanitizer build, the target's sources holding coroutines keep
# their functions in one section (clang 14 cannot emit a sanitized coroutine in sections of its own), and
# so compile alone.
function(vorn_coroutine_sections target)
    if(NOT VORN_FUZZ)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
        file(STRINGS ${path} coroutines REGEX "co_await|co_return|co_yield" LIMIT_COUNT 1)
        if(coroutines)
            set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
                         -fno-function-sections)
        endif()
    endforeach()
endfunction()

# vorn_library(<target> [DEPS <targets...>] [SOURCES <files...>])
# Without SOURCES, every .cpp file directly in the calling folder is the library.
# The library is static (shared in the sanitizer build), or an interface library when the folder holds
# headers only.
function(vorn_library target)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(ARG_SOURCES)
        add_library(${target} ${VORN_LIBRARY_TYPE} ${ARG_SOURCES})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        target_compile_options(${target} PRIVATE ${VORN_WARNINGS})
        vorn_unity(${target})
        vorn_coroutine_sections(${target})
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        if(folder MATCHES "${VORN_UNITY_SMALL_BATCH_FOLDERS}")
            set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VORN_UNITY_SMALL_BATCH})
        endif()
        # The sanitizer build is -O0, but the code every simulated frame runs through stays at -O1: whole
        # matches under the sanitizers would otherwise run twenty times slower than in the main build.
        if(VORN_FUZZ AND folder MATCHES "^(engine|netcode|hero|match)(/|$)")
            target_compile_options(${target} PRIVATE -O1)
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# Every test program compiles against one precompiled header of the standard library, GoogleTest, GoogleMock
# and nlohmann-json, which nearly all of their files include; it is made once, in a target of its own with the
# test programs' flags, since a precompiled header only serves units compiled with the same options.
option(VORN_TEST_PCH "Compile the test programs against a shared precompiled header" ON)
set(VORN_TEST_PCH_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <string_view> <thread>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <gmock/gmock.h> <gtest/gtest.h>
    <nlohmann/json.hpp>)

# The options every test program's own sources compile with: -Og in the optimised configurations halves the
# cost of the heaviest test files, and without line tables they take 8 % less again (a failed check names its
# file and line itself; the code under test keeps its tables, and the sanitizer build keeps the tests' too);
# clang leaves its header's time stamp out, so that ccache can reuse what was compiled against it.
set(VORN_TEST_OPTIONS ${VORN_WARNINGS} $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og -g0>
    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

# vorn_test_pch(<target>): compiles the test program against the shared precompiled header.
function(vorn_test_pch target)
    if(NOT VORN_TEST_PCH)
        return()
    endif()
    if(NOT TARGET vorn_test_pch)
        add_library(vorn_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/TestPch.cpp)
        target_link_libraries(vorn_test_pch PRIVATE GTest::gmock GTest::gtest)
        target_compile_options(vorn_test_pch PRIVATE ${VORN_TEST_OPTIONS})
        target_precompile_headers(vorn_test_pch PRIVATE ${VORN_TEST_PCH_HEADERS})
    endif()
    target_precompile_headers(${target} REUSE_FROM vorn_test_pch)
endfunction()

# vorn_tests(<target> [UNBATCHED] [ALONE <gtest filter>] [DEPS <targets...>])
# Every .cpp file in the calling folder's tests/ is one test program, registered with CTest. UNBATCHED
# compiles its files one by one even in a batched folder: for tests whose files still share helper names.
# ALONE names the tests CTest runs with nothing else beside them: two processes compared in real time,
# whose timing a loaded machine moves.
function(vorn_tests target)
    cmake_parse_arguments(ARG "UNBATCHED" "ALONE" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(NOT sources)
        return()
    endif()
    if(NOT TARGET vorn_test_main)
        add_library(vorn_test_main STATIC ${PROJECT_SOURCE_DIR}/cmake/TestMain.cpp)
        target_link_libraries(vorn_test_main PUBLIC GTest::gtest PRIVATE vorn_engine_math vorn_models_utility)
        target_compile_options(vorn_test_main PRIVATE ${VORN_WARNINGS})
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock vorn_test_main)
    # The code under test is built as configured; the test programs themselves with the test options.
    target_compile_options(${target} PRIVATE ${VORN_TEST_OPTIONS})
    vorn_test_pch(${target})
    if(NOT ARG_UNBATCHED)
        vorn_unity(${target})
    endif()
    vorn_coroutine_sections(${target})
    # The label lets the sanitizer stage run the programs whole, in shards, instead of a process per test.
    if(ARG_ALONE)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${ARG_ALONE}"
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 120 LABELS gtest)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${ARG_ALONE}"
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 120 LABELS gtest RUN_SERIAL TRUE)
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 120 LABELS gtest)
    endif()
endfunction()

# vorn_benchmark(<target> <source> [DEPS <targets...>]): a Google Benchmark program, built, never run by CTest.
function(vorn_benchmark target source)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
    target_compile_options(${target} PRIVATE ${VORN_WARNINGS})
endfunction()

# vorn_fuzz(<name> <source> [DEPS <targets...>]): a libFuzzer program (VORN_FUZZ builds only), with its seed
# corpus in fuzz/corpus/<name>/. All of them are built by the target `fuzzers`. The program and the
# libraries it names carry the fuzzer's coverage; nothing else does (coverage elsewhere would only slow
# the tests), nor does a source holding coroutines (clang 14 cannot emit them built with both coverage and
# the address sanitizer).
function(vorn_fuzz name source)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_compile_options(${name} PRIVATE ${VORN_WARNINGS} -fsanitize=fuzzer-no-link)
    foreach(dep IN LISTS ARG_DEPS)
        vorn_fuzz_coverage(${dep})
    endforeach()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
    if(NOT TARGET fuzzers)
        add_custom_target(fuzzers)
    endif()
    add_dependencies(fuzzers ${name})
endfunction()

# A compiled library gets the coverage (and the alignment check the other libraries go without) once, on
# each source but those holding coroutines; an interface library passes it to the libraries it gathers.
function(vorn_fuzz_coverage target)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED)_LIBRARY$")
        get_target_property(covered ${target} VORN_FUZZ_COVERED)
        if(covered)
            return()
        endif()
        set_target_properties(${target} PROPERTIES VORN_FUZZ_COVERED TRUE)
        # On the library rather than on each source, so that its sources still compile in batches; a
        # source holding coroutines takes the coverage off again and is compiled alone.
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -fsanitize=alignment)
        get_target_property(sources ${target} SOURCES)
        get_target_property(folder ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
            file(STRINGS ${path} coroutines REGEX "co_await|co_return|co_yield" LIMIT_COUNT 1)
            if(coroutines)
                set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
                             -fno-sanitize=fuzzer-no-link)
            endif()
        endforeach()
    elseif(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(gathered ${target} INTERFACE_LINK_LIBRARIES)
        foreach(dep IN LISTS gathered)
            if(TARGET ${dep})
                vorn_fuzz_coverage(${dep})
            endif()
        endforeach()
    endif()
endfunction()
