set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Prices and rewards are computed in single precision and must come out the same on every build.
add_compile_options(-ffp-contract=off)
# GCC 12 reports overlaps and overruns that are not there inside the standard library's strings.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
if(CMAKE_BUILD_TYPE STREQUAL "Release" OR HAULTON_SANITIZERS)
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow)
endif()
add_link_options(LINKER:--as-needed)

if(HAULTON_SANITIZERS)
    add_compile_options(-fsanitize=${HAULTON_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The check of dynamic types is slow, and finds little that the address checks miss.
    add_compile_options(-fno-sanitize=vptr)
    # Mostly false in instrumented code, but not at a call through a pointer to a member: GCC 12 can
    # instrument those wrongly, and std::invoke avoids it.
    add_compile_options(-Wno-error=maybe-uninitialized)
    add_link_options(-fsanitize=${HAULTON_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache work with a precompiled header and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(HAULTON_PRECOMPILED <algorithm> <array> <cmath> <coroutine> <deque> <functional> <list> <memory> <optional>
    <span> <string> <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <nlohmann/json_fwd.hpp>)

# Every .cpp file below these folders.
function(haulton_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
