# The browser build (emscripten): SDL2, SDL2_ttf and SDL2_mixer come from the prefix that
# web/deps.sh builds from Debian's sources (OH_WEB_DEPS); the header-only libraries are the
# host's own Debian headers, reached through links so the host's /usr/include never joins
# the include path (its C library headers would shadow emscripten's).

set(OH_WEB_DEPS "" CACHE PATH "Install prefix of the browser build's libraries (web/deps.sh)")
if(NOT OH_WEB_DEPS)
    message(FATAL_ERROR "the browser build needs -DOH_WEB_DEPS=<prefix from web/deps.sh>")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${OH_WEB_DEPS}")

# A throw must unwind, as on the desktop (a broken configuration is reported, not aborted).
add_compile_options(-fexceptions)
# The coroutines go through <experimental/coroutine> here (engine/CoroutineSupport.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Tools the build runs (the sound synthesiser) run under node.
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch")

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)
add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)

set(OH_WEB_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${OH_WEB_HEADERS}")
foreach(dir fmt nlohmann stb)
    if(NOT EXISTS "/usr/include/${dir}")
        message(FATAL_ERROR "/usr/include/${dir} is missing (scripts/setup installs it)")
    endif()
    if(NOT EXISTS "${OH_WEB_HEADERS}/${dir}")
        file(CREATE_LINK "/usr/include/${dir}" "${OH_WEB_HEADERS}/${dir}" SYMBOLIC)
    endif()
endforeach()
add_library(oh_web_fmt INTERFACE)
target_include_directories(oh_web_fmt SYSTEM INTERFACE "${OH_WEB_HEADERS}")
target_compile_definitions(oh_web_fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(fmt::fmt-header-only ALIAS oh_web_fmt)
add_library(oh_web_json INTERFACE)
target_include_directories(oh_web_json SYSTEM INTERFACE "${OH_WEB_HEADERS}")
add_library(nlohmann_json::nlohmann_json ALIAS oh_web_json)
set(STB_INCLUDE_DIR "${OH_WEB_HEADERS}/stb")

# The executables, once the libraries above exist: the game for the page, and the tool that
# draws the page's icons (run under node at build time).
function(oh_add_web_executables)
    # SDL's audio resumes the page's audio context from these; passed through a file
    # because the "$" of the names does not survive the command line.
    set(functions "${CMAKE_BINARY_DIR}/web-library-functions.txt")
    file(WRITE "${functions}" "[\"$autoResumeAudioContext\",\"$dynCall\"]")

    file(GLOB web_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/web/*.cpp")
    list(REMOVE_ITEM web_sources "${CMAKE_SOURCE_DIR}/src/web/IconMain.cpp")
    add_executable(orbital-haul ${web_sources})
    target_link_libraries(orbital-haul PRIVATE oh_app)
    oh_target_defaults(orbital-haul)
    target_link_options(orbital-haul PRIVATE
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${functions}"
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
        -sFORCE_FILESYSTEM=1 -lidbfs.js
        "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"ccall\",\"UTF8ToString\"]"
        "-sEXPORTED_FUNCTIONS=[\"_main\",\"_free\",\"_oh_inspect\"]"
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/config@/assets/config"
        "SHELL:--preload-file ${OH_SOUNDS_DIR}@/assets/sounds"
        "SHELL:--preload-file ${OH_FONTS_DIR}@/assets/fonts")
    set_target_properties(orbital-haul PROPERTIES SUFFIX ".js")

    # The synthesiser writes its files straight into the build tree.
    target_link_options(sound-synth PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
                        -sALLOW_MEMORY_GROWTH=1)

    add_executable(orbital-haul-icons "${CMAKE_SOURCE_DIR}/src/web/IconMain.cpp")
    target_link_libraries(orbital-haul-icons PRIVATE oh_game oh_backends)
    oh_target_defaults(orbital-haul-icons)
    target_link_options(orbital-haul-icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
                        -sALLOW_MEMORY_GROWTH=1)
    set_target_properties(orbital-haul-icons PROPERTIES SUFFIX ".js")
endfunction()
