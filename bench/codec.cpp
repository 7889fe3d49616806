// Framing and Base64 of a request, and the reading of a reply frame, against plain zlib compress() and
// uncompress() of the same bytes in the same run. Printed as ratios after the runs.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioPrinter.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "common/ZBase64.h"

namespace {

// A message shaped like the real ones: a list of owned cards (instance id, card id, attack, HP, level, exp,
// stars, tradeable and locked flags, bless count, inscription id).
std::string makeMessage(size_t size) {
  SocketPackage package;
  package.writeShort(1001);
  unsigned state = 2014;
  // Stops adding cards near the wanted size; the resize below then makes the length exact, padding
  // with zeros or cutting the tail.
  for (long long instance = 880000001; package.getLength() + 40 < static_cast<int>(size); ++instance) {
    // Unsigned arithmetic wraps, so the fixed seed yields the same cards on every run and the
    // timings stay comparable.
    state = state * 1103515245u + 12345u;
    // The high half is used because the low bits of such a generator repeat after short periods.
    // The first roll is 30237, which gives card id 267, attack 737, HP 4579 and level 58.
    unsigned roll = state >> 16;
    package.writeINT64(instance);
    package.writeInt(static_cast<int>(roll % 999));
    package.writeFloat(static_cast<float>(500 + roll % 3000));
    package.writeFloat(static_cast<float>(800 + (roll >> 3) % 5000));
    package.writeInt(static_cast<int>(1 + roll % 60));
    package.writeInt(static_cast<int>((roll >> 5) % 20000));
    package.writeInt(static_cast<int>(1 + roll % 5));
    package.writeBool(roll % 3 == 0);
    package.writeBool(roll % 11 == 0);
    package.writeInt(static_cast<int>(roll % 4));
    package.writeInt((roll >> 7) % 8 == 0 ? static_cast<int>(3000 + roll % 50) : 0);
  }
  std::string message(package.getBuffer(), package.getLength());
  message.resize(size, '\0');
  return message;
}

// Builds each size on first use and keeps it. The benchmarks call this before their timed loops,
// so making the message is not measured, and a map's references stay valid when another size is
// added later.
const std::string& message(int kilobytes) {
  static std::map<int, std::string> messages;
  auto it = messages.find(kilobytes);
  if (it == messages.end()) it = messages.emplace(kilobytes, makeMessage(kilobytes * 1024)).first;
  return it->second;
}

// Returns a copy of the framed bytes, as the package and its buffer end with this function. The
// buffer and length are read only after readyToSend has done the framing.
std::string frameOf(const std::string& bytes) {
  SocketPackage package;
  package.write(bytes.data(), static_cast<int>(bytes.size()));
  package.readyToSend("qtvk");
  return std::string(package.getBuffer(), package.getLength());
}

void BM_PlainCompress(benchmark::State& state) {
  const std::string& bytes = message(static_cast<int>(state.range(0)));
  // compressBound gives the worst-case size, so compress cannot run out of room even if the data
  // does not shrink.
  std::vector<Bytef> out(compressBound(bytes.size()));
  for (auto _ : state) {
    // Set anew each time because zlib reads it as the room in the buffer and overwrites it with
    // the size produced.
    uLongf length = out.size();
    compress(out.data(), &length, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_Frame(benchmark::State& state) {
  const std::string& bytes = message(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Made inside the loop, so each iteration frames a new package and its construction and
    // destruction count towards the time.
    SocketPackage package;
    package.write(bytes.data(), static_cast<int>(bytes.size()));
    package.readyToSend("qtvk");
    benchmark::DoNotOptimize(package.getBuffer());
  }
}

void BM_FrameAndEncode(benchmark::State& state) {
  const std::string& bytes = message(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SocketPackage package;
    package.write(bytes.data(), static_cast<int>(bytes.size()));
    package.readyToSend("qtvk");
    // The length is taken after framing, so the whole frame is encoded. The time beyond that of
    // BM_Frame is the cost of Base64.
    std::string text =
        ZBase64::Encode(reinterpret_cast<const unsigned char*>(package.getBuffer()), package.getLength());
    benchmark::DoNotOptimize(text.data());
  }
}

void BM_PlainUncompress(benchmark::State& state) {
  const std::string& bytes = message(static_cast<int>(state.range(0)));
  std::string frame = frameOf(bytes);
  std::vector<Bytef> out(bytes.size());
  for (auto _ : state) {
    uLongf length = out.size();
    // Skips the frame's first 8 bytes and gives the rest to zlib as the compressed stream, so the
    // baseline unpacks the same data as BM_ReadFrame.
    uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(frame.data() + 8), frame.size() - 8);
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_ReadFrame(benchmark::State& state) {
  std::string frame = frameOf(message(static_cast<int>(state.range(0))));
  // Held outside the loop like a reply object's reader; the constructor does the whole work.
  auto* in = static_cast<SocketPackageIn*>(::operator new(sizeof(SocketPackageIn)));
  long long allocations = 0;
  for (auto _ : state) {
    // Taken right around the constructor, so the storage allocated before the loop stays out of
    // the count.
    long long before = benchsupport::g_allocations.load();
    new (in) SocketPackageIn(frame.data(), frame.size());
    allocations += benchsupport::g_allocations.load() - before;
    benchmark::DoNotOptimize(in->getCode());
  }
  ::operator delete(in);
  // kAvgIterations divides the sum by the iterations: 3000 allocations over 1000 iterations are
  // reported as 3.
  state.counters["allocs_per_read"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_DecodeAndReadFrame(benchmark::State& state) {
  std::string frame = frameOf(message(static_cast<int>(state.range(0))));
  std::string text =
      ZBase64::Encode(reinterpret_cast<const unsigned char*>(frame.data()), static_cast<int>(frame.size()));
  auto* in = static_cast<SocketPackageIn*>(::operator new(sizeof(SocketPackageIn)));
  for (auto _ : state) {
    int count = 0;
    std::string bytes = ZBase64::Decode(text.data(), static_cast<int>(text.size()), count);
    new (in) SocketPackageIn(bytes.data(), bytes.size());
    // Read while the decoded string is still alive; it is freed at the end of each iteration, and
    // that is timed too.
    benchmark::DoNotOptimize(in->getCode());
  }
  ::operator delete(in);
}

// The argument is the message size in kilobytes and becomes part of the run's name, as in
// "BM_Frame/4". PrintFigures looks runs up by these names, so a changed size has to be changed
// there as well.
BENCHMARK(BM_PlainCompress)->Arg(4)->Arg(60);
BENCHMARK(BM_Frame)->Arg(4)->Arg(60);
BENCHMARK(BM_FrameAndEncode)->Arg(4)->Arg(60);
BENCHMARK(BM_PlainUncompress)->Arg(4)->Arg(60);
BENCHMARK(BM_ReadFrame)->Arg(4)->Arg(60);
BENCHMARK(BM_DecodeAndReadFrame)->Arg(4)->Arg(60);

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading("ratios to plain zlib in this run:");
  for (const std::string size : {"4", "60"}) {
    const benchsupport::Measure compress{"BM_PlainCompress/" + size, ""};
    const benchsupport::Measure uncompress{"BM_PlainUncompress/" + size, ""};
    // Only the 4 KB frame has a target here; 0 is passed where there is none. If compress takes 10
    // us and framing 6 us, the ratio is 0.60, just at the target.
    printer.Print({"", {"BM_Frame/" + size, ""}, "", compress, size == "4" ? 0.60 : 0, ""});
    printer.Print({"", {"BM_FrameAndEncode/" + size, ""}, "", compress, 0, ""});
    // Reading is held to 1.10 times plain uncompress at both sizes, which leaves a tenth for
    // everything besides the unpacking.
    printer.Print({"", {"BM_ReadFrame/" + size, ""}, "", uncompress, 1.10, ""});
    printer.Print({"", {"BM_DecodeAndReadFrame/" + size, ""}, "", uncompress, 0, ""});
  }
}
