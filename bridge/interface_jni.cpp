#include "bridge/interface_jni.h"

#include <jni.h>

#include "bridge/java_static_caller.h"
#include "engine/engine.h"

const char* const AppActivityClassName = "com/chaatcorner/game/AppActivity";

namespace {

// Never destroyed: releasing a Java reference while the process exits would call into a VM
// that may already be shutting down.
JavaStaticCaller& activity() {
    static auto* caller = new JavaStaticCaller;
    return *caller;
}

void callActivity(const char* method) {
    const bool tracing = eng::hasEngine();
    if (tracing) eng::trace().emit(eng::TraceEvent("bridge").str("call", method));
    const JavaStaticCaller::Outcome outcome = activity().call(method);
    const bool absorbed =
        outcome != JavaStaticCaller::Outcome::Called && outcome != JavaStaticCaller::Outcome::NoVm;
    if (tracing && absorbed) {
        eng::trace().emit(eng::TraceEvent("bridge_absorbed")
                              .str("call", method)
                              .str("why", outcomeName(outcome)));
    }
}

}  // namespace

void InterfaceJNI::IntertialCall() {
    callActivity("IntertialCall");
}
void InterfaceJNI::BannerHide() {
    callActivity("BannerHide");
}
void InterfaceJNI::RateGame() {
    callActivity("RateGame");
}
void InterfaceJNI::Share() {
    callActivity("Share");
}
void InterfaceJNI::MoreGame() {
    callActivity("MoreGame");
}

void InterfaceJNI::setJavaVM(JavaVM_* vm) {
    activity().bind(vm, AppActivityClassName);
}

#ifdef __ANDROID__
// The app loads the game library from its own Java thread, whose class loader knows the
// activity class: the one moment the class can be resolved.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    InterfaceJNI::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
#endif
