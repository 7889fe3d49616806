package org.zerbix.platform;

import jvmtest.CallLog;

/** Stand-in of the web and crash class: records the game's calls. */
public class GameUrl {
    private static final CallLog calls = new CallLog();

    private static void record(String call) {
        calls.add(call);
    }

    public static String[] takeCalls() {
        return calls.take();
    }

    public static void openURL(String url) {
        record("openURL(" + url + ")");
    }

    public static void OpenUrlInGame(String url, int left, int top, int right, int bottom) {
        record("OpenUrlInGame(" + url + "," + left + "," + top + "," + right + "," + bottom + ")");
    }

    public static void CloseUrlInGame() {
        record("CloseUrlInGame()");
    }

    public static void onNativeCrashed() {
        record("onNativeCrashed()");
    }
}
