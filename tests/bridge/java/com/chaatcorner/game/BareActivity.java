package com.chaatcorner.game;

// An activity whose methods do not match what the game looks up: one takes an argument, one
// is not static, and the others are missing.
public final class BareActivity {
    public static int calls;

    public static void Share(String text) {
        calls++;
    }

    public void RateGame() {
        calls++;
    }
}
