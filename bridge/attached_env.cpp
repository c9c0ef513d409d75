/*
 * Asks the VM for the thread's environment first and attaches only if the thread is reported
 * detached; attachedHere_ records that, so the destructor undoes only its own attachment.
 */
#include "bridge/attached_env.h"

AttachedEnv::AttachedEnv(JavaVM* vm) : vm_(vm) {
    if (vm_ == nullptr) return;
    void* env = nullptr;
    const jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
        return;
    }
    if (state != JNI_EDETACHED) return;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) != JNI_OK) {
        env_ = nullptr;
        return;
    }
    attachedHere_ = true;
}

AttachedEnv::~AttachedEnv() {
    if (attachedHere_) vm_->DetachCurrentThread();
}
