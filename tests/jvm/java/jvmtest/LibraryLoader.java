package jvmtest;

/** Loads the game library for the classes of the class path, as the application does. */
public class LibraryLoader {
    public static void load(String path) {
        System.load(path);
    }
}
