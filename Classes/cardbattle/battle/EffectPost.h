#pragma once

#include <cstddef>

namespace cardbattle {

class Card;
class GameEventEffect;

// Builds one effect event and posts it. The rules post thousands of events per battle, so every post reuses
// one record whose target list keeps its room: once it has held the longest list, a post allocates nothing. A
// post made while the record is being delivered (from inside the sink) gets a record of its own, posted and
// destroyed as before.
class EffectPost {
 public:
  EffectPost(int type, Card* source, int value);
  ~EffectPost();
  EffectPost(const EffectPost&) = delete;
  EffectPost& operator=(const EffectPost&) = delete;

  void AddTarget(Card* card);
  // Hands the event to the installed sink; once.
  void Send();

  // The whole post of an event with `count` targets from `targets`, in one call: the form of most posts.
  static void Post(int type, Card* source, Card* const* targets, size_t count, int value);

 private:
  // Post's way for a post from inside the sink, with several targets, or before the record has room.
  static void PostApart(int type, Card* source, Card* const* targets, size_t count, int value);

  GameEventEffect* m_event;
  bool m_reused;
  bool m_sent = false;
};

}  // namespace cardbattle
