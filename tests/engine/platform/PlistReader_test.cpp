/*
 * Parses a property list fixture into nested Dictionary, Array and String objects, then feeds
 * malformed texts to the parser and expects null for each.
 */
#include "engine/platform/PlistReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

using zivo::Dictionary;

class PlistReaderTest : public testsupport::EngineTest {};

TEST_F(PlistReaderTest, ReadsNestedDictionariesArraysAndLeaves) {
  Dictionary* texts = Dictionary::createWithContentsOfFile(testsupport::fixturePath("engine/texts.plist"));
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(texts->stringForKey("E_SUCCESS"), "Success");
  EXPECT_STREQ(texts->valueForKey("GREETING")->getCString(), "你好 %s");
  EXPECT_EQ(texts->valueForKey("missing"), nullptr);
  Dictionary* nested = texts->dictionaryForKey("nested");
  ASSERT_NE(nested, nullptr);
  // Leaves are kept as String whatever their element, and converted when read; that is why the
  // casts to String below hold for the booleans and the number alike.
  EXPECT_EQ(nested->valueForKey("count")->intValue(), 3);
  auto* flags = dynamic_cast<zivo::Array*>(nested->objectForKey("flags"));
  ASSERT_NE(flags, nullptr);
  ASSERT_EQ(flags->count(), 3u);
  EXPECT_TRUE(static_cast<zivo::String*>(flags->objectAtIndex(0))->boolValue());
  EXPECT_FALSE(static_cast<zivo::String*>(flags->objectAtIndex(1))->boolValue());
  EXPECT_FLOAT_EQ(static_cast<zivo::String*>(flags->objectAtIndex(2))->floatValue(), 1.5f);
}

TEST_F(PlistReaderTest, RefusesWhatIsNoPropertyList) {
  // Forty nested arrays with matching end tags are well formed, so nesting depth is left as the
  // reason for refusing them.
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "<array>";
  for (int i = 0; i < 40; ++i) deep += "</array>";
  // A key without a value, a string in a key's place, an unknown element and an empty plist reject
  // the whole text; no partial result is returned.
  const char* cases[] = {
      "not xml at all",
      "<plist><dict><key>a</key></dict></plist>",
      "<plist><dict><string>no key</string><string>x</string></dict></plist>",
      "<plist><dict><key>a</key><unknown/></dict></plist>",
      "<plist></plist>",
      "",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(zivo::PlistReader::parse(text, std::strlen(text)), nullptr);
  }
  std::string plist = "<plist>" + deep + "</plist>";
  EXPECT_EQ(zivo::PlistReader::parse(plist.data(), plist.size()), nullptr);
  EXPECT_EQ(Dictionary::createWithContentsOfFile("missing.plist"), nullptr);
}

}  // namespace
