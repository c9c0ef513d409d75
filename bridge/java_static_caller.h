#pragma once

#include <jni.h>

#include <string>

// Calls static, argument-less, void Java methods of one class by name. The class is resolved
// once, when bound, on the binding thread: a thread attached from native code later sees only
// the system class loader, not the app's classes. Every failure (no VM, no class, no method,
// a Java exception) is absorbed and leaves no exception pending.
class JavaStaticCaller {
  public:
    enum class Outcome { Called, NoVm, NoEnv, NoClass, NoMethod, Threw };

    JavaStaticCaller() = default;
    ~JavaStaticCaller();
    JavaStaticCaller(const JavaStaticCaller&) = delete;
    JavaStaticCaller& operator=(const JavaStaticCaller&) = delete;

    // Releases the class of the previous VM, then resolves `className` (slash-separated) on
    // `vm`. A null VM just forgets.
    void bind(JavaVM* vm, const std::string& className);
    void unbind();

    Outcome call(const char* methodName) const;

    bool hasClass() const { return class_ != nullptr; }

  private:
    JavaVM* vm_ = nullptr;
    jclass class_ = nullptr;  // global reference, owned
};

const char* outcomeName(JavaStaticCaller::Outcome outcome);
