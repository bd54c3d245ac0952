// Reading and writing a JSON document of 1 MB: the text parse, the compact text, and the binary
// form read back, each beside a memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/base/Log.h"
#include "game/platform/JsonBinaryWriter.h"
#include "game/platform/JsonNode.h"

namespace {

// Times three JsonNode operations on one generated document: Parse of its text, WriteText in the
// compact layout and ReadBinary of its binary form. The first call of Bench() generates the text,
// parses it and serialises it to binary, and the static result serves the benchmarks that follow,
// so this set-up stays out of the timed lambdas. Each benchmark hands RunBesideFloor its operation
// and a memcpy into a buffer sized beforehand.
constexpr size_t kDocumentBytes = 1 << 20;

// Records as a level's data would hold them: numbers, short texts with escapes, a vector, a flag.
std::string DocumentText() {
  std::string text = "{\"records\":[";
  // The size is tested before each record, so the text passes 1,048,576 bytes by less than one
  // record plus the closing brackets. A record takes about 150 bytes, which gives nearly 7,000 of
  // them.
  for (int i = 0; text.size() < kDocumentBytes; ++i) {
    if (i > 0) text += ',';
    // For i = 20 the position is [3.5,-0.25,1e-3], active is false and the score is 7.400000,
    // since std::to_string prints six decimals. The note keeps its backslashes in the text, so the
    // parser has escapes to decode.
    text += "{\"id\":" + std::to_string(i) + ",\"name\":\"record number " + std::to_string(i) +
            "\",\"score\":" + std::to_string(i * 0.37) + ",\"position\":[" +
            std::to_string(i % 17) + ".5,-" + std::to_string(i % 5) + ".25,1e-3]" +
            ",\"active\":" + (i % 3 == 0 ? "true" : "false") +
            ",\"note\":\"say \\\"hi\\\" to caf\\u00e9\\n\",\"parent\":null}";
  }
  return text + "]}";
}

struct JsonBench {
  std::string text = DocumentText();
  cindral::JsonNodePtr document;
  std::string binary;
  int records = 0;

  JsonBench() {
    engine::Log::SetEchoEnabled(false);
    cindral::JsonReadResult parsed = cindral::JsonNode::Parse(text);
    if (!parsed.Ok() || !parsed.node) cindral_bench::Fail("the document did not parse");
    document = parsed.node;
    records = document->Item("records")->Count();
    if (records < 1000) cindral_bench::Fail("the document lost its records");
    cindral::JsonBinaryWriter writer;
    if (!document->WriteBinary(writer)) cindral_bench::Fail("the binary form was not written");
    binary = writer.TakeBytes();
  }
};

JsonBench& Bench() {
  static JsonBench bench;
  return bench;
}

void BM_JsonParse1MB(benchmark::State& state) {
  JsonBench& bench = Bench();
  std::vector<char> copy(bench.text.size());
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        cindral::JsonReadResult parsed = cindral::JsonNode::Parse(bench.text);
        benchmark::DoNotOptimize(parsed.node.get());
      },
      [&] {
        std::memcpy(copy.data(), bench.text.data(), bench.text.size());
        benchmark::DoNotOptimize(copy.data());
      });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bench.text.size()));
}
BENCHMARK(BM_JsonParse1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_JsonWrite1MB(benchmark::State& state) {
  JsonBench& bench = Bench();
  std::string written;
  // Reserved before timing and kept by clear() below, so a compact text of up to twice the source
  // size needs no growth during a pass.
  written.reserve(bench.text.size() * 2);
  std::vector<char> copy(bench.text.size());
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        written.clear();
        bench.document->WriteText(written, 0, 0, cindral::JsonTextLayout::kCompact);
        benchmark::DoNotOptimize(written.data());
      },
      [&] {
        std::memcpy(copy.data(), bench.text.data(), bench.text.size());
        benchmark::DoNotOptimize(copy.data());
      });
  // Checked once after the loop, on the last text written; parsing it outside the lambdas adds
  // nothing to the measured time.
  if (cindral::JsonNode::Parse(written).node->Item("records")->Count() != bench.records) {
    cindral_bench::Fail("the written text lost records");
  }
}
BENCHMARK(BM_JsonWrite1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_JsonReadBinary(benchmark::State& state) {
  JsonBench& bench = Bench();
  std::vector<char> copy(bench.binary.size());
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        cindral::JsonReadResult read = cindral::JsonNode::ReadBinary(bench.binary);
        benchmark::DoNotOptimize(read.node.get());
      },
      [&] {
        std::memcpy(copy.data(), bench.binary.data(), bench.binary.size());
        benchmark::DoNotOptimize(copy.data());
      });
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(bench.binary.size()));
}
BENCHMARK(BM_JsonReadBinary)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
