/*
 * Checks how the payment table, the shop discount and the gift record turn their input into
 * results. Pay tables are written to a scratch file and read back through Load, since the lookups
 * work only on loaded rows. Discounts are tried on plain numbers and on parsed XML elements. The
 * gift record is serialized with empty fields so that its layout can be measured.
 */
#include "core/shop/CGPayManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <string>

#include "common/SocketPackage.h"
#include "core/shop/CGGiftServerInfo.h"
#include "core/shop/CGShopDiscount.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

// The temporary stream closes at the end of its statement, so the file is complete before Load
// opens it. EXPECT is used because ASSERT cannot return from a function with a result.
CGPayManager loaded(const std::string& xml) {
  std::string path = testsupport::scratchDir("pay") + "Pay.xml";
  std::ofstream(path) << xml;
  CGPayManager pay;
  EXPECT_TRUE(pay.Load(path));
  return pay;
}

// A price is nudged up slightly and must then equal a row's rmb; the result is money plus extra.
// 5.9999 counts as 6 and gives 60 + 2 = 62, while 5.99 stays in the 5 row and gives 51. 4.998 does
// not reach 5, so it gives 0.
TEST(CGPayManager, PriceMatchesTheRowAfterTheSmallNudge) {
  CGPayManager pay = loaded(
      "<Pay><PayInfo rmb='5' money='50' extra='1' product='p5'/>"
      "<PayInfo rmb='6' money='60' extra='2' product='p6'/></Pay>");
  struct Case {
    float price;
    int money;
  };
  // 1e20 does not fit an int, so it must give 0 without matching a row.
  for (Case c : {Case{5.9999f, 62}, Case{5.99f, 51}, Case{6.0f, 62}, Case{5.0f, 51}, Case{4.998f, 0},
                 Case{7.0f, 0}, Case{-1.0f, 0}, Case{1e20f, 0}}) {
    EXPECT_EQ(pay.RmbToMoney(c.price), c.money) << c.price;
  }
  EXPECT_FLOAT_EQ(pay.ProductidToRmb("p6"), 6.0f);
  EXPECT_FLOAT_EQ(pay.ProductidToRmb("p7"), 0.0f);
}

// The second row has no extra and keeps the 3 of the row before, so 2.0 gives 20 + 3 = 23. The
// product is not carried over and stays empty.
TEST(CGPayManager, MissingNumbersKeepThePreviousRowsValue) {
  CGPayManager pay =
      loaded("<Pay><PayInfo rmb='1' money='10' extra='3' product='a'/><PayInfo rmb='2' money='20'/></Pay>");
  ASSERT_EQ(pay.m_payInfos.size(), 2u);
  EXPECT_EQ(pay.m_payInfos[1].m_extra, 3);
  EXPECT_EQ(pay.m_payInfos[1].m_product, "");
  EXPECT_EQ(pay.RmbToMoney(2.0f), 23);
}

TEST(CGPayManager, SampleTableAndRefusedFiles) {
  CGPayManager pay;
  ASSERT_TRUE(pay.Load(testsupport::resourcePath("Pay.xml")));
  EXPECT_EQ(pay.RmbToMoney(30.0f), 330);
  testsupport::LogCapture log;
  EXPECT_FALSE(pay.Load(testsupport::scratchDir("pay-none") + "Pay.xml"));
  // A failed load also drops the rows of the earlier successful one.
  EXPECT_TRUE(pay.m_payInfos.empty());
  std::string path = testsupport::scratchDir("pay-root") + "Pay.xml";
  std::ofstream(path) << "<Other/>";
  EXPECT_FALSE(pay.Load(path));
  EXPECT_TRUE(log.contains("failed!"));
}

TEST(CGShopDiscount, PriceIsPercentOfTheListPrice) {
  CGShopDiscount discount;
  EXPECT_EQ(discount.DiscountedPrice(125), 125);
  discount.m_discount = 80;
  EXPECT_EQ(discount.DiscountedPrice(125), 100);
  discount.m_discount = 33;
  // 10 * 33 / 100 is 3.3, and the fraction is cut off.
  EXPECT_EQ(discount.DiscountedPrice(10), 3);
}

TEST(CGShopDiscount, ConfigNeedsTypeDiscountAndBothTimes) {
  struct Case {
    const char* xml;
    bool ok;
    const char* log;
  };
  const Case cases[] = {
      {"<D type='ticket' discount='70' starttime='2014-1-1-0-0-0' endtime='2014-2-1-0-0-0'/>", true, nullptr},
      {"<D type='coins' discount='70' starttime='2014-1-1-0-0-0' endtime='2014-2-1-0-0-0'/>", false,
       "type error"},
      {"<D type='gold' starttime='2014-1-1-0-0-0' endtime='2014-2-1-0-0-0'/>", false, "discount error"},
      {"<D type='money' discount='70' starttime='2014-1-1-0-0-0'/>", false, "time error"},
  };
  for (const Case& c : cases) {
    TiXmlDocument document;
    document.Parse(c.xml);
    testsupport::LogCapture log;
    CGShopDiscount discount;
    EXPECT_EQ(discount.LoadConfig(document.RootElement()), c.ok) << c.xml;
    // The accepted row has a null log text, which must not reach contains.
    if (c.log) {
      EXPECT_TRUE(log.contains(c.log)) << c.xml;
    }
    if (c.ok) {
      EXPECT_EQ(discount.m_type, 1);
      EXPECT_EQ(discount.m_discount, 70);
      EXPECT_EQ(discount.m_endTime.GetTime_Str(), "2014-02-01-00-00-00");
    }
  }
}

TEST(CGGiftServerInfo, EmptyNumberListHasAFourByteCount) {
  CGGiftServerInfo gift;
  SocketPackage out;
  gift.create(&out);
  // four int, the u32 count, one int, three empty strings, the empty bundle
  EXPECT_EQ(out.getLength(), 16 + 4 + 4 + 6 + 2);
  // The count starts at offset 16, after the four ints. The explicit length keeps the zero bytes,
  // which would otherwise end the string at once.
  EXPECT_EQ(std::string(out.getBuffer() + 16, 4), std::string(4, '\0'));
}

}  // namespace
