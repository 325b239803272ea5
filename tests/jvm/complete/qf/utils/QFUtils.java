package qf.utils;

/** A Java side for the tests. It notes each call, and acts on some payloads. */
public class QFUtils {
    /** Written with escapes, so that Java and C++ cannot agree on a wrong encoding. */
    private static final String GREETING = "\u5c24\u5a1c \ud83e\udd8b";

    private static String lastCall = "";

    static {
        System.loadLibrary("glimmerdale");
    }

    private static native void cppcallback(int code, String data, int type);

    private static native String javaActionRetString(int id);

    public static void cpp_actionvoid(int action, String data) {
        note(action + " " + describe(data));
    }

    public static void cpp_actionvoid_callback(int action, int arg, String data) {
        note(action + " " + arg + " " + describe(data));
        cppcallback(arg, data.equals("null") ? null : GREETING, 0);
    }

    public static String cpp_action_retstring(int action, String data) {
        switch (data) {
            case "last call": return lastCall;
            case "greeting": return GREETING;
            case "ask back": return "[" + javaActionRetString(action) + "]";
            case "null": return null;
            default:
                note(action + " " + describe(data));
                return data;
        }
    }

    private static String describe(String data) {
        return data.equals(GREETING) ? "greeting" : data;
    }

    private static void note(String call) {
        if (call.endsWith("throw")) throw new IllegalStateException("as asked");
        lastCall = call;
    }
}
