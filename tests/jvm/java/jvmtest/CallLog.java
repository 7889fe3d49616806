package jvmtest;

import java.util.ArrayList;
import java.util.List;

/** The calls a stand-in received, taken by the test. */
public class CallLog {
    private final List<String> calls = new ArrayList<>();

    public synchronized void add(String call) {
        calls.add(call);
    }

    public synchronized String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }
}
