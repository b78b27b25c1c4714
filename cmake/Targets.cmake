# What every target of the project has in common: the include root, glm, fmt, JSON and the precompiled header.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

add_library(quarrow_common INTERFACE)
target_include_directories(quarrow_common INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(quarrow_common INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_link_libraries(quarrow_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(quarrow_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(quarrow_precompiled PRIVATE quarrow_common)
target_precompile_headers(quarrow_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Gives `target` the common settings and, unless SOURCES names them, every source file below the current folder.
function(_quarrow_set_up target)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp)
    endif()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC quarrow_common ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM quarrow_precompiled)
endfunction()

# quarrow_library(<name> [SOURCES ...] [PUBLIC <lower layers>] [PRIVATE <wrapped libraries>])
function(quarrow_library target)
    add_library(${target} STATIC)
    _quarrow_set_up(${target} ${ARGN})
endfunction()

# quarrow_program(<name> [SOURCES ...] [PRIVATE <libraries>])
function(quarrow_program target)
    add_executable(${target})
    _quarrow_set_up(${target} ${ARGN})
    if(QUARROW_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LeakCheck.cpp)
        foreach(symbol dlclose __lsan_default_options __lsan_default_suppressions)
            target_link_options(${target} PRIVATE LINKER:--export-dynamic-symbol=${symbol})
        endforeach()
    endif()
endfunction()

# Makes the target `system::<name>` from pkg-config modules. Only their include folders and libraries are taken:
# a module's own definitions and flags would make the precompiled header unusable.
function(quarrow_system_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(system::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(system::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(system::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()
