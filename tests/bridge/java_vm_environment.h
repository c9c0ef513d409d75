#pragma once

#include <jni.h>

// The one Java VM of the bridge test program, created before the first test (a process can
// hold only one) with the test classes on its class path.
JavaVM* testVm();
// The environment of the thread that created the VM (the tests' main thread).
JNIEnv* mainEnv();

// Static fields of a test class, read and written from the main thread.
jint staticInt(const char* className, const char* field);
void setStaticInt(const char* className, const char* field, jint value);
void setStaticBool(const char* className, const char* field, bool value);

// The thread's attachment state as the VM reports it: JNI_OK or JNI_EDETACHED.
jint attachState();
