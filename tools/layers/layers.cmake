# Which code may include which. A source file belongs to the layer of the longest folder
# that holds it. It may include the headers of its own layer and of the layers its row
# names, and no system header of the kinds its row names last.
#
# Each scene folder is a room of its own: the scenes share only the kit, and the shell alone
# knows them all. The players read the game through the kit's probe and start it through the
# shell.
#
#   layer      folders                      may include                              no headers of
set(CHAAT_LAYERS
  "core      | engine                     |                                         | sdl os"
  "sdl       | engine/platform/sdl        | core                                    |"
  "headless  | engine/platform/headless   | core                                    | sdl"
  "android   | engine/platform/android    | core                                    | sdl"
  "web       | engine/platform/web        | core sdl                                |"
  "backends  | engine/platform            | core                                    |"
  "bridge    | bridge                     | core                                    | sdl"
  "kit       | kit                        | core bridge                             | sdl"
  "screens   | screens                    | core bridge kit                         | sdl"
  "kitchen   | kitchen                    | core bridge kit                         | sdl"
  "assembly  | assembly                   | core bridge kit                         | sdl"
  "shell     | app                        | core bridge kit screens kitchen assembly | sdl"
  "player    | player                     | core sdl headless bridge kit shell      | sdl"
  "webplayer | web                        | core web shell player                   | sdl"
)

# System headers by kind.
set(CHAAT_HEADERS_sdl "^SDL2?/|^SDL[A-Za-z0-9_]*\\.h$")
set(CHAAT_HEADERS_os
  "^(sys|netinet|arpa|net|android|GL|GLES[0-9]*|EGL|emscripten)/|^(unistd|fcntl|dirent|pthread|dlfcn|poll|pwd|grp|sched|semaphore|spawn|termios|syslog|libgen|glob|fnmatch|netdb|ifaddrs|utime|windows|jni|emscripten)\\.h$")

# Reads the table into CHAAT_LAYER_NAMES, CHAAT_LAYER_FOLDERS (every folder, the longest
# first) and, for each layer and folder, CHAAT_LAYER_SEES_<layer>,
# CHAAT_LAYER_FORBIDS_<layer> and CHAAT_LAYER_OF_<folder>.
macro(chaat_read_layers)
  set(CHAAT_LAYER_NAMES)
  set(CHAAT_LAYER_FOLDERS)
  foreach(row IN LISTS CHAAT_LAYERS)
    string(REPLACE "|" ";" cells "${row}")
    list(GET cells 0 name)
    list(GET cells 1 folders)
    list(GET cells 2 sees)
    list(GET cells 3 forbids)
    string(STRIP "${name}" name)
    string(REGEX MATCHALL "[^ ]+" folders "${folders}")
    string(REGEX MATCHALL "[^ ]+" CHAAT_LAYER_SEES_${name} "${sees}")
    string(REGEX MATCHALL "[^ ]+" CHAAT_LAYER_FORBIDS_${name} "${forbids}")
    list(APPEND CHAAT_LAYER_NAMES ${name})
    foreach(folder IN LISTS folders)
      set(CHAAT_LAYER_OF_${folder} ${name})
      list(APPEND CHAAT_LAYER_FOLDERS ${folder})
    endforeach()
  endforeach()
  # Longest first, so that engine/platform/sdl wins over engine.
  list(SORT CHAAT_LAYER_FOLDERS ORDER DESCENDING)
endmacro()
