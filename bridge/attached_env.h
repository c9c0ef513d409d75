#pragma once

#include <jni.h>

// The calling thread's JNI environment for the length of one scope. A thread the VM does not
// know yet is attached here and detached again at the end; a thread that was attached before
// stays attached.
class AttachedEnv {
  public:
    explicit AttachedEnv(JavaVM* vm);
    ~AttachedEnv();
    AttachedEnv(const AttachedEnv&) = delete;
    AttachedEnv& operator=(const AttachedEnv&) = delete;

    // Null when there is no VM, the VM refuses the version, or attaching failed.
    JNIEnv* env() const { return env_; }

  private:
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
};
