// The natives of AndroidLibraryCheck: what the app's Android main does first, and the five
// bridge calls the scenes make, for a JVM to drive.
#include <android/log.h>
#include <jni.h>

#include "app/game_application.h"
#include "bridge/interface_jni.h"
#include "engine/platform/android/android_log.h"

extern "C" JNIEXPORT void JNICALL Java_com_chaatcorner_game_AndroidLibraryCheck_startGame(JNIEnv*,
                                                                                          jclass) {
    eng::installAndroidLog();
    // A device logs debug lines; Debian's liblog starts at info.
    __android_log_set_minimum_priority(ANDROID_LOG_DEBUG);
    GameEntryPoint();
}

extern "C" JNIEXPORT void JNICALL
Java_com_chaatcorner_game_AndroidLibraryCheck_callEveryBridgeOperation(JNIEnv*, jclass) {
    InterfaceJNI::IntertialCall();
    InterfaceJNI::BannerHide();
    InterfaceJNI::RateGame();
    InterfaceJNI::Share();
    InterfaceJNI::MoreGame();
}
