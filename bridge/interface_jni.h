#pragma once

struct JavaVM_;

// The game's calls into the app's Java part: each one calls a static "()V" method of the
// activity class by name and returns at once. Without a Java VM (the desktop) a call only
// leaves its trace line.
class InterfaceJNI {
  public:
    static void IntertialCall();
    static void BannerHide();
    static void RateGame();
    static void Share();
    static void MoreGame();

    // Handed over by the platform once, on a thread that sees the app's classes; resolves
    // the activity class there and keeps a global reference. Null forgets it.
    static void setJavaVM(JavaVM_* vm);
};

// JNI class path of the app's activity class.
extern const char* const AppActivityClassName;
