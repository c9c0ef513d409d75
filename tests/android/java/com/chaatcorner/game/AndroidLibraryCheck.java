package com.chaatcorner.game;

// Loads the game's library as Android does, so that its JNI_OnLoad runs with this class's
// loader, then starts the game's entry point and makes every bridge call once. Exits 0 when
// each call reached AppActivity exactly once.
public final class AndroidLibraryCheck {
    private static native void startGame();

    private static native void callEveryBridgeOperation();

    public static void main(String[] args) {
        System.loadLibrary("chaat_android_check");
        startGame();
        callEveryBridgeOperation();
        int[] counts = {
            AppActivity.IntertialCallCount, AppActivity.BannerHideCount,
            AppActivity.RateGameCount, AppActivity.ShareCount, AppActivity.MoreGameCount,
        };
        String seen = String.format("IntertialCall %d, BannerHide %d, RateGame %d, Share %d, MoreGame %d",
            counts[0], counts[1], counts[2], counts[3], counts[4]);
        for (int count : counts) {
            if (count != 1) {
                System.out.println("AppActivity was called " + seen);
                System.exit(1);
            }
        }
        System.out.println("every bridge call reached AppActivity once: " + seen);
    }
}
