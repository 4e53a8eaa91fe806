# The language, the warnings, and what keeps the build quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Parameter structs are filled with designated initialisers that name only what matters.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror=return-type)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

option(MIREFALL_SANITIZE "Run the game's code under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MIREFALL_FUZZ "Build the fuzzers, with clang, and the game's code for them" OFF)

# Paths are made relative so that several checkouts share one cache. Header times are still looked at: a
# header changed while a file compiles (a merge during a build) must not leave the old object under its key.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# The release build is linked by lld, which puts the functions that a frame runs side by side at the start of
# the code, in the order of cmake/frameCode.txt (see scripts/frameCode): a frame then touches about 30 pages of
# the program's code instead of over a hundred, each a walk of the page tables when the caches are cold. A
# function that the list lacks stays where the compiler put it. Other builds, and the release build where lld is
# missing, are linked by mold, the quickest.
find_program(LLD ld.lld)
find_program(MOLD mold)
if(LLD AND CMAKE_BUILD_TYPE STREQUAL "Release")
    set(MIREFALL_FRAME_CODE ${PROJECT_SOURCE_DIR}/cmake/frameCode.txt)
    add_compile_options(-ffunction-sections)
    add_link_options(-fuse-ld=lld LINKER:--symbol-ordering-file=${MIREFALL_FRAME_CODE},--no-warn-symbol-ordering)
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A precompiled header that holds a time stamp cannot be cached.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
