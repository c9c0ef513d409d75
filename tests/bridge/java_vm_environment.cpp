/*
 * Starts a Java VM before the first test and lets tests read and write static fields of Java
 * classes by name. SetUp fills theVm and theEnv, so the functions below work only once the tests
 * have started. The field helpers go through theEnv, which JNI ties to the thread that created the
 * VM, while attachState asks the VM itself and so can be called from other threads.
 */
#include "tests/bridge/java_vm_environment.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

JavaVM* theVm = nullptr;
JNIEnv* theEnv = nullptr;

class JavaVmEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + CHAAT_JAVA_CLASS_PATH;
        // The VM's own JNI checks catch misuse the tests do not look for directly.
        std::string checks = "-Xcheck:jni";
        // JNI takes the option text as plain char pointers, so both strings must stay alive until
        // JNI_CreateJavaVM returns.
        JavaVMOption options[2] = {{classPath.data(), nullptr}, {checks.data(), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&theVm, &env, &args), JNI_OK) << "could not create the JVM";
        theEnv = static_cast<JNIEnv*>(env);
    }
};

// Registered before main runs; the VM itself is only created when the tests start.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

jclass findClass(const char* className) {
    jclass cls = theEnv->FindClass(className);
    if (cls == nullptr) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        theEnv->ExceptionClear();
        ADD_FAILURE() << "test class " << className << " not found";
    }
    return cls;
}

jfieldID staticField(jclass cls, const char* field, const char* signature) {
    jfieldID id = theEnv->GetStaticFieldID(cls, field, signature);
    if (id == nullptr) {
        theEnv->ExceptionClear();
        ADD_FAILURE() << "static field " << field << " not found";
    }
    return id;
}

}  // namespace

JavaVM* testVm() {
    return theVm;
}
JNIEnv* mainEnv() {
    return theEnv;
}

// Gives -1 if the class or field is missing; the recorded test failure tells that apart from a
// field holding -1.
jint staticInt(const char* className, const char* field) {
    jclass cls = findClass(className);
    if (cls == nullptr) return -1;
    jfieldID id = staticField(cls, field, "I");
    const jint value = id == nullptr ? -1 : theEnv->GetStaticIntField(cls, id);
    // The main thread has no Java caller to return to, so local references would pile up unless
    // deleted by hand.
    theEnv->DeleteLocalRef(cls);
    return value;
}

void setStaticInt(const char* className, const char* field, jint value) {
    jclass cls = findClass(className);
    if (cls == nullptr) return;
    if (jfieldID id = staticField(cls, field, "I")) theEnv->SetStaticIntField(cls, id, value);
    theEnv->DeleteLocalRef(cls);
}

void setStaticBool(const char* className, const char* field, bool value) {
    jclass cls = findClass(className);
    if (cls == nullptr) return;
    if (jfieldID id = staticField(cls, field, "Z")) {
        theEnv->SetStaticBooleanField(cls, id, value ? JNI_TRUE : JNI_FALSE);
    }
    theEnv->DeleteLocalRef(cls);
}

jint attachState() {
    void* env = nullptr;
    return theVm->GetEnv(&env, JNI_VERSION_1_6);
}
