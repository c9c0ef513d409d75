# The layer check on small source trees: every include against the layers is named and fails
# the check, and a tree whose includes all run down the layers passes.
#
#     cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P layer_check_test.cmake
cmake_minimum_required(VERSION 3.20)

# A file, the include line it holds, and what the check must say about it.
set(bad_cases
  "engine/draw.cpp|#include <SDL.h>|core may not include sdl headers"
  "engine/save.cpp|#include <sys/stat.h>|core may not include os headers"
  "engine/wait.cpp|#  include <unistd.h>|core may not include os headers"
  "engine/stage.cpp|#include \"engine/platform/sdl/sdl_view.h\"|core may not include sdl"
  "engine/view.cpp|#include \"engine/platform/web/web_view.h\"|core may not include web"
  "engine/log.cpp|#include \"../kit/level_index.h\"|core may not include kit"
  "kit/scene_kit.cpp|#include \"screens/main_menu.h\"|kit may not include screens"
  "kitchen/dough.cpp|#include \"app/game_application.h\"|kitchen may not include shell"
  "assembly/eating.cpp|#include \"player/run_loop.h\"|assembly may not include player"
  "kitchen/dough.cpp|#include \"screens/main_menu.h\"|kitchen may not include screens"
  "kitchen/frying.cpp|#include \"assembly/sev_puri.h\"|kitchen may not include assembly"
  "assembly/eating.cpp|#include \"kitchen/play_area.h\"|assembly may not include kitchen"
  "assembly/eating.cpp|#include \"../screens/level_screen.h\"|assembly may not include screens"
  "screens/main_menu.cpp|#include \"kitchen/play_area.h\"|screens may not include kitchen"
  "screens/level_screen.cpp|#include \"assembly/dahi_puri.h\"|screens may not include assembly"
  "player/soak.cpp|#include \"kitchen/play_area.h\"|player may not include kitchen"
  "app/shell.cpp|#include \"engine/platform/headless/headless_view.h\"|shell may not include headless"
  "bridge/call.cpp|#include <SDL2/SDL.h>|bridge may not include sdl headers"
  "engine/platform/sdl/view.cpp|#include \"engine/platform/headless/headless_view.h\"|sdl may not include headless"
  "kit/scene_kit.cpp|#include \"engine/platform/web/web_page.h\"|kit may not include web"
  "app/shell.cpp|#include \"engine/platform/android/android_log.h\"|shell may not include android"
  "engine/platform/android/log.cpp|#include <SDL.h>|android may not include sdl headers"
  "web/main.cpp|#include <SDL.h>|webplayer may not include sdl headers"
)

# Every arrow the layers allow, once.
set(good_files
  "engine/core.cpp|#include <vector>\n#include <zlib.h>\n#include \"engine/core.h\""
  "engine/platform/sdl/view.cpp|#include <SDL.h>\n#include <unistd.h>\n#include \"engine/core.h\""
  "engine/platform/headless/view.cpp|#include \"engine/core.h\""
  "bridge/call.cpp|#include <jni.h>\n#include \"engine/core.h\""
  "kit/scene.cpp|#include \"bridge/call.h\"\n#include \"engine/core.h\""
  "screens/menu.cpp|#include \"kit/scene.h\"\n#include \"bridge/call.h\"\n#include \"screens/menu.h\""
  "kitchen/pan.cpp|#include \"kit/scene.h\"\n#include \"bridge/call.h\"\n#include \"kitchen/pan.h\""
  "assembly/plate.cpp|#include \"kit/scene.h\"\n#include \"bridge/call.h\"\n#include \"assembly/plate.h\""
  "app/shell.cpp|#include \"screens/menu.h\"\n#include \"kitchen/pan.h\"\n#include \"assembly/plate.h\"\n#include \"kit/scene.h\""
  "player/main.cpp|#include \"app/shell.h\"\n#include \"kit/probe.h\"\n#include \"engine/platform/sdl/view.h\"\n#include \"engine/platform/headless/view.h\""
  "engine/platform/android/log.cpp|#include <android/log.h>\n#include \"engine/core.h\""
  "engine/platform/web/page.cpp|#include <SDL.h>\n#include <emscripten/html5.h>\n#include \"engine/platform/sdl/view.h\""
  "web/main.cpp|#include <emscripten.h>\n#include \"engine/platform/web/page.h\"\n#include \"player/runner.h\"\n#include \"app/shell.h\""
)

function(run_check tree result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

set(index 0)
foreach(case IN LISTS bad_cases)
  string(REPLACE "|" ";" cells "${case}")
  list(GET cells 0 file)
  list(GET cells 1 include)
  list(GET cells 2 expected)
  set(tree ${WORK}/bad_${index})
  math(EXPR index "${index} + 1")
  file(REMOVE_RECURSE ${tree})
  # The headers that cases name by a path relative to the including file.
  foreach(header kit/level_index.h screens/level_screen.h)
    file(WRITE ${tree}/${header} "#pragma once\n")
  endforeach()
  file(WRITE ${tree}/${file} "#include <string>\n${include}\n")
  run_check(${tree} code out)
  string(REGEX REPLACE "^#[ \t]*" "#" shown "${include}")
  string(FIND "${out}" "${file}: ${shown}: ${expected}" at)
  if(code EQUAL 0 OR at EQUAL -1)
    message(SEND_ERROR "${file} with '${include}': expected the check to fail saying "
                       "'${expected}', got exit ${code}:\n${out}")
  endif()
endforeach()

set(tree ${WORK}/good)
file(REMOVE_RECURSE ${tree})
foreach(entry IN LISTS good_files)
  string(REPLACE "|" ";" cells "${entry}")
  list(GET cells 0 file)
  list(GET cells 1 text)
  file(WRITE ${tree}/${file} "${text}\n")
endforeach()
run_check(${tree} code out)
if(NOT code EQUAL 0)
  message(SEND_ERROR "a tree whose includes all run down the layers failed:\n${out}")
endif()
