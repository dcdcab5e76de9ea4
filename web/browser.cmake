# The browser build (scripts/web): the game compiled to WebAssembly against
# the libraries scripts/web-libs built into VOLLEY_WEB_PREFIX, with the
# project's own page and the content and font packed in.

set(VOLLEY_WEB_PREFIX "" CACHE PATH "Where scripts/web-libs installed the WebAssembly libraries")
if(NOT VOLLEY_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DVOLLEY_WEB_PREFIX=... (run scripts/web)")
endif()
# Ahead of emscripten's own sysroot, whose SDL2 package would ask for the
# port download that cannot happen here.
list(PREPEND CMAKE_FIND_ROOT_PATH "${VOLLEY_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${VOLLEY_WEB_PREFIX}")
set(SDL2_DIR "${VOLLEY_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "SDL2 built by scripts/web-libs" FORCE)

# Fills in what this emscripten's C++ library lacks (web/compat/*).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
# The game reports bad content and damaged saves by exceptions.
add_compile_options(-fexceptions)
# Its coroutines live under std::experimental (web/compat/coroutine).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The libraries are built static, under their -static names.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image reads PNG through its bundled stb and writes it through its
# bundled miniz, yet its package file asks for libpng unless a PNG::PNG
# target exists: an empty one answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(Freetype REQUIRED)
find_package(box2d REQUIRED CONFIG)
set(ZLIB_INCLUDE_DIR "${VOLLEY_WEB_PREFIX}/include" CACHE PATH "zlib built by scripts/web-libs" FORCE)
set(ZLIB_LIBRARY "${VOLLEY_WEB_PREFIX}/lib/libz.a" CACHE FILEPATH "zlib built by scripts/web-libs" FORCE)
# Box2D was built with web/box2d/b2_user_settings.h; the game must read it too.
set_property(TARGET box2d::box2d APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS B2_USER_SETTINGS)
foreach(pair "SDL2::SDL2;SDL2::SDL2-static" "SDL2_ttf::SDL2_ttf;SDL2_ttf::SDL2_ttf-static"
             "SDL2_image::SDL2_image;SDL2_image::SDL2_image-static")
  list(GET pair 0 wanted)
  list(GET pair 1 built)
  if(NOT TARGET ${wanted})
    add_library(${wanted} INTERFACE IMPORTED)
    set_target_properties(${wanted} PROPERTIES INTERFACE_LINK_LIBRARIES ${built})
  endif()
endforeach()
set_property(TARGET SDL2_ttf::SDL2_ttf APPEND PROPERTY INTERFACE_LINK_LIBRARIES Freetype::Freetype)

# The page, the packed files and the browser's storage for the game.
function(volley_browser_page target)
  set(web ${CMAKE_SOURCE_DIR}/web)
  # The game's face, from fonts-league-spartan, and DejaVu, from fonts-dejavu-core, behind it.
  find_file(VOLLEY_WEB_FONT LeagueSpartan-Bold.otf PATHS /usr/share/fonts/opentype/league-spartan
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_file(VOLLEY_WEB_FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sFORCE_FILESYSTEM=1 -lidbfs.js
    # SDL2's browser code calls these helpers of emscripten's (named in a
    # file: their names start with '$', which the build tools would mangle).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl-helpers.json
    # The page's automation asks the game through these.
    -sEXPORTED_RUNTIME_METHODS=ccall
    "SHELL:--pre-js ${web}/storage-pre.js"
    "SHELL:--js-library ${web}/pixel-ratio.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${VOLLEY_WEB_FONT}@/fonts/LeagueSpartan-Bold.otf"
    "SHELL:--preload-file ${VOLLEY_WEB_FALLBACK_FONT}@/fonts/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${web}/inputs@/input")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/storage-pre.js ${web}/pixel-ratio.js)
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${web}/inputs/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packed})
endfunction()
