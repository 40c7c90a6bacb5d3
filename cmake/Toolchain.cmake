# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# The programs find their assets at ../share/tumblix, both here and once installed.
set(TUMBLIX_ASSET_DIR "${PROJECT_BINARY_DIR}/share/tumblix")

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict) # g++ 12 reports it inside std::string's own operator+.
endif()
if(TUMBLIX_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# Vectors start at zero.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# A seeded game must play the same in every build, so no fused multiply-add.
add_compile_options(-ffp-contract=off)

if(TUMBLIX_SANITIZERS)
    add_compile_options(-fsanitize=${TUMBLIX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TUMBLIX_SANITIZERS})
    # clang 14 cannot assemble a coroutine's split parts once both the call-type check and fuzzing coverage are on.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND TUMBLIX_SANITIZERS MATCHES "fuzzer" AND
       TUMBLIX_SANITIZERS MATCHES "undefined")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and let checkouts in different folders share results.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()

# The static libraries name their objects rather than hold a second copy of each: a sanitizer build's copies are 300 MB.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
