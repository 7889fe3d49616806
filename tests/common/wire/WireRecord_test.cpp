/*
 * Checks that the fields listed in WIRE_FIELDS turn into bytes and back, using filled records and
 * bytes put together by hand. The write and read helpers pass the bytes through SocketPackage and
 * SocketPackageIn without a frame. Fields travel in listed order, and parse returns 1 on success
 * or 0 once a field fails. A list's count precedes its items, 16 bits wide unless a wrapper picks
 * another width.
 */
#include "common/wire/WireRecord.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "support/LogCapture.h"

namespace {

struct Item {
  int m_id = 0;
  std::string m_name;
  WIRE_FIELDS(m_id, m_name)
};

// The bytes hold just the items, and each map key is taken from m_id. Without template arguments
// keyedBy uses a 16-bit count and keeps the first of two equal ids.
struct Keyed {
  std::map<int, Item> m_first;
  std::map<int, Item> m_last;
  WIRE_FIELDS(wire::keyedBy(m_first, &Item::m_id),
              wire::keyedBy<wire::CountWidth::I16, wire::OnDuplicate::KeepLast>(m_last, &Item::m_id))
};

// The -1 defaults show which fields a failed read did not reach.
struct Three {
  int m_a = -1;
  int m_b = -1;
  int m_c = -1;
  WIRE_FIELDS(m_a, m_b, m_c)
};

struct Top {
  std::vector<int> m_players;
  std::vector<int> m_pts;
  WIRE_FIELDS(wire::sharedCount(m_players, m_pts))
};

struct Sample {
  short m_short = 0;
  long long m_big = 0;
  float m_float = 0;
  bool m_flag = false;
  CGDateTime m_time;
  short m_fixed[3] = {0, 0, 0};
  std::vector<int> m_shortCounted;
  std::list<Item> m_intCounted;
  std::vector<int> m_uintCounted;
  std::set<int> m_set;
  std::map<int, Item> m_keepFirst;
  std::map<int, Item> m_keepLast;
  std::map<int, int> m_pairs;
  std::vector<Item> m_shared;
  std::vector<int> m_sharedPts;

  WIRE_FIELDS(m_short, m_big, m_float, m_flag, m_time, m_fixed, m_shortCounted,
              wire::int32Counted(m_intCounted), wire::uint32Counted(m_uintCounted), m_set,
              wire::keyedBy(m_keepFirst, &Item::m_id),
              wire::keyedBy<wire::CountWidth::I16, wire::OnDuplicate::KeepLast>(m_keepLast, &Item::m_id),
              wire::pairs<wire::CountWidth::I32>(m_pairs), wire::sharedCount(m_shared, m_sharedPts))
};

// These helpers copy the machine's own byte order, so they match the package's little-endian
// format on little-endian machines.
std::string i16(short v) { return std::string(reinterpret_cast<const char*>(&v), 2); }
std::string i32(int v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

template <class Record>
std::string write(Record& record) {
  SocketPackage out;
  record.create(&out);
  return std::string(out.getBuffer(), out.getLength());
}

template <class Record>
int read(Record& record, const std::string& bytes) {
  testsupport::LogCapture quiet;
  SocketPackageIn in(bytes.data(), bytes.size(), 0);
  return record.parse(&in);
}

TEST(WireRecord, EveryFieldKindReadsBackAsWritten) {
  Sample s;
  s.m_short = -3;
  s.m_big = 0x123456789LL;
  s.m_float = 1.5f;
  s.m_flag = true;
  s.m_time.SetTime_Str("2014-3-7-9-5-0");
  s.m_fixed[2] = 9;
  s.m_shortCounted = {1, 2, 3};
  s.m_intCounted = {{1, "a"}, {2, "b"}};
  s.m_uintCounted = {7};
  s.m_set = {5, 4};
  s.m_keepFirst = {{1, {1, "x"}}, {2, {2, "y"}}};
  s.m_keepLast = {{3, {3, "z"}}};
  s.m_pairs = {{10, 100}, {20, 200}};
  s.m_shared = {{1, "p"}, {2, "q"}};
  s.m_sharedPts = {30, 40};
  std::string bytes = write(s);

  Sample copy;
  ASSERT_EQ(read(copy, bytes), 1);
  // Writing the copy again covers the fields that have no check of their own below. Sets and maps
  // iterate in key order, so the 5, 4 given above cannot make the bytes differ.
  EXPECT_EQ(write(copy), bytes);
  EXPECT_EQ(copy.m_time.GetTime_Str(), "2014-03-07-09-05-00");
  EXPECT_EQ(copy.m_intCounted.back().m_name, "b");
  EXPECT_EQ(copy.m_keepFirst.at(2).m_name, "y");
  EXPECT_EQ(copy.m_pairs.at(20), 200);
  EXPECT_EQ(copy.m_sharedPts, (std::vector<int>{30, 40}));
}

TEST(WireRecord, ListsAreEmptiedBeforeTheyAreFilled) {
  Sample s;
  s.m_shortCounted = {1};
  std::string bytes = write(s);
  Sample target;
  target.m_shortCounted = {8, 9};
  target.m_set = {1};
  target.m_keepFirst[5] = {5, "old"};
  target.m_sharedPts = {1, 2, 3};
  ASSERT_EQ(read(target, bytes), 1);
  EXPECT_EQ(target.m_shortCounted, (std::vector<int>{1}));
  EXPECT_TRUE(target.m_set.empty());
  EXPECT_TRUE(target.m_keepFirst.empty());
  EXPECT_TRUE(target.m_sharedPts.empty());
}

TEST(WireRecord, DuplicateKeysKeepTheFirstOrTheLastAsAsked) {
  auto item = [](int id, const std::string& name) {
    return i32(id) + i16(static_cast<short>(name.size())) + name;
  };
  // One count and two items with id 4; it is sent twice because each of the two maps reads its own
  // list.
  std::string twice = i16(2) + item(4, "one") + item(4, "two");
  Keyed keyed;
  ASSERT_EQ(read(keyed, twice + twice), 1);
  EXPECT_EQ(keyed.m_first.at(4).m_name, "one");
  EXPECT_EQ(keyed.m_last.at(4).m_name, "two");
}

struct Lists {
  std::vector<int> m_short;
  std::vector<int> m_int;
  std::vector<int> m_uint;
  WIRE_FIELDS(m_short, wire::int32Counted(m_int), wire::uint32Counted(m_uint))
};

TEST(WireRecord, BadCountsFailTheRead) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Read as unsigned, the -1 is 4294967295, so it cannot fail for being negative, but no items
  // follow it. The count of 3 has two ints behind it, so at most two items may be kept.
  const Case cases[] = {
      {"negative short count", i16(-1)},
      {"negative int count", i16(0) + i32(-1)},
      {"count past the bytes", i16(3) + i32(1) + i32(2)},
      {"huge unsigned count", i16(0) + i32(0) + i32(-1)},
      {"missing count", i16(0)},
  };
  for (const Case& c : cases) {
    Lists lists;
    EXPECT_EQ(read(lists, c.bytes), 0) << c.what;
    EXPECT_LE(lists.m_short.size(), 2u) << c.what;
  }
}

TEST(WireRecord, ReadStopsAtTheFirstFailureAndKeepsWhatCameBefore) {
  Three three;
  // The last field needs four bytes and finds two, so it must keep its default.
  EXPECT_EQ(read(three, i32(1) + i32(2) + "\x01\x02"), 0);
  EXPECT_EQ(three.m_a, 1);
  EXPECT_EQ(three.m_b, 2);
  EXPECT_EQ(three.m_c, -1);
}

TEST(WireRecord, TooLongShortListIsCutSoTheBytesStillReadBack) {
  Lists lists;
  lists.m_short.assign(40000, 1);
  lists.m_int = {5};
  testsupport::LogCapture quiet;  // the package grows past a frame's size
  std::string bytes = write(lists);
  EXPECT_EQ(bytes.substr(0, 2), i16(32767));
  // Skips the two-byte count and 32767 ints, 131070 bytes in all. The next bytes must be the count
  // and item of m_int and the zero count of m_uint, so the 7233 dropped items leave nothing
  // behind.
  std::string tail = bytes.substr(2 + 4 * 32767);
  EXPECT_EQ(tail, i32(1) + i32(5) + i32(0));
}

TEST(WireRecord, SharedCountWritesAsManySecondItemsAsFirstOnes) {
  Top top;
  top.m_players = {1, 2};
  // The one count comes from the first list: a shorter second list is filled up with 0, and a
  // longer one loses its surplus, the 7 in the second half.
  top.m_pts = {9};
  EXPECT_EQ(write(top), i16(2) + i32(1) + i32(2) + i32(9) + i32(0));
  top.m_pts = {9, 8, 7};
  EXPECT_EQ(write(top), i16(2) + i32(1) + i32(2) + i32(9) + i32(8));
}

}  // namespace
