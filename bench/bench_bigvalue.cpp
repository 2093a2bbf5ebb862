// BigValue against its baselines, in pairs named BM_<Op>_<Size>_<Kind>:
//   Int64   plain 64-bit arithmetic (small amounts only),
//   Mpz     raw GMP producing a fresh integer per operation, as a value type must,
//   Fmt     fmt's integer formatting (the ToABCString baseline for small amounts),
//   BigValue the amount type.
// Sizes: small (below 2^63), d300 and d3000 (300- and 3000-digit amounts).
// BM_Alloc_small_BigValue counts heap allocations of small-amount work and fails
// when there are any.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmp.h>

#include "framework/numbers/BigValue.h"
#include "framework/numbers/FloatExtensions.h"

namespace {

// Raised by both the replaced operator new and the GMP hooks, so C++ and GMP allocations land in
// one total. It is not synchronized, which fits benchmarks registered without extra threads.
std::uint64_t g_allocations = 0;

void* CountedMalloc(std::size_t size) {
    ++g_allocations;
    return std::malloc(size);
}
// GMP also passes the old size, which realloc does not need. A resize counts as one allocation
// even if the block stays in place.
void* CountedRealloc(void* p, std::size_t, std::size_t size) {
    ++g_allocations;
    return std::realloc(p, size);
}
void CountedFree(void* p, std::size_t) {
    std::free(p);
}

// The variable exists only so that its initializer installs the hooks during static
// initialization, ahead of the benchmarks. A GMP block must be resized and freed by functions that
// match the ones that allocated it, so the hooks should not change once integers exist.
[[maybe_unused]] const bool g_gmpCounted = [] {
    mp_set_memory_functions(CountedMalloc, CountedRealloc, CountedFree);
    return true;
}();

}  // namespace

// Out of line, so the compiler does not pair the inlined malloc and free itself.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    // operator new must return a non-null pointer even for zero bytes, while malloc(0) may return
    // null, so an empty request asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
// The size is not needed, as free works from the pointer alone. Both delete forms must end in free
// because the replaced new takes its memory from malloc.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using zorez::numbers::BigValue;
using zorez::numbers::FloatExtensions;

// The loops wrap their index with this constant rather than with the vector's size, so each pool
// must hold at least this many entries.
constexpr std::size_t kPool = 64;  // operands cycled through, so no result is constant

// Makes kPool decimal strings of exactly the given length, which must be at least 1 because the
// first character is overwritten. Equal seeds give equal texts, which is how the BigValue and Mpz
// variants come to work on the same operands.
std::vector<std::string> Texts(std::size_t digits, unsigned seed) {
    std::mt19937_64 random(seed);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kPool; ++i) {
        std::string text(digits, '0');
        for (char& c : text)
            c = static_cast<char>('0' + random() % 10);
        // The first digit is redrawn from 1 to 9, since a leading zero would make the number
        // shorter than asked for.
        text[0] = static_cast<char>('1' + random() % 9);
        out.push_back(std::move(text));
    }
    return out;
}

// Values run from -1,000,000,000 to 999,999,999. The product of any two is at most 10^18 in
// magnitude, below 2^63 (about 9.22 * 10^18), so the plain 64-bit multiplication cannot overflow.
std::vector<std::int64_t> SmallInts(unsigned seed) {
    std::mt19937_64 random(seed);
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < kPool; ++i)
        out.push_back(static_cast<std::int64_t>(random() % 2000000000) - 1000000000);
    return out;
}

// Wraps the numbers SmallInts gives for the same seed, so these operands equal those of the Int64
// and Mpz variants.
std::vector<BigValue> SmallValues(unsigned seed) {
    std::vector<BigValue> out;
    for (std::int64_t v : SmallInts(seed))
        out.emplace_back(v);
    return out;
}

std::vector<BigValue> BigValues(std::size_t digits, unsigned seed) {
    std::vector<BigValue> out;
    for (const std::string& t : Texts(digits, seed))
        out.push_back(BigValue::GetValueFromString(t));
    return out;
}

// Owns its GMP integers: each constructor initializes every element and the destructor clears each
// one once. Copying is deleted because a copied __mpz_struct would share its limb pointer with the
// source, and both destructors would then free it.
struct MpzPool {
    explicit MpzPool(const std::vector<std::string>& texts) : values(texts.size()) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            mpz_init_set_str(&values[i], texts[i].c_str(), 10);
    }
    explicit MpzPool(const std::vector<std::int64_t>& ints) : values(ints.size()) {
        for (std::size_t i = 0; i < ints.size(); ++i)
            mpz_init_set_si(&values[i], ints[i]);
    }
    ~MpzPool() {
        for (auto& v : values)
            mpz_clear(&v);
    }
    MpzPool(const MpzPool&) = delete;
    MpzPool& operator=(const MpzPool&) = delete;
    mpz_srcptr operator[](std::size_t i) const { return &values[i]; }
    std::vector<__mpz_struct> values;
};

// ---- Add, Mul, Compare -----------------------------------------------------------

template <class Op>
void Int64Binary(benchmark::State& state, Op op) {
    // Seeds 1 and 2 are also used by the BigValue and Mpz variants, so all kinds compute on the
    // same pairs.
    const auto a = SmallInts(1);
    const auto b = SmallInts(2);
    std::size_t i = 0;
    for (auto _ : state) {
        // Without DoNotOptimize the compiler could drop the operation, as nothing else uses its
        // result.
        benchmark::DoNotOptimize(op(a[i], b[i]));
        i = (i + 1) % kPool;
    }
}

// The callers pass temporary vectors, which live until this call returns. They are built before
// the loop starts, so their setup is not timed.
template <class Op>
void BigValueBinary(benchmark::State& state, const std::vector<BigValue>& a, const std::vector<BigValue>& b,
                    Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(a[i], b[i]));
        i = (i + 1) % kPool;
    }
}

// A fresh GMP integer per result (init, operation, clear).
template <class Op>
void MpzBinary(benchmark::State& state, MpzPool& a, MpzPool& b, Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_t r;
        mpz_init(r);
        // mpz_t is an array type and cannot be returned by value, so the operation writes through
        // its first argument instead of returning a result as the other kinds do.
        op(r, a[i], b[i]);
        benchmark::DoNotOptimize(r->_mp_d);
        mpz_clear(r);
        i = (i + 1) % kPool;
    }
}

// Kept apart from MpzBinary because a comparison yields a plain value; creating and clearing a
// result integer would add cost that the comparison does not have.
template <class Op>
void MpzCompare(benchmark::State& state, MpzPool& a, MpzPool& b, Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(a[i], b[i]));
        i = (i + 1) % kPool;
    }
}

void BM_Add_small_Int64(benchmark::State& s) {
    Int64Binary(s, [](std::int64_t a, std::int64_t b) { return a + b; });
}
void BM_Mul_small_Int64(benchmark::State& s) {
    Int64Binary(s, [](std::int64_t a, std::int64_t b) { return a * b; });
}
void BM_Compare_small_Int64(benchmark::State& s) {
    Int64Binary(s, [](std::int64_t a, std::int64_t b) { return a < b; });
}

void BM_Add_small_BigValue(benchmark::State& s) {
    BigValueBinary(s, SmallValues(1), SmallValues(2),
                   [](const BigValue& a, const BigValue& b) { return a + b; });
}
void BM_Mul_small_BigValue(benchmark::State& s) {
    BigValueBinary(s, SmallValues(1), SmallValues(2),
                   [](const BigValue& a, const BigValue& b) { return a * b; });
}
void BM_Compare_small_BigValue(benchmark::State& s) {
    BigValueBinary(s, SmallValues(1), SmallValues(2),
                   [](const BigValue& a, const BigValue& b) { return a < b; });
}

void BM_Add_small_Mpz(benchmark::State& s) {
    MpzPool a(SmallInts(1)), b(SmallInts(2));
    MpzBinary(s, a, b, [](mpz_ptr r, mpz_srcptr x, mpz_srcptr y) { mpz_add(r, x, y); });
}
void BM_Mul_small_Mpz(benchmark::State& s) {
    MpzPool a(SmallInts(1)), b(SmallInts(2));
    MpzBinary(s, a, b, [](mpz_ptr r, mpz_srcptr x, mpz_srcptr y) { mpz_mul(r, x, y); });
}
void BM_Compare_small_Mpz(benchmark::State& s) {
    MpzPool a(SmallInts(1)), b(SmallInts(2));
    // Only the sign of mpz_cmp has a meaning, so testing for below zero gives the same answer as a
    // < b in the other variants.
    MpzCompare(s, a, b, [](mpz_srcptr x, mpz_srcptr y) { return mpz_cmp(x, y) < 0; });
}

// Uses the same lengths and seeds as MpzBig, so both kinds work on identical digits.
template <class Op>
void BigBinary(benchmark::State& s, std::size_t digits, Op op) {
    BigValueBinary(s, BigValues(digits, 1), BigValues(digits, 2), op);
}
template <class Op>
void MpzBig(benchmark::State& s, std::size_t digits, Op op) {
    MpzPool a(Texts(digits, 1)), b(Texts(digits, 2));
    MpzBinary(s, a, b, op);
}

void BM_Add_d300_BigValue(benchmark::State& s) {
    BigBinary(s, 300, [](auto& a, auto& b) { return a + b; });
}
void BM_Add_d3000_BigValue(benchmark::State& s) {
    BigBinary(s, 3000, [](auto& a, auto& b) { return a + b; });
}
void BM_Mul_d300_BigValue(benchmark::State& s) {
    BigBinary(s, 300, [](auto& a, auto& b) { return a * b; });
}
// A product of two 3000-digit operands has 5999 or 6000 digits, so each result needs about twice
// the storage of an operand.
void BM_Mul_d3000_BigValue(benchmark::State& s) {
    BigBinary(s, 3000, [](auto& a, auto& b) { return a * b; });
}
void BM_Compare_d300_BigValue(benchmark::State& s) {
    BigBinary(s, 300, [](auto& a, auto& b) { return a < b; });
}
void BM_Compare_d3000_BigValue(benchmark::State& s) {
    BigBinary(s, 3000, [](auto& a, auto& b) { return a < b; });
}

void BM_Add_d300_Mpz(benchmark::State& s) {
    MpzBig(s, 300, [](mpz_ptr r, mpz_srcptr x, mpz_srcptr y) { mpz_add(r, x, y); });
}
void BM_Add_d3000_Mpz(benchmark::State& s) {
    MpzBig(s, 3000, [](mpz_ptr r, mpz_srcptr x, mpz_srcptr y) { mpz_add(r, x, y); });
}
void BM_Mul_d300_Mpz(benchmark::State& s) {
    MpzBig(s, 300, [](mpz_ptr r, mpz_srcptr x, mpz_srcptr y) { mpz_mul(r, x, y); });
}
void BM_Mul_d3000_Mpz(benchmark::State& s) {
    MpzBig(s, 3000, [](mpz_ptr r, mpz_srcptr x, mpz_srcptr y) { mpz_mul(r, x, y); });
}
// Goes straight to MpzCompare because MpzBig runs MpzBinary, whose operation has to fill a result
// integer.
void BM_Compare_d300_Mpz(benchmark::State& s) {
    MpzPool a(Texts(300, 1)), b(Texts(300, 2));
    MpzCompare(s, a, b, [](mpz_srcptr x, mpz_srcptr y) { return mpz_cmp(x, y) < 0; });
}
void BM_Compare_d3000_Mpz(benchmark::State& s) {
    MpzPool a(Texts(3000, 1)), b(Texts(3000, 2));
    MpzCompare(s, a, b, [](mpz_srcptr x, mpz_srcptr y) { return mpz_cmp(x, y) < 0; });
}

// ---- ToABCString ---------------------------------------------------------------

void BM_ToABCString_small_Fmt(benchmark::State& state) {
    const auto values = SmallInts(3);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fmt::to_string(values[i]));
        i = (i + 1) % kPool;
    }
}

// Hands the 64-bit integer to ToABCString directly, so the gap to the BigValue variant shows what
// the amount type adds.
void BM_ToABCString_small_Int64(benchmark::State& state) {
    const auto values = SmallInts(3);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatExtensions::ToABCString(values[i]));
        i = (i + 1) % kPool;
    }
}

void ToABCStringOf(benchmark::State& state, const std::vector<BigValue>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatExtensions::ToABCString(values[i]));
        i = (i + 1) % kPool;
    }
}

// Full decimal conversion, the way to compact text without a shortcut.
void MpzDecimalText(benchmark::State& state, MpzPool& values) {
    // Kept across iterations, so once it has grown to the longest text the string no longer
    // reallocates.
    std::string buffer;
    std::size_t i = 0;
    for (auto _ : state) {
        // mpz_sizeinbase gives the digit count, exact or one too high, without sign or terminator;
        // the 2 extra bytes hold those. For -42 it reports at least 2, so the buffer has 4 bytes
        // or more for the minus, two digits and the null.
        buffer.resize(mpz_sizeinbase(values[i], 10) + 2);
        mpz_get_str(buffer.data(), 10, values[i]);
        benchmark::DoNotOptimize(buffer.data());
        i = (i + 1) % kPool;
    }
}

void BM_ToABCString_small_BigValue(benchmark::State& s) {
    ToABCStringOf(s, SmallValues(3));
}
void BM_ToABCString_d300_BigValue(benchmark::State& s) {
    ToABCStringOf(s, BigValues(300, 3));
}
void BM_ToABCString_d3000_BigValue(benchmark::State& s) {
    ToABCStringOf(s, BigValues(3000, 3));
}
void BM_ToABCString_small_Mpz(benchmark::State& s) {
    MpzPool values(SmallInts(3));
    MpzDecimalText(s, values);
}
void BM_ToABCString_d300_Mpz(benchmark::State& s) {
    MpzPool values(Texts(300, 3));
    MpzDecimalText(s, values);
}
void BM_ToABCString_d3000_Mpz(benchmark::State& s) {
    MpzPool values(Texts(3000, 3));
    MpzDecimalText(s, values);
}

// ---- Parse (stored text) -------------------------------------------------------

std::vector<std::string> SmallTexts() {
    std::vector<std::string> out;
    for (std::int64_t v : SmallInts(4))
        out.push_back(std::to_string(v < 0 ? -v : v));
    // Signs are dropped, so -25 becomes "25" and the parsers see digits only. The negation cannot
    // overflow, as the magnitudes stay within 10^9.
    return out;
}

void BM_Parse_small_Int64(benchmark::State& state) {
    const auto texts = SmallTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::int64_t v = 0;
        // The returned status is not read: the texts come from SmallTexts, hold only digits and
        // fit in 64 bits.
        std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), v);
        benchmark::DoNotOptimize(v);
        i = (i + 1) % kPool;
    }
}

void ParseWithBigValue(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigValue::GetValueFromString(texts[i]));
        i = (i + 1) % kPool;
    }
}

// Creates and clears an integer per parse, like MpzBinary, so the cost of producing a fresh value
// is part of the time.
void ParseWithMpz(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_t r;
        mpz_init(r);
        mpz_set_str(r, texts[i].c_str(), 10);
        benchmark::DoNotOptimize(r->_mp_d);
        mpz_clear(r);
        i = (i + 1) % kPool;
    }
}

void BM_Parse_small_BigValue(benchmark::State& s) {
    ParseWithBigValue(s, SmallTexts());
}
void BM_Parse_small_Mpz(benchmark::State& s) {
    ParseWithMpz(s, SmallTexts());
}
// Seed 5 is shared with the Mpz variant, so both parsers read the same 300-digit texts.
void BM_Parse_d300_BigValue(benchmark::State& s) {
    ParseWithBigValue(s, Texts(300, 5));
}
void BM_Parse_d300_Mpz(benchmark::State& s) {
    ParseWithMpz(s, Texts(300, 5));
}
void BM_Parse_d3000_BigValue(benchmark::State& s) {
    ParseWithBigValue(s, Texts(3000, 5));
}
void BM_Parse_d3000_Mpz(benchmark::State& s) {
    ParseWithMpz(s, Texts(3000, 5));
}

// ---- Allocation check ----------------------------------------------------------

void BM_Alloc_small_BigValue(benchmark::State& state) {
    const auto a = SmallValues(1);
    const auto b = SmallValues(2);
    std::uint64_t allocations = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::uint64_t before = g_allocations;
        BigValue copy = a[i];
        BigValue sum = copy + b[i];
        // Takes the added operand off again, so sum is back at the value of a[i].
        sum -= b[i];
        BigValue product = a[i] * b[i];
        // The product is at most 10^18 in magnitude, so three times it plus 1 stays within 3 *
        // 10^18 + 1, still below 2^63. No exact result in this chain has to leave the 64-bit
        // range.
        product = product * 3 + BigValue(1);
        const BigValue scaled = a[i] * 1.15f;
        const BigValue rounded = BigValue::MultiplyAndRound(a[i], 1.08f);
        const BigValue quotient = product / std::int64_t{7};
        const bool less = sum < product;
        // The returned string is counted too, so it adds nothing only when its text fits the
        // string's internal buffer.
        const std::string text = FloatExtensions::ToABCString(a[i]);
        // Adds up over all iterations, so a single allocation for any operand in the pool is
        // enough to fail the benchmark.
        allocations += g_allocations - before;
        benchmark::DoNotOptimize(less);
        benchmark::DoNotOptimize(scaled);
        benchmark::DoNotOptimize(rounded);
        benchmark::DoNotOptimize(quotient);
        benchmark::DoNotOptimize(text.data());
        i = (i + 1) % kPool;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0)
        state.SkipWithError("small-amount arithmetic allocated");
}

}  // namespace

// Registered by operation and size, so the kinds to be compared stand next to each other in the
// results.
BENCHMARK(BM_Add_small_Int64);
BENCHMARK(BM_Add_small_BigValue);
BENCHMARK(BM_Add_small_Mpz);
BENCHMARK(BM_Add_d300_BigValue);
BENCHMARK(BM_Add_d300_Mpz);
BENCHMARK(BM_Add_d3000_BigValue);
BENCHMARK(BM_Add_d3000_Mpz);
BENCHMARK(BM_Mul_small_Int64);
BENCHMARK(BM_Mul_small_BigValue);
BENCHMARK(BM_Mul_small_Mpz);
BENCHMARK(BM_Mul_d300_BigValue);
BENCHMARK(BM_Mul_d300_Mpz);
BENCHMARK(BM_Mul_d3000_BigValue);
BENCHMARK(BM_Mul_d3000_Mpz);
BENCHMARK(BM_Compare_small_Int64);
BENCHMARK(BM_Compare_small_BigValue);
BENCHMARK(BM_Compare_small_Mpz);
BENCHMARK(BM_Compare_d300_BigValue);
BENCHMARK(BM_Compare_d300_Mpz);
BENCHMARK(BM_Compare_d3000_BigValue);
BENCHMARK(BM_Compare_d3000_Mpz);
BENCHMARK(BM_ToABCString_small_Fmt);
BENCHMARK(BM_ToABCString_small_Int64);
BENCHMARK(BM_ToABCString_small_BigValue);
BENCHMARK(BM_ToABCString_small_Mpz);
BENCHMARK(BM_ToABCString_d300_BigValue);
BENCHMARK(BM_ToABCString_d300_Mpz);
BENCHMARK(BM_ToABCString_d3000_BigValue);
BENCHMARK(BM_ToABCString_d3000_Mpz);
BENCHMARK(BM_Parse_small_Int64);
BENCHMARK(BM_Parse_small_BigValue);
BENCHMARK(BM_Parse_small_Mpz);
BENCHMARK(BM_Parse_d300_BigValue);
BENCHMARK(BM_Parse_d300_Mpz);
BENCHMARK(BM_Parse_d3000_BigValue);
BENCHMARK(BM_Parse_d3000_Mpz);
BENCHMARK(BM_Alloc_small_BigValue);
