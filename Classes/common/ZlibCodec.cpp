/*
 * Compresses and inflates whole buffers in one call, with a stream per thread and direction that
 * is reset rather than set up again. Since streams and scratch area are thread-local, threads
 * share no state here and need no lock.
 */
#include "common/ZlibCodec.h"

#include <zlib.h>

#include <climits>
#include <memory>

namespace {

// One reusable zlib stream: Init once, Reset per use, End at thread exit.
template <bool Deflate>
class ReusedStream {
 public:
  ReusedStream() {
    m_ready = (Deflate ? deflateInit(&m_stream, Z_DEFAULT_COMPRESSION) : inflateInit(&m_stream)) == Z_OK;
  }
  ~ReusedStream() {
    if (m_ready) Deflate ? deflateEnd(&m_stream) : inflateEnd(&m_stream);
  }

  bool run(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen) {
    // The stream counts available bytes in a uInt, so larger sizes would be truncated.
    if (srcLen > UINT_MAX || *destLen > UINT_MAX) return false;
    Bytef* out = reinterpret_cast<Bytef*>(dest);
    const Bytef* in = reinterpret_cast<const Bytef*>(src);
    uLongf outLength = *destLen;
    // If the stream could not be set up or reset, zlib's one-shot functions do the work.
    if (!m_ready || (Deflate ? deflateReset(&m_stream) : inflateReset(&m_stream)) != Z_OK) {
      int result = Deflate ? ::compress(out, &outLength, in, srcLen) : ::uncompress(out, &outLength, in, srcLen);
      if (result != Z_OK) return false;
      *destLen = outLength;
      return true;
    }
    m_stream.next_in = const_cast<Bytef*>(in);
    m_stream.avail_in = static_cast<uInt>(srcLen);
    m_stream.next_out = out;
    m_stream.avail_out = static_cast<uInt>(outLength);
    // Anything but the end of the stream, such as a full output or incomplete input, fails and
    // leaves *destLen unchanged.
    if ((Deflate ? deflate(&m_stream, Z_FINISH) : inflate(&m_stream, Z_FINISH)) != Z_STREAM_END) return false;
    *destLen = m_stream.total_out;
    return true;
  }

 private:
  z_stream m_stream{};
  bool m_ready = false;
};

}  // namespace

bool ZlibCodec::compress(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen) {
  thread_local ReusedStream<true> stream;
  return stream.run(dest, destLen, src, srcLen);
}

bool ZlibCodec::uncompress(char* dest, unsigned long* destLen, const char* src, unsigned long srcLen) {
  thread_local ReusedStream<false> stream;
  return stream.run(dest, destLen, src, srcLen);
}

char* ZlibCodec::scratch() {
  // The next user on the same thread overwrites this area, and it is freed at thread exit.
  thread_local std::unique_ptr<char[]> area(new char[kScratchSize]);
  return area.get();
}
