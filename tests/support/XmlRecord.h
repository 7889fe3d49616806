#pragma once

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace testsupport {

// A record read by its Load from the root element of an XML text; the load must succeed.
template <class Record>
Record LoadFromXml(const std::string& xml) {
  TiXmlDocument document;
  document.Parse(xml.c_str());
  Record record;
  EXPECT_TRUE(record.Load(document.RootElement())) << xml;
  return record;
}

}  // namespace testsupport
