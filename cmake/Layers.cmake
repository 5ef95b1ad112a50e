# Includes are written from src/ ("platform/math/Vec3.h"), yet src/ is on nobody's include path. Each layer shows
# only its own folders, through links in the build tree, so an include that points the wrong way fails to build.

add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h>)

# Sets `variable` to every source file below the given folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp PARENT_SCOPE)
endfunction()

# add_layer(name FOLDERS folder... [ON lower layer...] [USES outside library...])
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ON;USES")
    sources_in(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})

    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    foreach(folder IN LISTS layer_FOLDERS)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()

    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC fmt::fmt ${layer_ON} PRIVATE ${layer_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_program(name folder layer...)
function(add_program name folder)
    sources_in(sources ${folder})
    add_executable(${name} ${sources})

    # A program sees its own folder, and the layers it stands on.
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${name} PRIVATE ${view})

    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    keep_drivers_loaded(${name})
endfunction()

# In a sanitized build the graphics driver stays loaded to the end, so that the leak checker can name it.
function(keep_drivers_loaded target)
    if(MORDAX_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepDriversLoaded.cpp)
        set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/KeepDriversLoaded.cpp TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
