# The browser build (emcmake): the web backend, the page's player, and the site a static
# server serves, in ${CMAKE_BINARY_DIR}/site.
set(CHAAT_SITE ${CMAKE_BINARY_DIR}/site)

file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/platform/web/*.cpp)
add_library(engine_web STATIC ${WEB_BACKEND_SOURCES})
target_link_libraries(engine_web PUBLIC engine engine_sdl PRIVATE PkgConfig::SDL2)

file(GLOB WEB_PLAYER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.cpp)
add_executable(chaat-corner ${WEB_PLAYER_SOURCES})
target_link_libraries(chaat-corner PRIVATE player engine_web PkgConfig::SDL2)
set_target_properties(chaat-corner PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CHAAT_SITE})
# The asset pack is one preloaded file beside the program, unpacked at /assets before main.
target_link_options(chaat-corner PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/*.tsv"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/icons")
set_property(TARGET chaat-corner APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/assets)

# The page with its scripts and manifest, its icons, the loading screen's two pictures (shown
# before the program has arrived) and the scripts the address can name.
file(GLOB_RECURSE page_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/scripts
  ${CMAKE_SOURCE_DIR}/scripts/*.script)
file(GLOB page_icons CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets
  ${CMAKE_SOURCE_DIR}/assets/icons/*.png)
set(page_files)
# FOLDER FILE: a copy of FOLDER/FILE in the site, as FILE.
function(site_copy folder file)
  add_custom_command(OUTPUT ${CHAAT_SITE}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${folder}/${file} ${CHAAT_SITE}/${file}
    DEPENDS ${folder}/${file})
  set(page_files ${page_files} ${CHAAT_SITE}/${file} PARENT_SCOPE)
endfunction()
foreach(file index.html download.js site_loader.js device_page.js manifest.webmanifest)
  site_copy(${CMAKE_SOURCE_DIR}/web ${file})
endforeach()
foreach(icon IN LISTS page_icons)
  site_copy(${CMAKE_SOURCE_DIR}/assets ${icon})
endforeach()
foreach(picture Loddig_bg.png Title.png)
  add_custom_command(OUTPUT ${CHAAT_SITE}/loading/${picture}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${picture}
            ${CHAAT_SITE}/loading/${picture}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/${picture})
  list(APPEND page_files ${CHAAT_SITE}/loading/${picture})
endforeach()
foreach(script IN LISTS page_scripts)
  add_custom_command(OUTPUT ${CHAAT_SITE}/scripts/${script}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/scripts/${script}
            ${CHAAT_SITE}/scripts/${script}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/${script})
  list(APPEND page_files ${CHAAT_SITE}/scripts/${script})
endforeach()

# emcc spends most of each compile on the standard headers: every library of the browser build
# reads them once, precompiled. (The libc++ check compiles without, so a missing include still
# shows there.)
foreach(target engine engine_sdl engine_headless engine_web bridge game player chaat-corner)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <cmath> <functional> <map> <memory> <optional> <sstream> <string> <vector>)
endforeach()

# The site made one versioned whole (the program's sizes in the page, the service worker
# naming every file of this build), then every file a server may send compressed, beside
# itself as FILE.gz and FILE.br.
find_program(CHAAT_NODE node REQUIRED)
add_custom_command(OUTPUT ${CHAAT_SITE}/compressed.stamp
  COMMAND ${CHAAT_NODE} ${CMAKE_SOURCE_DIR}/tools/web/offline-site.mjs ${CHAAT_SITE}
  COMMAND ${CHAAT_NODE} ${CMAKE_SOURCE_DIR}/tools/web/precompress.mjs ${CHAAT_SITE}
          chaat-corner.js chaat-corner.wasm chaat-corner.data index.html service-worker.js
  COMMAND ${CMAKE_COMMAND} -E touch ${CHAAT_SITE}/compressed.stamp
  DEPENDS chaat-corner ${page_files} ${CMAKE_SOURCE_DIR}/web/service-worker.js
          ${CMAKE_SOURCE_DIR}/tools/web/offline-site.mjs ${CMAKE_SOURCE_DIR}/tools/web/precompress.mjs
  COMMENT "Making the site one build, compressed for servers that send it so")
add_custom_target(site ALL DEPENDS ${page_files} ${CHAAT_SITE}/compressed.stamp)
