# The web build (emscripten): the libraries scripts/web/build.sh built for wasm into SF_WEB_PREFIX,
# as the same targets cmake/Dependencies.cmake finds on the desktop, linked by archive path
# (emscripten's -sUSE_* ports would download). Header-only libraries come from the machine's
# -dev packages through the prefix's host/include.
set(SF_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build-web-deps/prefix" CACHE PATH "Libraries built for wasm")
if(NOT EXISTS "${SF_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no wasm libraries in ${SF_WEB_PREFIX}: build with scripts/web/build.sh")
endif()
set(_lib "${SF_WEB_PREFIX}/lib")
set(_inc "${SF_WEB_PREFIX}/include")
set(_host "${SF_WEB_PREFIX}/host/include")

# sf_web_target(NAME INCLUDES <dirs> LIBS <archives or targets> DEFINES <definitions>)
function(sf_web_target name)
  cmake_parse_arguments(T "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${T_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${T_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${T_DEFINES}")
endfunction()

sf_web_target(SDL2::SDL2 INCLUDES "${_inc}/SDL2;${_inc}" LIBS "${_lib}/libSDL2.a")
sf_web_target(PkgConfig::SDL2X INCLUDES "${_inc}/SDL2"
  LIBS "${_lib}/libSDL2_ttf.a;${_lib}/libfreetype.a;${_lib}/libSDL2_image.a;${_lib}/libwebp.a;${_lib}/libSDL2_mixer.a;SDL2::SDL2")
sf_web_target(box2d::box2d INCLUDES "${_inc}" LIBS "${_lib}/libbox2d.a")
sf_web_target(SQLite::SQLite3 INCLUDES "${_inc}" LIBS "${_lib}/libsqlite3.a")
sf_web_target(PkgConfig::NETTLE INCLUDES "${_inc}" LIBS "${_lib}/libnettle.a")
sf_web_target(nlohmann_json::nlohmann_json INCLUDES "${_host}")
sf_web_target(Boost::headers INCLUDES "${_host}")
# spdlog and fmt header-only (the desktop links Debian's compiled spdlog).
sf_web_target(spdlog::spdlog INCLUDES "${_host}" DEFINES "SPDLOG_HEADER_ONLY;SPDLOG_FMT_EXTERNAL;FMT_HEADER_ONLY")
sf_web_target(CLI11::CLI11 INCLUDES "${_host}")
sf_web_target(Threads::Threads)  # single-threaded: nothing to link

# emcc's JavaScript optimiser needs Debian's acorn (node-acorn), which node finds only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Every translation unit: C++ exceptions, and <coroutine> from the shim.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/engine/platform/web")

# sf_web_program(TARGET): the page's program. Its data package holds the generated assets (atlas
# pages, sound and the bundled fonts; not the review sheets) and the content, at the paths the
# program reads them from.
function(sf_web_program target)
  # SDL's audio resumes the page's AudioContext on the first touch or key through these; a
  # response file keeps their '$' away from the shell.
  file(WRITE "${CMAKE_BINARY_DIR}/web-link.rsp" "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  # SHELL: keeps each option with its value (CMake drops repeated options otherwise).
  set(package
    "SHELL:--preload-file ${SF_ASSET_DIR}@/assets"
    "SHELL:--exclude-file *contact_sheet*" "SHELL:--exclude-file *_preview.png" "SHELL:--exclude-file *.stamp"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
  target_link_options(${target} PRIVATE
    -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=5242880 -sEXIT_RUNTIME=1
    -lidbfs.js -lnodefs.js
    "@${CMAKE_BINARY_DIR}/web-link.rsp"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js" ${package})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/pre.js")
  # The page of our own beside the program (emscripten's HTML output is not used).
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/web/index.html" "${CMAKE_BINARY_DIR}/index.html"
    DEPENDS "${PROJECT_SOURCE_DIR}/web/index.html" VERBATIM)
  add_custom_target(${target}_page DEPENDS "${CMAKE_BINARY_DIR}/index.html")
  add_dependencies(${target} ${target}_page)
endfunction()
