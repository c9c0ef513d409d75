# Runs AndroidLibraryCheck in a JVM and checks both what it says and the debug line the
# game's entry point wrote through Android's log (Debian's liblog prints it on standard error
# as "main D <time> <pid> <tid> GameEntryPoint").
#
#     cmake -DJAVA=... -DCLASSES=... -DLIBRARY_DIR=... [-DPRELOAD=...] -P run_android_check.cmake
#
# PRELOAD, for a sanitized library: AddressSanitizer's runtime, loaded first. The JVM's own
# signals and the memory it keeps to the end are not the library's faults.
set(environment)
if(PRELOAD)
  set(environment ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD}
                  ASAN_OPTIONS=detect_leaks=0:handle_segv=0)
endif()
execute_process(
  COMMAND ${environment} ${JAVA} -Xcheck:jni -Djava.library.path=${LIBRARY_DIR} -cp ${CLASSES}
          com.chaatcorner.game.AndroidLibraryCheck
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the check exited with ${code}:\n${out}\n${err}")
endif()
if(NOT out MATCHES "every bridge call reached AppActivity once")
  message(FATAL_ERROR "the bridge calls did not all reach AppActivity:\n${out}\n${err}")
endif()
if(NOT err MATCHES "main D [^\n]* GameEntryPoint\n")
  message(FATAL_ERROR "no debug line 'GameEntryPoint' with tag main in Android's log:\n${err}")
endif()
