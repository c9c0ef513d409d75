/*
 * Calls the static InterfaceJNI functions against a real Java VM and reads counters in the Java
 * activity class to see which method ran. The fixture zeroes the counters and hands over the VM
 * before each test, and takes the VM away afterwards. The later tests look at thread attachment: a
 * call may attach a thread that was detached, but has to leave each thread in the state it found.
 */
#include "bridge/interface_jni.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/bridge/java_vm_environment.h"

namespace {

constexpr const char* kActivity = "com/chaatcorner/game/AppActivity";

// Pairs a bridge function with the static int field that its Java method counts in.
struct Operation {
    void (*call)();
    const char* counter;
};

constexpr Operation kOperations[] = {
    {&InterfaceJNI::IntertialCall, "IntertialCallCount"},
    {&InterfaceJNI::BannerHide, "BannerHideCount"},
    {&InterfaceJNI::RateGame, "RateGameCount"},
    {&InterfaceJNI::Share, "ShareCount"},
    {&InterfaceJNI::MoreGame, "MoreGameCount"},
};

class InterfaceJniTest : public testing::Test {
  protected:
    void SetUp() override {
        // The counters are read from kActivity, so the bridge must be bound to that same class or
        // the counts would say nothing about it.
        ASSERT_STREQ(AppActivityClassName, kActivity);
        resetActivity();
        InterfaceJNI::setJavaVM(testVm());
    }
    // Taking the VM away makes the next SetUp bind afresh.
    void TearDown() override { InterfaceJNI::setJavaVM(nullptr); }

    static void resetActivity() {
        for (const Operation& op : kOperations) setStaticInt(kActivity, op.counter, 0);
        setStaticBool(kActivity, "throwNext", false);
    }
    static jint count(const char* counter) { return staticInt(kActivity, counter); }
};

TEST_F(InterfaceJniTest, EachOperationReachesOnlyItsOwnJavaMethod) {
    for (const Operation& op : kOperations) {
        resetActivity();
        op.call();
        for (const Operation& other : kOperations) {
            // Both references point into kOperations, so comparing addresses tells whether they
            // are the same entry. After Share, for example, ShareCount must be 1 and the other
            // four 0.
            EXPECT_EQ(count(other.counter), &other == &op ? 1 : 0)
                << "after the call counted by " << op.counter << ", " << other.counter;
        }
    }
}

TEST_F(InterfaceJniTest, AThrowingJavaMethodLeavesNoPendingException) {
    setStaticBool(kActivity, "throwNext", true);
    InterfaceJNI::Share();
    // JNI forbids most calls while an exception is pending, so a leftover one would break the next
    // bridge call, which RateGame then tries out.
    EXPECT_FALSE(mainEnv()->ExceptionCheck());
    EXPECT_EQ(count("ShareCount"), 1);
    InterfaceJNI::RateGame();
    EXPECT_EQ(count("RateGameCount"), 1) << "the call after a throwing one must still work";
}

TEST_F(InterfaceJniTest, WithoutAVmCallsReachNothing) {
    InterfaceJNI::setJavaVM(nullptr);
    for (const Operation& op : kOperations) op.call();
    for (const Operation& op : kOperations) EXPECT_EQ(count(op.counter), 0) << op.counter;
    InterfaceJNI::setJavaVM(testVm());
    InterfaceJNI::BannerHide();
    EXPECT_EQ(count("BannerHideCount"), 1) << "handing the VM over again binds the class again";
}

TEST_F(InterfaceJniTest, ADetachedThreadIsAttachedForTheCallOnly) {
    // Both start at the opposite of the expected value, so a worker that never stored its result
    // fails the test.
    jint before = JNI_OK;
    jint after = JNI_OK;
    std::thread worker([&] {
        before = attachState();
        InterfaceJNI::RateGame();
        after = attachState();
    });
    worker.join();
    EXPECT_EQ(before, JNI_EDETACHED);
    EXPECT_EQ(count("RateGameCount"), 1);
    EXPECT_EQ(after, JNI_EDETACHED);
}

TEST_F(InterfaceJniTest, AnAttachedThreadStaysAttached) {
    jint after = JNI_EDETACHED;
    bool sameEnv = false;
    std::thread worker([&] {
        JNIEnv* env = nullptr;
        // In a lambda this assertion returns from the lambda only. The test still fails, and after
        // keeps JNI_EDETACHED.
        ASSERT_EQ(testVm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
        InterfaceJNI::MoreGame();
        after = attachState();
        void* envAfter = nullptr;
        testVm()->GetEnv(&envAfter, JNI_VERSION_1_6);
        // Comparing the environments matters as well as the state: a detach followed by a new
        // attach inside the call would also end in JNI_OK, but could hand out another JNIEnv.
        sameEnv = envAfter == env;
        // The worker attached itself, so it must detach before it ends; the bridge leaves that to
        // the thread's owner.
        testVm()->DetachCurrentThread();
    });
    worker.join();
    EXPECT_EQ(count("MoreGameCount"), 1);
    EXPECT_EQ(after, JNI_OK);
    EXPECT_TRUE(sameEnv);

    InterfaceJNI::Share();
    EXPECT_EQ(attachState(), JNI_OK) << "the VM's own main thread stays attached too";
}

}  // namespace
