# The browser build (emcmake cmake ... -DTORRETA_WEB_PREFIX=<folder printed by
# scripts/web-deps.sh>): the libraries come from that folder as the same imported targets the
# desktop build finds on the system, so the layers below link unchanged. The page is made by
# `torreta_web_page` below; scripts/build-web.sh drives it all.

set(TORRETA_WEB_PREFIX "" CACHE PATH "Folder holding the browser build's libraries (include/, lib/)")
if(NOT EXISTS "${TORRETA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "TORRETA_WEB_PREFIX must name the folder scripts/web-deps.sh printed")
endif()
set(TORRETA_TESTS OFF CACHE BOOL "" FORCE)
set(TORRETA_BENCH OFF CACHE BOOL "" FORCE)
set(TORRETA_SANITIZE OFF CACHE BOOL "" FORCE)

set(web_include ${TORRETA_WEB_PREFIX}/include)
set(web_lib ${TORRETA_WEB_PREFIX}/lib)

function(torreta_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDE;LIBS;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  if(arg_INCLUDE)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDE}")
  endif()
  set(libs)
  foreach(lib IN LISTS arg_LIBS)
    list(APPEND libs ${web_lib}/lib${lib}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs};${arg_LINK}")
endfunction()

torreta_web_library(glm::glm INCLUDE ${web_include})
torreta_web_library(SQLite::SQLite3 INCLUDE ${web_include} LIBS sqlite3)
torreta_web_library(PkgConfig::BULLET INCLUDE ${web_include}/bullet LIBS BulletDynamics BulletCollision LinearMath)
# No threads in the browser build: shared memory (and with it threads) needs a cross-origin
# isolated page, which every way of serving it would have to give.
torreta_web_library(Threads::Threads)
torreta_web_library(PkgConfig::SDL2 INCLUDE ${web_include}/SDL2 LIBS SDL2)
torreta_web_library(PkgConfig::OPENAL LINK -lopenal)
torreta_web_library(PkgConfig::IMGUI INCLUDE "${web_include}/imgui;${web_include}/stb" LIBS imgui stb)
torreta_web_library(OpenGL::GL LINK "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")

# libc++ 13 has coroutines only as <experimental/coroutine>; compat/ supplies <coroutine>.
add_compile_options(-isystem ${CMAKE_CURRENT_LIST_DIR}/compat -Wno-deprecated-experimental-coroutine)

# The page: HTML shell, its script, the game's wasm and the font in a preloaded data file; then
# what installing and offline play need (scripts/web/package-site.mjs).
function(torreta_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/src/app/web)
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
                                             LINK_DEPENDS "${web}/shell.html;${web}/page.js;${web}/library.js;${CMAKE_SOURCE_DIR}/scripts/web/package-site.mjs;${CMAKE_SOURCE_DIR}/scripts/web/sw.js")
  target_link_options(${target} PRIVATE
    --shell-file ${web}/shell.html --pre-js ${web}/page.js --js-library ${web}/library.js
    -sMINIFY_HTML=0 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sEXIT_RUNTIME=0 -lidbfs.js -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"cwrap\",\"UTF8ToString\"]"
    --preload-file ${font}@${font})
  # Icons, manifest, service worker and gzip copies, after every link.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND node ${CMAKE_SOURCE_DIR}/scripts/web/package-site.mjs ${CMAKE_BINARY_DIR}/site ${CMAKE_SOURCE_DIR}/data/torreta.svg
    VERBATIM)
endfunction()
