/*
 * Calls static Java methods by name on a class that is looked up once. bind() finds the class and
 * keeps a global reference, call() uses it, and unbind() releases it. Each opens an AttachedEnv
 * for its own scope, because a JNI environment belongs to one thread and cannot be stored.
 */
#include "bridge/java_static_caller.h"

#include "bridge/attached_env.h"

namespace {

// True if an exception was pending; it is cleared so that the next JNI call is legal.
bool clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

JavaStaticCaller::~JavaStaticCaller() {
    unbind();
}

void JavaStaticCaller::bind(JavaVM* vm, const std::string& className) {
    // Must come before vm_ changes, since the old reference has to be released through the VM it
    // came from.
    unbind();
    vm_ = vm;
    AttachedEnv attached(vm_);
    JNIEnv* env = attached.env();
    if (env == nullptr) return;
    jclass local = env->FindClass(className.c_str());
    if (clearPendingException(env) || local == nullptr) return;
    // The local reference is good only on this thread and for a limited time; the global one lets
    // later calls from other threads use the class.
    class_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
}

void JavaStaticCaller::unbind() {
    if (class_ != nullptr) {
        AttachedEnv attached(vm_);
        if (JNIEnv* env = attached.env()) env->DeleteGlobalRef(class_);
        class_ = nullptr;
    }
    vm_ = nullptr;
}

JavaStaticCaller::Outcome JavaStaticCaller::call(const char* methodName) const {
    // After unbind() or a null bind the answer is NoVm; NoClass means there is a VM but bind()
    // could not get the class.
    if (vm_ == nullptr) return Outcome::NoVm;
    if (class_ == nullptr) return Outcome::NoClass;
    AttachedEnv attached(vm_);
    JNIEnv* env = attached.env();
    if (env == nullptr) return Outcome::NoEnv;
    jmethodID method = env->GetStaticMethodID(class_, methodName, "()V");
    // A failed lookup leaves a Java exception pending, so it is cleared before returning.
    if (clearPendingException(env) || method == nullptr) return Outcome::NoMethod;
    env->CallStaticVoidMethod(class_, method);
    // An exception thrown by the Java method ends here and reaches the caller only as Threw.
    return clearPendingException(env) ? Outcome::Threw : Outcome::Called;
}

const char* outcomeName(JavaStaticCaller::Outcome outcome) {
    switch (outcome) {
        case JavaStaticCaller::Outcome::Called:
            return "called";
        case JavaStaticCaller::Outcome::NoVm:
            return "no Java VM";
        case JavaStaticCaller::Outcome::NoEnv:
            return "thread could not be attached";
        case JavaStaticCaller::Outcome::NoClass:
            return "activity class not found";
        case JavaStaticCaller::Outcome::NoMethod:
            return "method not found";
        case JavaStaticCaller::Outcome::Threw:
            return "method threw";
    }
    return "unknown";
}
