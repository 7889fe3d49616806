package org.zerbix.platform;

import java.util.ArrayList;
import java.util.List;

/** Stand-in of the web and crash class: records the game's calls. */
public class GameUrl {
    private static final List<String> calls = new ArrayList<>();

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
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
