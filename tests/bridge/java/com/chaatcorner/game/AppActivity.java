package com.chaatcorner.game;

// Stands in for the app's activity: counts each call so that the native tests can read the
// counts back, and can be told to throw like a Java side with a fault.
public final class AppActivity {
    public static int IntertialCallCount;
    public static int BannerHideCount;
    public static int RateGameCount;
    public static int ShareCount;
    public static int MoreGameCount;
    public static boolean throwNext;

    public static void IntertialCall() {
        IntertialCallCount++;
        throwIfAsked();
    }

    public static void BannerHide() {
        BannerHideCount++;
        throwIfAsked();
    }

    public static void RateGame() {
        RateGameCount++;
        throwIfAsked();
    }

    public static void Share() {
        ShareCount++;
        throwIfAsked();
    }

    public static void MoreGame() {
        MoreGameCount++;
        throwIfAsked();
    }

    private static void throwIfAsked() {
        if (!throwNext) return;
        throwNext = false;
        throw new IllegalStateException("no advertisement loaded");
    }
}
