#pragma once

// zlib's compress() and uncompress() on streams kept per thread: on a small message both spend most of their
// time allocating and freeing their state. The bytes are exactly those of compress() (zlib stream, default
// level); uncompress succeeds only on a complete stream that fits the output.
class ZlibCodec {
 public:
  // On success *destLen receives the output length.
  static bool compress(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen);
  static bool uncompress(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen);

  // A per-thread area of kScratchSize bytes, for the frame codec's copies.
  static constexpr int kScratchSize = 102400;
  static char* scratch();
};
