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

# tumblix_precompile(<target> HEADERS <header>... LINK <library>...)
# Targets that precompile the same headers share one copy, made by a target of its own that links the libraries the
# headers need: each copy takes a few hundred megabytes. GCC takes a copy only where the macros that its headers test
# are defined alike, so a target whose libraries set the C library's feature macros (those with a leading underscore,
# such as _XOPEN_SOURCE, or -pthread's _REENTRANT) shares only with targets that set the same, and its copy links those
# libraries too. Any other mismatch fails the build on -Winvalid-pch rather than going unnoticed.
function(tumblix_precompile target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    set(key "${arg_HEADERS} ${arg_LINK}")
    set(libraries ${arg_LINK})
    get_target_property(linked ${target} LINK_LIBRARIES)
    foreach(library IN LISTS linked)
        if(TARGET ${library})
            get_target_property(options ${library} INTERFACE_COMPILE_OPTIONS)
            get_target_property(definitions ${library} INTERFACE_COMPILE_DEFINITIONS)
            set(macros ${options} ${definitions})
            list(FILTER macros INCLUDE REGEX "^(-D_|_|-pthread$)")
            if(macros)
                string(APPEND key " ${library}: ${macros}")
                list(APPEND libraries ${library})
            endif()
        endif()
    endforeach()
    string(REPLACE ";" " " key "${key}")
    get_property(keys GLOBAL PROPERTY TUMBLIX_PRECOMPILED)
    list(FIND keys "${key}" index)
    if(index EQUAL -1)
        list(LENGTH keys index)
        set_property(GLOBAL APPEND PROPERTY TUMBLIX_PRECOMPILED "${key}")
        set(source "${PROJECT_BINARY_DIR}/precompiled/${index}.cpp")
        file(CONFIGURE OUTPUT "${source}" CONTENT "// Only the precompiled headers of this target are used.\n")
        add_library(tumblix_precompiled_${index} OBJECT "${source}")
        target_include_directories(tumblix_precompiled_${index} PRIVATE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(tumblix_precompiled_${index} PRIVATE ${libraries})
        target_precompile_headers(tumblix_precompiled_${index} PRIVATE ${arg_HEADERS})
    endif()
    target_precompile_headers(${target} REUSE_FROM tumblix_precompiled_${index})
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
    tumblix_precompile(${name} HEADERS ${TUMBLIX_STANDARD_HEADERS} ${arg_PRECOMPILE} LINK fmt::fmt glm::glm)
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
    tumblix_precompile(${name} HEADERS ${TUMBLIX_STANDARD_HEADERS} <gmock/gmock.h> ${arg_PRECOMPILE}
        LINK fmt::fmt glm::glm GTest::gmock)
    set(properties "")
    if(TUMBLIX_SANITIZERS MATCHES "thread")
        set(properties PROPERTIES ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan-suppressions.txt")
    endif()
    if(arg_FILTER)
        list(APPEND properties TEST_FILTER "${arg_FILTER}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()
