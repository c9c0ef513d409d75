/*
 * Tests the caller that looks up a Java class and a static method by name and reports the outcome
 * as a value. A table of lookups runs on the main thread, one failing lookup runs on a detached
 * thread, and the last test follows a caller from unbound to bound and back. After failures the
 * tests also examine the JNI state, since an exception left pending would harm later calls.
 */
#include "bridge/java_static_caller.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/bridge/java_vm_environment.h"

namespace {

using Outcome = JavaStaticCaller::Outcome;

// One row of the lookup table: the class to bind, the method to call on it and the outcome
// expected.
struct LookupCase {
    const char* className;
    const char* method;
    Outcome expected;
};

// Each failing lookup leaves a Java exception behind unless the caller clears it.
constexpr LookupCase kLookups[] = {
    {"com/chaatcorner/game/NoSuchActivity", "Share", Outcome::NoClass},
    {"com/chaatcorner/game/BareActivity", "MoreGame", Outcome::NoMethod},
    {"com/chaatcorner/game/BareActivity", "Share", Outcome::NoMethod},     // takes an argument
    {"com/chaatcorner/game/BareActivity", "RateGame", Outcome::NoMethod},  // not static
    {"com/chaatcorner/game/AppActivity", "NoSuchMethod", Outcome::NoMethod},
    {"com/chaatcorner/game/AppActivity", "BannerHide", Outcome::Called},
};

// A JNI call that fails if an exception is still pending.
bool jniStillUsable() {
    // A core class that the VM can always find, so a null result points to the JNI state and not
    // to the lookup.
    jclass cls = mainEnv()->FindClass("java/lang/String");
    if (cls == nullptr) return false;
    // The main thread stays attached, so local references made here would pile up until it
    // detaches.
    mainEnv()->DeleteLocalRef(cls);
    return true;
}

TEST(JavaStaticCallerTest, FailedLookupsDoNothingAndLeaveNoPendingException) {
    setStaticInt("com/chaatcorner/game/BareActivity", "calls", 0);
    for (const LookupCase& c : kLookups) {
        // A new caller for each row keeps a class bound by an earlier row from answering for this
        // one.
        JavaStaticCaller caller;
        caller.bind(testVm(), c.className);
        // Checked before the call as well, because a missing class can already raise its exception
        // while binding.
        EXPECT_FALSE(mainEnv()->ExceptionCheck()) << "binding " << c.className;
        EXPECT_EQ(caller.call(c.method), c.expected) << c.className << "." << c.method;
        EXPECT_FALSE(mainEnv()->ExceptionCheck()) << c.className << "." << c.method;
        EXPECT_TRUE(jniStillUsable()) << c.className << "." << c.method;
    }
    // Stays 0 only if no BareActivity method that counts in this field ran, including the two
    // whose names match but whose form does not.
    EXPECT_EQ(staticInt("com/chaatcorner/game/BareActivity", "calls"), 0);
}

TEST(JavaStaticCallerTest, AFailedLookupOnADetachedThreadStillDetachesIt) {
    JavaStaticCaller caller;
    caller.bind(testVm(), "com/chaatcorner/game/BareActivity");
    // Starts as Called, which the test does not expect, so an unset result cannot pass.
    Outcome outcome = Outcome::Called;
    jint after = JNI_OK;
    std::thread worker([&] {
        outcome = caller.call("MoreGame");
        after = attachState();
    });
    worker.join();
    EXPECT_EQ(outcome, Outcome::NoMethod);
    EXPECT_EQ(after, JNI_EDETACHED);
}

TEST(JavaStaticCallerTest, UnboundOrReboundToNoVmCallsNothing) {
    JavaStaticCaller caller;
    EXPECT_EQ(caller.call("Share"), Outcome::NoVm);
    caller.bind(testVm(), "com/chaatcorner/game/AppActivity");
    // Shows that the first binding took hold, so the later false comes from rebinding without a
    // VM, although the class name is the same.
    EXPECT_TRUE(caller.hasClass());
    caller.bind(nullptr, "com/chaatcorner/game/AppActivity");
    EXPECT_FALSE(caller.hasClass());
    EXPECT_EQ(caller.call("Share"), Outcome::NoVm);
}

}  // namespace
