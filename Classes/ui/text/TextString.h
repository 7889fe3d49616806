#pragma once

// The localised text table "fonts/textstrings.xml" (a property list of key to text), loaded on the first
// lookup and kept until Clear(). Texts are formats from outside the code: put numbers into them with
// CGTextFormatter, never with printf.
namespace TextString {

constexpr const char* kFileName = "fonts/textstrings.xml";
constexpr const char* kMissing = "NULL";

// The text of the key, or "NULL" when the table cannot be loaded or has no such key (or the key is null).
// The pointer stays valid until Clear().
const char* GetTextString(const char* key);
// Loads the table unless it is loaded; false when the file cannot be read.
bool LoadXml();
// Releases the table; the next lookup reads the file again.
void Clear();
bool IsLoaded();

}  // namespace TextString
