/*
 * Plays named keyframe sequences by turning each track into an action on its node. Running a
 * sequence stops the previous one, starts the tracks of every node and puts a timer action on the
 * root that reports completion. All these actions share one tag, so stop can end them without
 * touching other actions. Properties the sequence does not animate return to the values captured
 * when their first track was added.
 */
#include "engine/layout/LayoutAnimationManager.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace zivo {

LayoutAnimationManager* LayoutAnimationManager::create() {
  auto* manager = new LayoutAnimationManager();
  return finishCreate(manager, true);
}

LayoutAnimationManager::~LayoutAnimationManager() {
  for (AnimatedNode& animated : m_nodes) {
    if (animated.node != m_root) animated.node->release();
  }
}

LayoutAnimationManager::AnimatedNode& LayoutAnimationManager::entryFor(Node* node) {
  for (AnimatedNode& animated : m_nodes) {
    if (animated.node == node) return animated;
  }
  // The root keeps this manager, so only the other nodes are retained.
  if (node != m_root) node->retain();
  m_nodes.push_back({node, {}, {}});
  return m_nodes.back();
}

void LayoutAnimationManager::setRootNode(Node* root) {
  if (root == m_root) return;
  // Keeps the ownership rule when the root changes: the old root's entry gains a reference, and
  // the new root's entry gives up the one it held.
  for (AnimatedNode& animated : m_nodes) {
    if (animated.node == m_root && m_root) m_root->retain();
    if (animated.node == root) root->release();
  }
  m_root = root;
}

void LayoutAnimationManager::addTrack(Node* node, LayoutTrack track) {
  if (!node) return;
  AnimatedNode& animated = entryFor(node);
  bool known = std::any_of(animated.fileValues.begin(), animated.fileValues.end(),
                           [&track](const auto& value) { return value.first == track.property; });
  // Captured once per property, so this must happen before an animation changes the node; later
  // tracks of the same property keep the first value.
  if (!known)
    animated.fileValues.emplace_back(track.property, LayoutProperties::capture(node, track.property));
  animated.tracks.push_back(std::move(track));
}

const LayoutSequence* LayoutAnimationManager::findSequence(const std::string& name) const {
  for (const LayoutSequence& sequence : m_sequences) {
    if (sequence.name == name) return &sequence;
  }
  return nullptr;
}

const LayoutSequence* LayoutAnimationManager::findSequence(int id) const {
  for (const LayoutSequence& sequence : m_sequences) {
    if (sequence.id == id) return &sequence;
  }
  return nullptr;
}

std::string LayoutAnimationManager::getRunningSequenceName() const {
  const LayoutSequence* running = findSequence(m_runningId);
  return running ? running->name : "";
}

bool LayoutAnimationManager::runSequence(const std::string& name, float tweenDuration) {
  const LayoutSequence* sequence = findSequence(name);
  if (!sequence) {
    log("LayoutAnimationManager: no sequence named %s", name.c_str());
    return false;
  }
  return runSequence(sequence->id, tweenDuration);
}

bool LayoutAnimationManager::runAutoPlaySequence(float tweenDuration) {
  return m_autoPlayId >= 0 && runSequence(m_autoPlayId, tweenDuration);
}

void LayoutAnimationManager::stop() {
  for (AnimatedNode& animated : m_nodes) animated.node->stopAllActionsByTag(kActionTag);
  // The root carries the completion timer even when it has no entry in m_nodes. Properties stay
  // where the stopped actions left them.
  if (m_root) m_root->stopAllActionsByTag(kActionTag);
  m_runningId = -1;
}

bool LayoutAnimationManager::runSequence(int id, float tweenDuration) {
  const LayoutSequence* found = findSequence(id);
  if (!found || !m_root) {
    log("LayoutAnimationManager: no sequence %d", id);
    return false;
  }
  LayoutSequence sequence = *found;
  float tween = std::max(0.0f, tweenDuration);
  // Also removes the previous sequence's completion timer, which would otherwise report the new
  // sequence as finished too early.
  stop();
  for (AnimatedNode& animated : m_nodes) play(animated, sequence, tween);
  // Tweening in shifts the whole timeline: a duration of 2 with a tween of 0.3 completes after 2.3
  // seconds.
  Action* end = Sequence::create(DelayTime::create(sequence.duration + tween),
                                 CallFunc::create([this] { sequenceCompleted(); }));
  end->setTag(kActionTag);
  m_root->runAction(end);
  m_runningId = sequence.id;
  return true;
}

// Builds one action per matching track, and these run side by side. With a tween of 0.2 and keys
// at 0.5 and 1.5, the first value is reached at 0.2 and held until 0.7, then the second is reached
// at 1.7. Keys must be in time order, since each step lasts the difference of two neighbouring
// times.
void LayoutAnimationManager::play(AnimatedNode& animated, const LayoutSequence& sequence, float tween) {
  Node* node = animated.node;
  std::vector<LayoutProperty> animatedHere;
  for (const LayoutTrack& track : animated.tracks) {
    if (track.sequenceId != sequence.id || track.keys.empty()) continue;
    animatedHere.push_back(track.property);
    std::vector<FiniteTimeAction*> steps;
    const LayoutKeyframe& first = track.keys.front();
    if (tween > 0) {
      steps.push_back(LayoutProperties::tweenTo(track.property, first.value, tween));
    } else {
      LayoutProperties::apply(node, track.property, first.value);
    }
    if (first.time > 0) steps.push_back(DelayTime::create(first.time));
    for (size_t i = 0; i + 1 < track.keys.size(); ++i) {
      const LayoutKeyframe& from = track.keys[i];
      const LayoutKeyframe& to = track.keys[i + 1];
      // The easing comes from the key a step starts at, so the last key's easing is not used.
      steps.push_back(LayoutProperties::tweenTo(track.property, to.value, to.time - from.time, from.easing,
                                                from.parameter));
    }
    // A single key at time 0 without a tween has already been applied and leaves nothing to run.
    if (steps.empty()) continue;
    Action* timeline = Sequence::create(steps);
    timeline->setTag(kActionTag);
    node->runAction(timeline);
  }
  for (const auto& fileValue : animated.fileValues) {
    // A track with no keys does not count as animating its property, so that property goes back to
    // its captured value as well.
    if (std::find(animatedHere.begin(), animatedHere.end(), fileValue.first) != animatedHere.end()) continue;
    if (tween > 0) {
      Action* back = LayoutProperties::tweenTo(fileValue.first, fileValue.second, tween);
      back->setTag(kActionTag);
      node->runAction(back);
    } else {
      LayoutProperties::apply(node, fileValue.first, fileValue.second);
    }
  }
}

void LayoutAnimationManager::sequenceCompleted() {
  const LayoutSequence* running = findSequence(m_runningId);
  if (!running) return;
  m_lastCompleted = running->name;
  int next = running->nextId;
  m_runningId = -1;
  // The next sequence or the completion callback may drop the last other reference to this
  // manager; the release at the end must stay the last use of it.
  retain();
  // A follow-up starts before the callback, so the callback already sees it as the running
  // sequence. A negative id means there is none.
  if (next >= 0) runSequence(next, 0);
  if (m_completion) {
    // Called through a copy, because the callback may replace m_completion and destroy the
    // function while it runs.
    std::function<void()> completion = m_completion;
    completion();
  }
  release();
}

}  // namespace zivo
