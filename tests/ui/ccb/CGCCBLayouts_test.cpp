/*
 * Checks the table of layouts against the layout files on disk, in both directions, and the anchor
 * slots those layouts fill. In the first test a file leads to its row, the row's loaders are
 * wrapped in KeepingLoader, and the nodes recorded during the read are then matched with the slots
 * they should occupy. The slots belong to the AnchorScreen layers and the menu bar that the
 * fixture supplies before a layout is read. The last two tests follow a slot through filling,
 * removal, clearing and a missing screen.
 */
#include "ui/ccb/CGCCBLayouts.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"
#include "support/TestPaths.h"
#include "ui/GameDataScreenTest.h"
#include "ui/ccb/CGCCBAnchorNode.h"
#include "ui/widget/CGMenubarAnimation.h"

namespace {

// CustomClasses leaves these names out. A standard class missing from this set would count as
// custom and, having no registration in the table, break the set comparison in the first test.
const std::set<std::string> kStandardClasses = {"Node",         "Layer",    "LayerColor",  "Sprite",
                                                "Scale9Sprite", "LabelTTF", "LabelBMFont", "LabelAtlas"};

// Wraps a registered loader and keeps the nodes it made.
class KeepingLoader : public zivo::NodeLoader {
 public:
  static KeepingLoader* create(zivo::NodeLoader* real, std::vector<zivo::Node*>* made) {
    auto* loader = new KeepingLoader();
    loader->m_real = real;
    loader->m_made = made;
    return zivo::finishCreate(loader, true);
  }
  // Delegates to the wrapped loader, so the node is the same as without the wrapper. A null result
  // is passed on but not recorded, which lets the caller use the recorded nodes without a null
  // check.
  zivo::Node* createCCNode(zivo::Node* parent, zivo::LayoutReader* reader) override {
    zivo::Node* node = m_real->createCCNode(parent, reader);
    if (node != nullptr) m_made->push_back(node);
    return node;
  }

 private:
  zivo::RefPtr<zivo::NodeLoader> m_real;
  std::vector<zivo::Node*>* m_made = nullptr;
};

// The custom class names a layout file uses.
std::set<std::string> CustomClasses(const std::string& file) {
  std::set<std::string> names;
  TiXmlDocument document;
  if (!document.LoadFile(file.c_str())) return names;
  std::vector<const TiXmlElement*> open = {document.RootElement()};
  while (!open.empty()) {
    const TiXmlElement* element = open.back();
    open.pop_back();
    if (element == nullptr) continue;
    if (const char* name = element->Attribute("class"); name && !kStandardClasses.count(name))
      names.insert(name);
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
      open.push_back(child);
  }
  return names;
}

// Returns paths as the folder constant plus the file name, the form CGCCBLayouts::Find is given.
// Directory iteration has no defined order, so the sort makes runs repeatable and is also the
// precondition of the binary search in EveryRowOfTheTableIsShipped.
std::vector<std::string> ShippedLayouts() {
  std::vector<std::string> paths;
  const std::filesystem::path folder = testsupport::resourcePath(CGCCBLayouts::kFolder);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".ccbi")
      paths.push_back(CGCCBLayouts::kFolder + entry.path().filename().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

class CGCCBLayoutsTest : public gamedatatest::GameDataScreenTest {
 protected:
  void SetUp() override {
    GameDataScreenTest::SetUp();
    RegisterHostScreens();
    // The menu bar's placeholders store themselves in the bar being built.
    CGPlayerClientInfoManager::Instance()->m_menubarAnimation = &m_menubar;
    runRootScene();
  }

  CGMenubarAnimation m_menubar;
};

// Every layout in resources/ reads with each class its readers may register under a name, every custom class
// it names has a registration, and every anchor node it makes is stored in its slot.
TEST_F(CGCCBLayoutsTest, EveryShippedLayoutReadsWithEveryRegisteredClassAndFillsItsAnchors) {
  const std::vector<std::string> shipped = ShippedLayouts();
  ASSERT_FALSE(shipped.empty());
  for (const std::string& path : shipped) {
    SCOPED_TRACE(path);
    const CGCCBLayoutInfo* info = CGCCBLayouts::Find(path);
    ASSERT_NE(info, nullptr) << "no row in CGCCBLayouts for a shipped layout";
    std::map<std::string, std::vector<const CGCCBRegistration*>> byName;
    for (const CGCCBRegistration& registration : info->names)
      byName[registration.name].push_back(&registration);
    std::set<std::string> registered;
    for (const auto& [name, loaders] : byName) registered.insert(name);
    // Equality catches both kinds of mismatch: a class in the file that has no registration and a
    // registration the file does not use.
    EXPECT_EQ(CustomClasses(testsupport::resourcePath(path)), registered);

    // One read per variant, as many as the longest loader list. With three loaders for one name
    // and one for another, the first name uses indexes 0, 1, 2 and the second is clamped to 0 each
    // time.
    size_t variants = 1;
    for (const auto& [name, loaders] : byName) variants = std::max(variants, loaders.size());
    for (size_t variant = 0; variant < variants; ++variant) {
      // Has to be a container with stable element addresses, since the loaders keep &made[name]
      // while later names are inserted. Taking that address also creates the entry, so a name that
      // makes no node is still reported below.
      std::map<std::string, std::vector<zivo::Node*>> made;
      std::vector<CGCCBRegistration> names;
      zivo::NodeLoaderLibrary* library = zivo::NodeLoaderLibrary::createWithStandardLoaders();
      for (const auto& [name, loaders] : byName) {
        zivo::NodeLoader* real = loaders[std::min(variant, loaders.size() - 1)]->loader();
        library->registerCCNodeLoader(name, KeepingLoader::create(real, &made[name]));
      }
      zivo::LayoutReader* reader = zivo::LayoutReader::create(library);
      zivo::Node* root = reader->readNodeGraphFromFile(path, rootScene());
      ASSERT_NE(root, nullptr) << "variant " << variant;
      EXPECT_NE(reader->getAnimationManager(), nullptr);
      for (const auto& [name, nodes] : made) {
        EXPECT_FALSE(nodes.empty()) << name << " made no node";
        for (zivo::Node* node : nodes) {
          if (auto* anchor = dynamic_cast<CGCCBAnchorNode*>(node)) {
            ASSERT_NE(anchor->GetAnchors(), nullptr) << name << " is in no slot";
            EXPECT_EQ(anchor->GetAnchors()->Get(anchor->GetSlot()), node) << name;
          }
        }
      }
    }
  }
}

TEST_F(CGCCBLayoutsTest, EveryRowOfTheTableIsShipped) {
  const std::vector<std::string> shipped = ShippedLayouts();
  for (const CGCCBLayoutInfo& info : CGCCBLayouts::All()) {
    EXPECT_TRUE(std::binary_search(shipped.begin(), shipped.end(), std::string(info.path))) << info.path;
  }
}

// The login screen's three button anchors fill while the layout is read and empty once it is gone.
TEST_F(CGCCBLayoutsTest, AnchorSlotsEmptyWhenTheLayoutGoes) {
  auto* login = dynamic_cast<gamedatatest::AnchorScreen*>(rootScene()->GetLayer(1));
  ASSERT_NE(login, nullptr);
  CGLayoutAnchors& anchors = login->GetLayoutAnchors();
  const CGCCBLayoutInfo* info = CGCCBLayouts::Find("ccbPic/ccbPic/eft_op_btn.ccbi");
  ASSERT_NE(info, nullptr);
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(info->path, login, info->names);
  ASSERT_NE(read.root, nullptr);
  rootScene()->addChild(read.root);
  for (int slot = 1; slot <= 3; ++slot) {
    ASSERT_NE(anchors.Get(slot), nullptr) << slot;
    EXPECT_EQ(anchors.Get(slot)->getName(),
              slot == 3 ? "btnBak_op_ent" : "btnBak_op_" + std::to_string(slot));
  }
  // The host has four slots and this layout fills three, so the fourth has to stay empty.
  EXPECT_EQ(anchors.Get(4), nullptr);
  step();
  read.root->removeFromParent();
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(anchors.Get(slot), nullptr) << slot;

  // Read again, then the slots are cleared by the screen: the nodes forget them.
  read = CGCCBLayouts::ReadLayout(info->path, login, info->names);
  ASSERT_NE(read.root, nullptr);
  auto* first = dynamic_cast<CGCCBAnchorNode*>(anchors.Get(1));
  ASSERT_NE(first, nullptr);
  // The link runs both ways, slot to node and node to slots. Clear has to cut both ends while the
  // node still exists.
  anchors.Clear();
  EXPECT_EQ(anchors.Get(1), nullptr);
  EXPECT_EQ(first->GetAnchors(), nullptr);
}

TEST_F(CGCCBLayoutsTest, AnchorWithoutItsScreenStoresNothingAndTheLayoutStillReads) {
  // Takes back the screen the fixture registered for player creation, so the crt_wnd anchor has no
  // host to store itself in.
  CGScreenFactories::SetScreen(47, nullptr);
  const CGCCBLayoutInfo* info = CGCCBLayouts::Find("ccbPic/ccbPic/eft_crt.ccbi");
  ASSERT_NE(info, nullptr);
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(info->path, rootScene(), info->names);
  ASSERT_NE(read.root, nullptr);
  auto* pad = dynamic_cast<CGCCBAnchorNode*>(read.root->findDescendantByName("crt_wnd"));
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->GetAnchors(), nullptr);
}

}  // namespace
