#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/layout/LayoutSequence.h"
#include "engine/layout/LayoutTrack.h"

namespace zivo {

class Node;

// Plays the sequences of one read layout. The layout's root node keeps it (as its user object); it keeps the
// other animated nodes, so those may leave the tree safely. Its actions run on the nodes, so a sequence
// advances only while they are on stage.
//
// Running a sequence stops the one running; each animated property moves from its present value to the
// sequence's first keyframe over the tween duration, then follows its keyframes (properties that other
// sequences animate go back to their values in the file over the same time). When the sequence ends (its
// duration plus the tween), its next sequence starts, then the completion callback runs; the callback may
// start another sequence.
class LayoutAnimationManager : public Ref {
 public:
  // The tag of the manager's actions; other actions of the nodes are left alone.
  static constexpr int kActionTag = 0x1A70;

  static LayoutAnimationManager* create();
  ~LayoutAnimationManager() override;

  // False (after a log line) for an unknown sequence.
  bool runSequence(const std::string& name, float tweenDuration = 0);
  bool runSequence(int id, float tweenDuration = 0);
  bool runAutoPlaySequence(float tweenDuration = 0);
  void stop();
  int getAutoPlaySequenceId() const { return m_autoPlayId; }
  // Empty while none runs.
  std::string getRunningSequenceName() const;
  const std::string& getLastCompletedSequenceName() const { return m_lastCompleted; }
  const LayoutSequence* findSequence(const std::string& name) const;
  const LayoutSequence* findSequence(int id) const;
  const std::vector<LayoutSequence>& getSequences() const { return m_sequences; }
  Node* getRootNode() const { return m_root; }

  // The target is not retained: clear the callback, or keep the target alive, while the layout lives.
  void setCompletionCallback(std::function<void()> callback) { m_completion = std::move(callback); }
  template <class T>
  void setCompletionCallback(T* target, void (T::*method)()) {
    setCompletionCallback([target, method] { (target->*method)(); });
  }

  // Used by the reader.
  // The root keeps the manager, so the manager does not keep the root.
  void setRootNode(Node* root);
  void addSequence(const LayoutSequence& sequence) { m_sequences.push_back(sequence); }
  void setAutoPlaySequenceId(int id) { m_autoPlayId = id; }
  // The node's present value of the property becomes its value in the file.
  void addTrack(Node* node, LayoutTrack track);

 private:
  struct AnimatedNode {
    Node* node;
    std::vector<LayoutTrack> tracks;
    std::vector<std::pair<LayoutProperty, LayoutValue>> fileValues;
  };

  LayoutAnimationManager() = default;
  AnimatedNode& entryFor(Node* node);
  void play(AnimatedNode& animated, const LayoutSequence& sequence, float tween);
  void sequenceCompleted();

  Node* m_root = nullptr;
  std::vector<LayoutSequence> m_sequences;
  std::vector<AnimatedNode> m_nodes;
  int m_autoPlayId = -1;
  int m_runningId = -1;
  std::string m_lastCompleted;
  std::function<void()> m_completion;
};

}  // namespace zivo
