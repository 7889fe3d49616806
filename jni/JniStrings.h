#pragma once

#include <jni.h>

#include <string>

// The native text of a Java string: its bytes in the GB2312 charset (the platform's convention); a null string
// is empty.
std::string jstring2str(JNIEnv* env, jstring text);
// A new Java string (a local reference) of UTF-8 text. It goes through UTF-16, so characters beyond the first
// plane arrive whole and malformed bytes arrive as U+FFFD instead of breaking the VM's string check.
jstring str2jstring(JNIEnv* env, const std::string& text);
