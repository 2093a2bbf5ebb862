/*
 * Shortens an amount to one to three leading digits, an optional fraction and a letter suffix for
 * its group of thousands. Surplus digits are cut, not rounded. Values held in 64 bits are printed
 * and sliced directly. Larger ones go through GMP, which finds the exact digit count and then
 * divides to get only the leading digits; the whole number is converted just when more than 18 are
 * wanted. Powers and work numbers are kept per thread, so threads do not share them.
 */
#include "framework/numbers/BigNumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace zorez::numbers {
namespace {

// Entry n is 10^n. The last is 10^18, the largest shift Format can ask for with 18 digits wanted.
constexpr std::uint64_t kPowersOfTen[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull};

// Leading digits are taken through 64-bit arithmetic up to this many.
constexpr std::size_t kMaxFastDigits = 18;

// Powers of ten for the digit count of large amounts, kept per thread: the HUD
// formats amounts of a few magnitudes again and again.
class PowerOfTenCache {
public:
    PowerOfTenCache() {
        for (Entry& e : _entries)
            mpz_init(e.value);
        mpz_init(_uncached);
    }
    ~PowerOfTenCache() {
        for (Entry& e : _entries)
            mpz_clear(e.value);
        mpz_clear(_uncached);
    }
    // A copy would share the GMP memory, and both destructors would free it.
    PowerOfTenCache(const PowerOfTenCache&) = delete;
    PowerOfTenCache& operator=(const PowerOfTenCache&) = delete;

    mpz_srcptr Get(std::uint64_t exponent) {
        if (exponent > kMaxCachedExponent) {
            // Huge powers share one spare number instead of filling a slot, so the result holds
            // only until the next call of this kind.
            mpz_ui_pow_ui(_uncached, 10, exponent);
            return _uncached;
        }
        // Each exponent has one possible slot, and exponents 16 apart displace each other: 20 and
        // 36 both use slot 4. A returned pointer therefore must not be kept across another Get.
        Entry& e = _entries[exponent % kSize];
        if (e.exponent != exponent) {
            mpz_ui_pow_ui(e.value, 10, exponent);
            e.exponent = exponent;
        }
        return e.value;
    }

private:
    static constexpr std::size_t kSize = 16;
    static constexpr std::uint64_t kMaxCachedExponent = 20000;
    struct Entry {
        // Marks an empty slot; it lies above the largest cached exponent, so it matches no
        // request.
        std::uint64_t exponent = UINT64_MAX;
        mpz_t value;
    };
    Entry _entries[kSize];
    mpz_t _uncached;
};

struct Scratch {
    Scratch() { mpz_inits(scaled, quotient, nullptr); }
    ~Scratch() { mpz_clears(scaled, quotient, nullptr); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    mpz_t scaled;
    mpz_t quotient;
};

std::size_t DigitsWanted(std::size_t length, int decimals) {
    // Digits before the point, 1 to 3: length 7 gives 1, length 6 gives 3. The length must be at
    // least 1, or the subtraction wraps.
    const std::size_t lead = (length - 1) % 3 + 1;
    if (decimals <= 0 || length <= lead)
        return lead;
    return lead + std::min(static_cast<std::size_t>(decimals), length - lead);
}

// leading holds the first DigitsWanted(length, decimals) digits of the magnitude.
std::string Compose(std::string_view leading, std::size_t length, bool negative) {
    const std::size_t lead = (length - 1) % 3 + 1;
    std::string_view fraction = leading.substr(lead);
    // Zeros at the end of the fraction are dropped: 1200000 with two decimals arrives as "120" and
    // becomes "1.2b", and 1000 becomes "1a".
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    std::string out;
    if (negative)
        out += '-';
    out.append(leading.substr(0, lead));
    if (!fraction.empty())
        out.append(".").append(fraction);
    out += BigNumberFormatter::GroupToSuffix(static_cast<std::int64_t>((length - 1) / 3));
    return out;
}

}  // namespace

std::string BigNumberFormatter::Format(const BigValue& value, int decimals) {
    const BigValue& amount = value.Amount();
    char buffer[32];
    if (amount._kind != BigValue::Kind::Big) {
        const std::int64_t v = amount._s.small;
        if (v > -1000 && v < 1000) {
            const auto end = std::to_chars(buffer, buffer + sizeof(buffer), v).ptr;
            return std::string(buffer, end);
        }
        // Negated as an unsigned number, because the smallest 64-bit value has no positive
        // counterpart and negating it signed would overflow.
        const std::uint64_t magnitude =
            v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        const auto end = std::to_chars(buffer, buffer + sizeof(buffer), magnitude).ptr;
        const auto length = static_cast<std::size_t>(end - buffer);
        return Compose(std::string_view(buffer, DigitsWanted(length, decimals)), length, v < 0);
    }

    mpz_srcptr x = &amount._s.big;
    const bool negative = mpz_sgn(x) < 0;
    // sizeinbase is exact or one too many; the power of ten below it decides.
    const std::size_t estimate = mpz_sizeinbase(x, 10);
    thread_local PowerOfTenCache powers;
    mpz_srcptr floor = powers.Get(estimate - 1);
    const std::size_t length = mpz_cmpabs(x, floor) < 0 ? estimate - 1 : estimate;
    const std::size_t wanted = DigitsWanted(length, decimals);
    if (wanted > kMaxFastDigits) {
        // GMP needs room for a sign and the terminator beside the digits. The estimate may be one
        // too many, so the real length is measured afterwards.
        std::string digits(estimate + 2, '\0');
        mpz_get_str(digits.data(), 10, x);
        std::string_view magnitude(digits.data(), std::strlen(digits.data()));
        if (negative)
            magnitude.remove_prefix(1);
        return Compose(magnitude.substr(0, wanted), length, negative);
    }
    // The first `wanted` digits: |x| × 10^shift ÷ 10^(estimate − 1), with
    // shift = estimate − 1 − (length − wanted), a quotient below 10^wanted.
    thread_local Scratch scratch;
    // For 1234567 with two decimals, length is 7 and wanted 3. An estimate of 7 gives shift 2 and
    // 123456700 ÷ 10^6 = 123; an estimate of 8 gives shift 3 and 1234567000 ÷ 10^7 = 123.
    // Multiplying comes first because the division discards the remainder.
    const std::size_t shift = estimate - 1 - (length - wanted);
    mpz_mul_ui(scratch.scaled, x, kPowersOfTen[shift]);
    mpz_abs(scratch.scaled, scratch.scaled);
    mpz_tdiv_q(scratch.quotient, scratch.scaled, floor);
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), mpz_get_ui(scratch.quotient)).ptr;
    return Compose(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), length, negative);
}

std::string BigNumberFormatter::GroupToSuffix(std::int64_t group) {
    std::string suffix;
    while (group > 0) {
        // There is no zero letter, hence the group − 1 in both steps: 1 is "a", 26 is "z", 27 is
        // "aa", 28 is "ab". Letters come out last first and are reversed below; group 0 gives no
        // suffix.
        suffix += static_cast<char>('a' + (group - 1) % 26);
        group = (group - 1) / 26;
    }
    std::reverse(suffix.begin(), suffix.end());
    return suffix;
}

}  // namespace zorez::numbers
