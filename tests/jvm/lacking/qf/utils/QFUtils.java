package qf.utils;

/** A Java side that has none of the methods that the library calls. */
public class QFUtils {
    static {
        System.loadLibrary("glimmerdale");
    }
}
