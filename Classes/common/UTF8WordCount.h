#pragma once

// Characters of a zero-terminated UTF-8 text, judged by lead bytes alone: below 0x80 one byte, 0xC0-0xDF two,
// 0xE0-0xEF three, 0xF0-0xFF four; a stray continuation byte counts nothing. A character cut short by the
// terminator still counts once, and nothing past the terminator is read. Null counts 0.
int getUTF8WordCount(const char* text);
