/*
 * Checks by reference counts and a destruction counter that callbacks and handles keep their
 * target alive for as long as they need it. Each test creates a target with one reference of its
 * own, gives that up at a chosen moment and watches when the counter moves. This matters most when
 * a handler destroys the callback that is running it.
 */
#include "engine/base/Callback.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"

namespace {

// A screen-like target that counts its own destruction.
class Target : public zivo::Ref {
 public:
  explicit Target(int* destroyed) : m_destroyed(destroyed) {}
  ~Target() override { ++*m_destroyed; }

  // The text is stored before the hook runs, since the hook may drop the callback's owner. The
  // true returned here is what invoke() answers.
  bool onText(const std::string& text) {
    m_seen += text;
    if (m_dropOwner) m_dropOwner();
    return true;
  }

  std::string m_seen;
  std::function<void()> m_dropOwner;

 private:
  int* m_destroyed;
};

TEST(CallbackTest, ATargetDroppedByItsOwnerWhileTheCallbackWaitsIsCalledAliveThenFreed) {
  int destroyed = 0;
  auto* target = new Target(&destroyed);
  zivo::Callback<const std::string&> pending(target, &Target::onText);
  target->release();  // the screen is dropped while its answer is pending
  EXPECT_EQ(destroyed, 0);

  EXPECT_TRUE(pending.invoke("reply"));
  EXPECT_EQ(target->m_seen, "reply");
  EXPECT_EQ(destroyed, 0);
  pending.reset();
  EXPECT_EQ(destroyed, 1);
}

// After the release the callback alone holds the target. Resetting the owner inside the handler
// must not free it until invoke() has returned.
TEST(CallbackTest, AHandlerMayDropTheCallbackThatRunsIt) {
  int destroyed = 0;
  auto* target = new Target(&destroyed);
  auto owner = std::make_unique<zivo::Callback<const std::string&>>(target, &Target::onText);
  target->release();
  target->m_dropOwner = [&] {
    owner.reset();
    EXPECT_EQ(destroyed, 0) << "the running call keeps its target";
  };
  EXPECT_TRUE(owner->invoke("x"));
  EXPECT_EQ(destroyed, 1);
}

TEST(CallbackTest, CopiesHoldTheirOwnReferenceAndAnEmptyCallbackAnswersFalse) {
  int destroyed = 0;
  auto* target = new Target(&destroyed);
  zivo::Callback<const std::string&> first(target, &Target::onText);
  zivo::Callback<const std::string&> second = first;
  // One reference is the creator's and one belongs to each of the two callbacks.
  EXPECT_EQ(target->getReferenceCount(), 3u);
  first.reset();
  EXPECT_FALSE(first.invoke("lost"));
  EXPECT_TRUE(second.invoke("kept"));
  EXPECT_EQ(target->m_seen, "kept");

  // A target without a method counts as not set, so invoke() answers false.
  zivo::Callback<const std::string&> noAction(target, nullptr);
  EXPECT_FALSE(noAction.isSet());
  EXPECT_FALSE(noAction.invoke("none"));
  target->release();
  second.reset();
  noAction.reset();
  EXPECT_EQ(destroyed, 1);
}

TEST(RefPtrTest, AssigningRetainsTheNewObjectBeforeReleasingTheOld) {
  int destroyed = 0;
  auto* object = new Target(&destroyed);
  zivo::RefPtr<Target> handle(object);
  object->release();
  // The count is 1 here, so releasing first would free the object before it could be retained
  // again.
  handle = handle.get();
  EXPECT_EQ(destroyed, 0) << "assigning the object already held";
  EXPECT_EQ(object->getReferenceCount(), 1u);

  zivo::RefPtr<Target> other = handle;
  EXPECT_EQ(object->getReferenceCount(), 2u);
  handle = nullptr;
  EXPECT_EQ(destroyed, 0);
  other = nullptr;
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
