#include "router/bytesearch.h"

#include <cstring>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

qsizetype findPlain(const char* haystack, qsizetype size, const char* needle, qsizetype length) {
    const std::string_view text(haystack, static_cast<size_t>(size));
    const size_t at = text.find(std::string_view(needle, static_cast<size_t>(length)));
    return at == std::string_view::npos ? -1 : static_cast<qsizetype>(at);
}

#if defined(__x86_64__)
// Of the places from `at` whose bit is set in `candidates` (first and last bytes match), the
// first where the bytes between match too; -1 for none.
qsizetype firstMatch(const char* haystack, qsizetype at, unsigned candidates, const char* needle,
                     qsizetype length) {
    for (; candidates != 0; candidates &= candidates - 1) {
        const qsizetype place = at + __builtin_ctz(candidates);
        if (std::memcmp(haystack + place + 1, needle + 1, static_cast<size_t>(length - 2)) == 0)
            return place;
    }
    return -1;
}

// Sixteen places at a time: only where the needle's first and last bytes both match are the
// bytes between compared.
qsizetype findWide(const char* haystack, qsizetype size, const char* needle, qsizetype length) {
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[length - 1]);
    qsizetype at = 0;
    for (; at + length - 1 + 16 <= size; at += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(haystack + at));
        const __m128i tails =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(haystack + at + length - 1));
        const unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(heads, first), _mm_cmpeq_epi8(tails, last))));
        if (const qsizetype place = firstMatch(haystack, at, candidates, needle, length);
            place >= 0)
            return place;
    }
    const qsizetype rest = findPlain(haystack + at, size - at, needle, length);
    return rest < 0 ? -1 : at + rest;
}

// The same, thirty-two places at a time, on processors that have AVX2.
__attribute__((target("avx2"))) qsizetype findWider(const char* haystack, qsizetype size,
                                                    const char* needle, qsizetype length) {
    const __m256i first = _mm256_set1_epi8(needle[0]);
    const __m256i last = _mm256_set1_epi8(needle[length - 1]);
    qsizetype at = 0;
    for (; at + length - 1 + 32 <= size; at += 32) {
        const __m256i heads = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(haystack + at));
        const __m256i tails =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(haystack + at + length - 1));
        const unsigned candidates = static_cast<unsigned>(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(heads, first), _mm256_cmpeq_epi8(tails, last))));
        if (const qsizetype place = firstMatch(haystack, at, candidates, needle, length);
            place >= 0)
            return place;
    }
    const qsizetype rest = findWide(haystack + at, size - at, needle, length);
    return rest < 0 ? -1 : at + rest;
}

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle) {
    const qsizetype length = needle.size();
    if (length == 0)
        return 0;
    if (length > haystack.size())
        return -1;
    if (length == 1) {
        const void* at =
            std::memchr(haystack.data(), needle.front(), static_cast<size_t>(haystack.size()));
        return at == nullptr ? -1 : static_cast<const char*>(at) - haystack.data();
    }
#if defined(__x86_64__)
    if (hasAvx2())
        return findWider(haystack.data(), haystack.size(), needle.data(), length);
    return findWide(haystack.data(), haystack.size(), needle.data(), length);
#else
    return findPlain(haystack.data(), haystack.size(), needle.data(), length);
#endif
}
