// How the session's line buffer copes with a flooding router: 800000-byte reads appended,
// and the per-pass scan of a long buffer for a marker that is not there (the worst case).
// The scans run on buffers of range(0) lines, past the real bound of 10000 lines where asked.

#include "router/linescancursor.h"
#include "router/routeroutput.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kReadSize = 800000;

QByteArray listingLine(qsizetype row) {
    return "route " + QByteArray::number(row) + " 10.0.0.0/8 via 192.168.1.254 dev ipwan";
}

// A listing the size of one full read: numbered lines of a routing-table dump.
QByteArray listingChunk(qsizetype size) {
    QByteArray chunk;
    chunk.reserve(size);
    for (qsizetype row = 0; chunk.size() < size; ++row)
        chunk += listingLine(row) + "\r\n";
    chunk.truncate(size);
    return chunk;
}

// Exactly `lineCount` lines, arriving in reads of about 800000 bytes; no bound drops any.
RouterOutputBuffer bufferOfLines(qsizetype lineCount) {
    RouterOutputBuffer buffer(lineCount, lineCount * 100);
    QByteArray read;
    for (qsizetype row = 0; row < lineCount; ++row) {
        read += listingLine(row);
        if (read.size() >= kReadSize || row + 1 == lineCount) {
            buffer.appendChunk(read);
            read.clear();
        } else {
            read += "\r\n";
        }
    }
    return buffer;
}

void BM_AppendRead(benchmark::State& state) {
    const QByteArray chunk = listingChunk(kReadSize);
    for (auto _ : state) {
        RouterOutputBuffer buffer;
        buffer.appendChunk(chunk);
        benchmark::DoNotOptimize(buffer.size());
    }
    state.SetBytesProcessed(state.iterations() * kReadSize);
}
BENCHMARK(BM_AppendRead)->Unit(benchmark::kMillisecond);

// Telnet bytes in every line take the filter's slow path.
void BM_AppendReadWithTelnetBytes(benchmark::State& state) {
    QByteArray chunk = listingChunk(kReadSize);
    chunk.replace("\r\n", "\xff\xf1\r\n");
    for (auto _ : state) {
        RouterOutputBuffer buffer;
        buffer.appendChunk(chunk);
        benchmark::DoNotOptimize(buffer.size());
    }
    state.SetBytesProcessed(state.iterations() * chunk.size());
}
BENCHMARK(BM_AppendReadWithTelnetBytes)->Unit(benchmark::kMillisecond);

// A router that keeps flooding: `range(0)` full reads in a row. The cost must grow with the
// bytes, not with the square of the buffer.
void BM_FloodReads(benchmark::State& state) {
    const QByteArray chunk = listingChunk(kReadSize);
    for (auto _ : state) {
        RouterOutputBuffer buffer;
        for (int read = 0; read < state.range(0); ++read)
            buffer.appendChunk(chunk);
        benchmark::DoNotOptimize(buffer.size());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * kReadSize);
}
BENCHMARK(BM_FloodReads)
    ->RangeMultiplier(2)
    ->Range(1, 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ScanPass(benchmark::State& state) {
    const RouterOutputBuffer buffer = bufferOfLines(state.range(0));
    const QString marker = QStringLiteral("Dialout username:");
    for (auto _ : state)
        benchmark::DoNotOptimize(buffer.indexOfLineContaining(marker));
    state.SetComplexityN(buffer.size());
    state.counters["lines"] = static_cast<double>(buffer.size());
}
BENCHMARK(BM_ScanPass)
    ->RangeMultiplier(2)
    ->Range(12500, 200000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The first pass of a scan that keeps its place: every line once.
void firstPasses(benchmark::State& state, const QString& marker) {
    const RouterOutputBuffer buffer = bufferOfLines(state.range(0));
    for (auto _ : state) {
        LineScanCursor cursor;
        benchmark::DoNotOptimize(cursor.indexOfLineContaining(buffer, marker));
    }
    state.SetComplexityN(buffer.size());
    state.counters["lines"] = static_cast<double>(buffer.size());
}

void BM_CursorFirstPass(benchmark::State& state) {
    firstPasses(state, QStringLiteral("Dialout username:"));
}
BENCHMARK(BM_CursorFirstPass)
    ->RangeMultiplier(2)
    ->Range(12500, 200000)
    ->Arg(RouterOutputBuffer::kMaxLines)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// A marker whose first and last bytes meet in every line: each line is compared in full.
void BM_CursorFirstPassNearMatch(benchmark::State& state) {
    firstPasses(state, QStringLiteral("0.0.0.0/8 via 192.168.1.254 dev ipwan0"));
}
BENCHMARK(BM_CursorFirstPassNearMatch)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A marker beyond ASCII is looked for line by line.
void BM_CursorFirstPassNotAscii(benchmark::State& state) {
    firstPasses(state, QStringLiteral("Dialout username: \u00e9"));
}
BENCHMARK(BM_CursorFirstPassNotAscii)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A pass after one new line: what every later pass of an operation costs, whatever the size.
void BM_CursorPassAfterOneLine(benchmark::State& state) {
    RouterOutputBuffer buffer = bufferOfLines(state.range(0));
    const QString marker = QStringLiteral("Dialout username:");
    const QByteArray line = listingLine(7);
    LineScanCursor cursor;
    cursor.indexOfLineContaining(buffer, marker);
    for (auto _ : state) {
        state.PauseTiming();
        buffer.appendChunk(line);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cursor.indexOfLineContaining(buffer, marker));
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CursorPassAfterOneLine)
    ->RangeMultiplier(8)
    ->Range(1000, 512000)
    ->Arg(100000)
    ->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
