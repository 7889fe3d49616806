package org.zerbix.platform;

import jvmtest.CallLog;

/** Stand-in of the platform class: records the game's calls and declares the game's native callbacks. */
public class AccessPlatform {
    private static final CallLog calls = new CallLog();
    /** The last text argument, exactly as it arrived. */
    public static String lastText;

    private static void record(String call) {
        calls.add(call);
    }

    public static String[] takeCalls() {
        return calls.take();
    }

    private static void recordText(String method, String text) {
        lastText = text;
        record(method + "(" + text + ")");
    }

    public static void PlatformLogin(String user, String password) {
        record("PlatformLogin(" + user + "," + password + ")");
    }

    public static void PlatformPay(int price) {
        record("PlatformPay(" + price + ")");
    }

    public static void PlatformUserCenter() {
        record("PlatformUserCenter()");
    }

    public static void PlatformSpecialCase(int value) {
        record("PlatformSpecialCase(" + value + ")");
    }

    public static void PlatformSetRoleID(String id) {
        recordText("PlatformSetRoleID", id);
    }

    public static void PlatformSetRoleName(String name) {
        recordText("PlatformSetRoleName", name);
    }

    public static void PlatformSetLevel(String level) {
        recordText("PlatformSetLevel", level);
    }

    public static void PlatformSetServerID(String id) {
        recordText("PlatformSetServerID", id);
    }

    public static void PlatformSetServerName(String name) {
        recordText("PlatformSetServerName", name);
    }

    public static void PlatformSetAccessToken(String token) {
        recordText("PlatformSetAccessToken", token);
    }

    public static void PlatformShowFloatButton(float x, float y, boolean show) {
        record("PlatformShowFloatButton(" + x + "," + y + "," + show + ")");
    }

    public static native void PlatformLogin_CallBack();
    public static native void PlatformPay_CallBack(String orderId);
    public static native void PlatformLogout_CallBack();
    public static native void SetAccountName(String name);
    public static native void SetNickName(String name);
    public static native void SetSid(String sid);
    public static native void SetPayPrice(int price);
    public static native void SetPayWayId(int way);
    public static native void SetLoginType(String tag);
    public static native void PlatformSpecificCallback(int code);
}
