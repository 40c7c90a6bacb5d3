# The few shapes of target that the project has.

set(TUMBLIX_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>
    <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp>)

# What nearly all code above the engine includes. Precompiling it takes a quarter off the game's build.
set(TUMBLIX_ENGINE_HEADERS
    <deque> <engine/Core.h> <engine/Engine.h> <engine/effects/ParticleSystem.h> <engine/input/EventTrigger.h>
    <engine/ui/Element.h> <platform/Host.h>)
if(CMAKE_CXX_FLAGS_DEBUG MATCHES "-O0")
    set(TUMBLIX_ENGINE_HEADERS "")
endif()

# Every .cpp file under the given folders, so that adding a file needs no edit to the build.
function(tumblix_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 the "" "" "EXCEPT")
    list(TRANSFORM the_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    if(the_EXCEPT)
        list(FILTER files EXCLUDE REGEX "/${the_EXCEPT}")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# tumblix_library(<name> [OBJECT] FOLDERS <folder>... [EXCEPT <path regex>] [PUBLIC <library>...]
#                 [PRIVATE <library>...] [PRECOMPILE <header>...])
function(tumblix_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OBJECT" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE;PRECOMPILE")
    tumblix_sources(sources ${arg_FOLDERS} EXCEPT ${arg_EXCEPT})
    if(arg_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${TUMBLIX_STANDARD_HEADERS} ${arg_PRECOMPILE})
endfunction()

# tumblix_tests(<name> FOLDERS <folder>... [EXCEPT <path regex>] LINK <library>... [PRECOMPILE <header>...]
#               [FILTER <gtest filter>])
# CTest runs each case in a process of its own, which keeps static state apart.
function(tumblix_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILTER" "FOLDERS;EXCEPT;LINK;PRECOMPILE")
    tumblix_sources(sources ${arg_FOLDERS} EXCEPT ${arg_EXCEPT})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name} PRIVATE ${TUMBLIX_STANDARD_HEADERS} <gmock/gmock.h> ${arg_PRECOMPILE})
    set(properties "")
    if(TUMBLIX_SANITIZERS MATCHES "thread")
        set(properties PROPERTIES ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan-suppressions.txt")
    endif()
    if(arg_FILTER)
        list(APPEND properties TEST_FILTER "${arg_FILTER}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()
