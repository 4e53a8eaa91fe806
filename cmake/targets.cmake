# How a folder becomes a target. A target's sources are the .cpp files in and below its folder.

function(mirefall_sources variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# What all of the game's code is compiled with.
add_library(game_options INTERFACE)
target_include_directories(game_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# A program is linked again when the order of the functions that a frame runs has changed.
if(MIREFALL_FRAME_CODE)
    set_property(TARGET game_options APPEND PROPERTY INTERFACE_LINK_DEPENDS ${MIREFALL_FRAME_CODE})
endif()
if(MIREFALL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(game_options INTERFACE ${sanitizers} -D_GLIBCXX_ASSERTIONS)
    target_link_options(game_options INTERFACE ${sanitizers})
endif()
if(MIREFALL_FUZZ)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The function check cannot mark coroutines, whose parts lie in several sections.
    target_compile_options(game_options INTERFACE ${sanitizers} -fno-sanitize=function -fsanitize=fuzzer-no-link)
    target_link_options(game_options INTERFACE ${sanitizers})
endif()

# One precompiled header of the standard library, shared by every layer.
set(MIREFALL_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <sstream> <string> <string_view> <unordered_map> <variant> <vector>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(game_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(game_headers PRIVATE game_options)
target_precompile_headers(game_headers PRIVATE ${MIREFALL_STANDARD_HEADERS})

# mirefall_layer(name [layers it stands on...])
function(mirefall_layer name)
    mirefall_sources(sources)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC game_options ${ARGN})
    target_precompile_headers(${name} REUSE_FROM game_headers)
endfunction()
