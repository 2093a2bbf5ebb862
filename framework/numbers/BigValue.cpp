/*
 * Carries out the BigValue work that the inline operators cannot finish: operands held as GMP
 * integers or stored text, and results that overflow 64 bits. The arithmetic resolves its operands
 * through Amount(), retries in 64 bits, and otherwise lends them to GMP through View and passes
 * the result to Adopt, which picks the single form for that amount. Stored text sits in a
 * reference-counted block shared by copies, and GetValueFromString reads it on first use. Text
 * that cannot be read is logged and counts as 0.
 */
#include "framework/numbers/BigValue.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "framework/numbers/BigNumberFormatter.h"
#include "framework/numbers/BigNumberParser.h"
#include "framework/numbers/NumberText.h"

namespace zorez::numbers {

// Adopt and View treat one limb as the whole magnitude of an inline amount, and FromUnsigned
// passes a 64-bit value as an unsigned long.
static_assert(sizeof(long) == 8 && GMP_NUMB_BITS == 64, "BigValue expects 64-bit GMP limbs and longs");

// The block behind Kind::Text. The creator holds the first reference. The amount is meaningful
// only once read is true, and is itself never of Kind::Text, so code that has called Amount() may
// use _s.small whenever the kind is not Big.
struct BigValue::StoredText {
    explicit StoredText(std::string t) : text(std::move(t)) {}
    std::atomic<int> refs{1};
    const std::string text;
    bool read = false;
    BigValue amount;
};

namespace {

using text::IsDigit;
using text::IsLatinLetter;
using text::Trim;

// The stored-text pattern ^\d+(\.\d+)?[a-zA-Z]*$: digits, optionally a point and
// digits, then Latin letters. Checked by hand, so no input length can exhaust
// the stack the way a backtracking matcher can.
bool MatchesValidFormat(std::string_view value) {
    // The cursor i is shared with the lambda, which advances it and reports whether it passed at
    // least one digit. "1.5ab" matches, while "12.a" and "a" do not. This is stricter than
    // BigNumberParser, which also takes a sign, "5." and ".5".
    std::size_t i = 0;
    const std::size_t n = value.size();
    auto digits = [&] {
        const std::size_t start = i;
        while (i < n && IsDigit(value[i]))
            ++i;
        return i > start;
    };
    if (!digits())
        return false;
    if (i < n && value[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    while (i < n && IsLatinLetter(value[i]))
        ++i;
    return i == n;
}

// The program's own text of a negative amount: "-" and digits.
bool IsNegativeInteger(std::string_view value) {
    // ToString writes a minus sign that the pattern above refuses, so this check lets negative
    // amounts survive a save and load. "-5" passes; "-" and "-1.5a" do not.
    if (value.size() < 2 || value.front() != '-')
        return false;
    for (std::size_t i = 1; i < value.size(); ++i)
        if (!IsDigit(value[i]))
            return false;
    return true;
}

}  // namespace

// A null pointer reads as empty text. The result is a computed 0, which serializes as "0", unlike
// a default value, which serializes as empty.
BigValue::BigValue(const char* text) : BigValue(std::string_view(text == nullptr ? "" : text)) {}

BigValue::BigValue(std::string_view text) : BigValue(GetValueFromString(text)) {}

BigValue::BigValue(const std::string& text) : BigValue(std::string_view(text)) {}

BigValue::BigValue(const mpz_class& value) : BigValue() {
    // Adopt consumes the integer it is given, so the caller's value is duplicated first.
    mpz_t copy;
    mpz_init_set(copy, value.get_mpz_t());
    *this = Adopt(copy);
}

BigValue::BigValue(mpz_class&& value) : BigValue() {
    mpz_t taken;
    mpz_init(taken);
    // Swapping takes the limbs without copying and leaves the argument a valid 0.
    mpz_swap(taken, value.get_mpz_t());
    *this = Adopt(taken);
}

void BigValue::Set(const mpz_class& value) {
    *this = BigValue(value);
}

// The caller must neither use nor clear value afterwards: it is either cleared here or its limbs
// pass to the result. Hash and the comparisons depend on amounts that fit 64 bits never staying
// Big.
BigValue BigValue::Adopt(mpz_ptr value) {
    BigValue out;
    const std::size_t limbs = mpz_size(value);
    const std::uint64_t low = limbs == 0 ? 0 : mpz_getlimbn(value, 0);
    const bool negative = mpz_sgn(value) < 0;
    // One limb fits inline up to 2^63 − 1, or 2^63 for a negative amount.
    if (limbs <= 1 && low <= static_cast<std::uint64_t>(kSmallMax) + (negative ? 1 : 0)) {
        // Negating in unsigned arithmetic also covers a magnitude of 2^63, which wraps to itself
        // and converts to kSmallMin.
        out._s.small = negative ? static_cast<std::int64_t>(0 - low) : static_cast<std::int64_t>(low);
        out._kind = Kind::Small;
        mpz_clear(value);
    } else {
        // Copies the struct, not the limbs; out now owns them and its destructor frees them.
        out._s.big = *value;
        out._kind = Kind::Big;
    }
    return out;
}

BigValue BigValue::FromUnsigned(std::uint64_t value) {
    mpz_t r;
    mpz_init_set_ui(r, value);
    return Adopt(r);
}

BigValue BigValue::FromTruncatedDouble(double value) {
    // 2^63 is exact in double; everything strictly inside (-2^63, 2^63) fits inline.
    constexpr double kLimit = 9223372036854775808.0;
    // The value must be finite: NaN fails both comparisons, and GMP has no integer for NaN or
    // infinity. Exactly -2^63 takes the GMP route and Adopt brings it back inline.
    if (value > -kLimit && value < kLimit)
        return BigValue(static_cast<std::int64_t>(value));
    mpz_t r;
    mpz_init_set_d(r, value);
    return Adopt(r);
}

// Completes the copy constructor, which has already copied the kind; other must be Big or Text.
// Big limbs are duplicated, while text is shared by adding a reference. Relaxed order suffices
// because other already keeps the block alive.
void BigValue::CopyFrom(const BigValue& other) {
    if (other._kind == Kind::Big) {
        mpz_init_set(&_s.big, &other._s.big);
    } else {
        _s.text = other._s.text;
        _s.text->refs.fetch_add(1, std::memory_order_relaxed);
    }
}

BigValue& BigValue::AssignSlow(const BigValue& other) {
    if (this != &other)
        *this = BigValue(other);
    return *this;
}

// Call only for Big or Text, since whatever is not Big is released as text.
void BigValue::Release() noexcept {
    if (_kind == Kind::Big)
        mpz_clear(&_s.big);
    else
        ReleaseText();
    _s.small = 0;
    _kind = Kind::Empty;
}

// The holder that sees a previous count of 1 is the last and deletes the block. The pointer is
// left dangling, so the caller must overwrite it or be ending its own life.
void BigValue::ReleaseText() noexcept {
    if (_s.text->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete _s.text;
}

// Writes into the shared block although the method is const, so one reading serves all the copies.
// Unreadable text is marked read too, with amount 0, so its warning is not repeated on each use.
const BigValue& BigValue::TextAmount() const {
    StoredText& stored = *_s.text;
    if (!stored.read) {
        stored.amount = GetValueFromString(stored.text);
        stored.read = true;
    }
    return stored.amount;
}

mpz_class BigValue::Value() const {
    const View view(Amount());
    return mpz_class(static_cast<mpz_srcptr>(view));
}

double BigValue::ToDouble() const {
    const BigValue& a = Amount();
    if (a._kind != Kind::Big)
        return static_cast<double>(a._s.small);
    // Round to nearest: the top 64 bits with every lower bit folded into the last
    // one, which sits below the rounding position of the 53-bit mantissa.
    mpz_srcptr x = &a._s.big;
    // A Big amount has a magnitude of at least 2^63, hence at least 64 bits, so the subtraction
    // below cannot wrap. For 2^70, bits is 71 and shift is 7: top becomes 2^63, and scaling by 2^7
    // restores 2^70.
    const std::size_t bits = mpz_sizeinbase(x, 2);
    const std::size_t shift = bits - 64;
    const std::size_t limb = shift / 64;
    const unsigned offset = static_cast<unsigned>(shift % 64);
    std::uint64_t top = mpz_getlimbn(x, static_cast<mp_size_t>(limb)) >> offset;
    // With offset 0 the limb already supplies all 64 bits, and shifting by 64 would be undefined.
    if (offset != 0)
        top |= mpz_getlimbn(x, static_cast<mp_size_t>(limb + 1)) << (64 - offset);
    // The lowest set bit has the same index for a number and its negative, so this finds cut-off
    // bits for either sign.
    if (mpz_scan1(x, 0) < shift)
        top |= 1;
    // The cap keeps the exponent within int; a shift of 4096 already lies beyond the double range
    // and gives infinity.
    const double magnitude =
        std::ldexp(static_cast<double>(top), static_cast<int>(std::min<std::size_t>(shift, 4096)));
    return mpz_sgn(x) < 0 ? -magnitude : magnitude;
}

std::string BigValue::ToString() const {
    const BigValue& a = Amount();
    if (a._kind != Kind::Big) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof(buffer), a._s.small).ptr;
        return std::string(buffer, end);
    }
    // The base 10 size may be one too large and leaves out the sign and the terminator, hence the
    // 2 extra characters and the trim to the real length.
    std::string text(mpz_sizeinbase(&a._s.big, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, &a._s.big);
    text.resize(std::char_traits<char>::length(text.data()));
    return text;
}

std::string BigValue::ToCompactString() const {
    return BigNumberFormatter::Format(*this, 1);
}

// Unlike GetValueFromString, this throws FormatException on bad text and accepts a fraction
// without a suffix: "1.9" gives 1.
BigValue BigValue::FromCompact(std::string_view text) {
    return BigNumberParser::Parse(text);
}

std::string BigValue::SerializedValue() const {
    switch (_kind) {
        case Kind::Empty:
            return std::string();
        case Kind::Text:
            // Returned without being read, so even unreadable text is saved back as it was loaded.
            return _s.text->text;
        default:
            return ToString();
    }
}

// The text is not checked here; errors show at the first use of the amount. Taking it by value
// matters to OnValueChangedInEditor, whose argument lives in the block that the final assignment
// may free.
void BigValue::SetSerializedValue(std::string text) {
    if (text.empty()) {
        *this = BigValue();
        return;
    }
    BigValue stored;
    stored._s.text = new StoredText(std::move(text));
    stored._kind = Kind::Text;
    *this = std::move(stored);
}

void BigValue::OnValueChangedInEditor() {
    // Wrapping the same text in a new block discards the cached amount, so ToString below reads it
    // again. Other copies keep the old block.
    if (_kind == Kind::Text)
        SetSerializedValue(_s.text->text);
    engine::Log::Info(" Value changed in editor," + SerializedValue() + " new value: " + ToString());
}

// Does not let a FormatException out: unreadable text becomes a warning and 0. Empty text gives 0
// silently, but text that is empty only after trimming fails the pattern and warns.
BigValue BigValue::GetValueFromString(std::string_view str) {
    if (str.empty())
        return Zero();
    const std::string_view trimmed = Trim(str);
    if (!MatchesValidFormat(trimmed)) {
        if (IsNegativeInteger(trimmed))
            return BigNumberParser::ParseDigits(trimmed.substr(1), true, 0);
        engine::Log::Warning("BigValue: invalid format '" + std::string(trimmed) +
                             "'. Expected digits with optional decimal and optional Latin letter suffix.");
        return Zero();
    }
    if (EndsWithLetter(trimmed)) {
        try {
            return BigNumberParser::Parse(trimmed);
        } catch (const FormatException& e) {
            // Only a suffix beyond the supported range gets past the pattern.
            engine::Log::Warning("BigValue: '" + std::string(trimmed) + "' could not be read: " + e.what());
            return Zero();
        }
    }
    // A fraction needs a suffix to scale it: "1.5a" is 1500, while "1.5" is refused rather than
    // cut to 1.
    if (trimmed.find('.') != std::string_view::npos) {
        engine::Log::Warning("BigValue: '" + std::string(trimmed) + "' is not a valid integer number.");
        return Zero();
    }
    return BigNumberParser::ParseDigits(trimmed, false, 0);
}

bool BigValue::EndsWithLetter(std::string_view value) {
    return !value.empty() && IsLatinLetter(value.back());
}

int BigValue::CompareTo(const BigValue& other) const {
    const BigValue& a = Amount();
    const BigValue& b = other.Amount();
    // An Empty value holds small = 0, so it compares as 0 here without a case of its own.
    if (a._kind != Kind::Big && b._kind != Kind::Big)
        return a._s.small < b._s.small ? -1 : (a._s.small > b._s.small ? 1 : 0);
    const View va(a);
    const View vb(b);
    // mpz_cmp promises only the sign of its result, so it is reduced to -1, 0 or 1.
    const int c = mpz_cmp(va, vb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

BigValue BigValue::Max(const BigValue& a, const BigValue& b) {
    return a >= b ? a : b;
}

BigValue BigValue::Min(const BigValue& a, const BigValue& b) {
    return a <= b ? a : b;
}

// The lower bound is applied last and wins if the bounds cross: value 5 with min 10 and max 3
// gives 10.
BigValue BigValue::Clamp(const BigValue& value, const BigValue& min, const BigValue& max) {
    return Max(min, Min(value, max));
}

BigValue BigValue::ClampToZero() const {
    return *this < BigValue(0) ? Zero() : *this;
}

// Works on the amount, so stored text "1a" and a computed 1000 hash alike, as their equality
// requires.
std::size_t BigValue::Hash() const {
    const BigValue& a = Amount();
    if (a._kind != Kind::Big)
        return std::hash<std::int64_t>{}(a._s.small);
    // Starting from the sign gives opposite amounts with the same limbs different seeds.
    std::size_t h = static_cast<std::size_t>(mpz_sgn(&a._s.big));
    const std::size_t limbs = mpz_size(&a._s.big);
    for (std::size_t i = 0; i < limbs; ++i)
        h = h * 0x100000001B3ull ^
            static_cast<std::size_t>(mpz_getlimbn(&a._s.big, static_cast<mp_size_t>(i)));
    return h;
}

std::ostream& operator<<(std::ostream& out, const BigValue& value) {
    return out << value.ToString();
}

namespace {

// Single-precision factor in whole thousandths, truncated toward zero. Factors
// beyond the 32-bit range saturate, and NaN gives 0.
std::int32_t Thousandths(float multiplier) {
    // 1.5 becomes 1500. The range checks come before the cast because converting NaN or an
    // out-of-range float to an integer is undefined; 2^31 is used as the bound because float
    // represents it exactly.
    const float scaled = multiplier * 1000.0f;
    if (std::isnan(scaled))
        return 0;
    if (scaled >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (scaled <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

}  // namespace

BigValue BigValue::MultiplyAndCeil(const BigValue& value, float multiplier) {
    return MultiplyAndCeil(value, Thousandths(multiplier), 1000);
}

BigValue BigValue::MultiplyAndRound(const BigValue& value, float multiplier) {
    return MultiplyAndRound(value, Thousandths(multiplier), 1000);
}

// For a non-negative product and a positive denominator, adding d − 1 lifts any remainder to the
// next whole number: 3 × 500 / 1000 becomes 2499 / 1000 = 2. A zero denominator throws from the
// division.
BigValue BigValue::MultiplyAndCeil(const BigValue& value, std::int32_t numerator, std::int32_t denominator) {
    return (value * numerator + BigValue(denominator) - BigValue(1)) / BigValue(denominator);
}

// For a non-negative product and a positive, even denominator, halves go up: 5 × 500 / 1000
// becomes 3000 / 1000 = 3.
BigValue BigValue::MultiplyAndRound(const BigValue& value, std::int32_t numerator, std::int32_t denominator) {
    return (value * numerator + BigValue(denominator / 2)) / BigValue(denominator);
}

BigValue BigValue::AddSlow(const BigValue& a, const BigValue& b) {
    const BigValue& x = a.Amount();
    const BigValue& y = b.Amount();
    std::int64_t r;
    // Stored text was never tried in 64 bits by the inline operator; once read, "1a" + 5 can
    // finish here as 1005.
    if (x._kind != Kind::Big && y._kind != Kind::Big && !__builtin_add_overflow(x._s.small, y._s.small, &r))
        return BigValue(r);
    const View vx(x);
    const View vy(y);
    mpz_t out;
    // Sized for the result up front, so GMP needs no reallocation.
    mpz_init2(out, static_cast<mp_bitcnt_t>(std::max(mpz_size(vx), mpz_size(vy)) + 1) * GMP_NUMB_BITS);
    mpz_add(out, vx, vy);
    return Adopt(out);
}

BigValue BigValue::SubtractSlow(const BigValue& a, const BigValue& b) {
    const BigValue& x = a.Amount();
    const BigValue& y = b.Amount();
    std::int64_t r;
    // Same route as AddSlow. The extra limb below is needed here too, since operands of opposite
    // sign add their magnitudes.
    if (x._kind != Kind::Big && y._kind != Kind::Big && !__builtin_sub_overflow(x._s.small, y._s.small, &r))
        return BigValue(r);
    const View vx(x);
    const View vy(y);
    mpz_t out;
    // Sized for the result up front, so GMP needs no reallocation.
    mpz_init2(out, static_cast<mp_bitcnt_t>(std::max(mpz_size(vx), mpz_size(vy)) + 1) * GMP_NUMB_BITS);
    mpz_sub(out, vx, vy);
    return Adopt(out);
}

BigValue BigValue::MultiplySlow(const BigValue& a, const BigValue& b) {
    const BigValue& x = a.Amount();
    const BigValue& y = b.Amount();
    std::int64_t r;
    // On overflow the wrapped r is dropped and GMP multiplies the operands again; a product needs
    // no more limbs than both operands together.
    if (x._kind != Kind::Big && y._kind != Kind::Big && !__builtin_mul_overflow(x._s.small, y._s.small, &r))
        return BigValue(r);
    const View vx(x);
    const View vy(y);
    mpz_t out;
    // Sized for the result up front, so GMP needs no reallocation.
    mpz_init2(out, static_cast<mp_bitcnt_t>(mpz_size(vx) + mpz_size(vy)) * GMP_NUMB_BITS);
    mpz_mul(out, vx, vy);
    return Adopt(out);
}

BigValue BigValue::DivideSlow(const BigValue& a, const BigValue& b) {
    const BigValue& x = a.Amount();
    const BigValue& y = b.Amount();
    // Tested on the resolved amount, so a stored text reading as 0 throws as well.
    if (y.IsZero())
        throw std::domain_error("Attempted to divide by zero.");
    // kSmallMin / -1 is 2^63, which int64 cannot hold, so that pair goes to GMP. Both routes cut
    // toward zero: -7 / 2 is -3.
    if (x._kind != Kind::Big && y._kind != Kind::Big && !(y._s.small == -1 && x._s.small == kSmallMin))
        return BigValue(x._s.small / y._s.small);
    const View vx(x);
    const View vy(y);
    mpz_t out;
    mpz_init(out);
    mpz_tdiv_q(out, vx, vy);
    return Adopt(out);
}

BigValue BigValue::RemainderSlow(const BigValue& a, const BigValue& b) {
    const BigValue& x = a.Amount();
    const BigValue& y = b.Amount();
    if (y.IsZero())
        throw std::domain_error("Attempted to divide by zero.");
    // The remainder by -1 is 0 for any dividend; computing kSmallMin % -1 directly would be
    // undefined.
    if (x._kind != Kind::Big && y._kind != Kind::Big)
        return BigValue(y._s.small == -1 ? 0 : x._s.small % y._s.small);
    const View vx(x);
    const View vy(y);
    mpz_t out;
    mpz_init(out);
    mpz_tdiv_r(out, vx, vy);
    return Adopt(out);
}

BigValue BigValue::NegateSlow(const BigValue& a) {
    const BigValue& x = a.Amount();
    // Negating kSmallMin gives 2^63, which becomes Big; negating that again returns inline through
    // Adopt.
    if (x._kind != Kind::Big && x._s.small != kSmallMin)
        return BigValue(-x._s.small);
    const View vx(x);
    mpz_t out;
    mpz_init(out);
    mpz_neg(out, vx);
    return Adopt(out);
}

BigValue BigValue::MultiplyByFactor(const BigValue& a, double factor) {
    // The usual path works at double precision, so amounts above 2^53 may lose low digits. A
    // factor that is not finite cannot give a finite product, so it reaches the throw below even
    // for amount 0.
    const double product = a.ToDouble() * factor;
    if (std::isfinite(product))
        return FromTruncatedDouble(std::trunc(product));
    if (!std::isfinite(factor))
        throw std::overflow_error("BigValue: cannot multiply by a factor that is not finite.");
    // The double product left the double range (or met an amount beyond it): take
    // the exact product with the factor's binary value, mantissa × 2^exponent.
    int exponent = 0;
    // The fraction has at most 53 significant bits, so scaling by 2^53 makes it a whole number
    // exactly. Factor 0.5 gives mantissa 2^52 and exponent -53, which halves the amount.
    const double fraction = std::frexp(factor, &exponent);
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const View vx(a.Amount());
    mpz_t out;
    mpz_init(out);
    mpz_mul_si(out, vx, mantissa);
    // The right shift cuts toward zero for either sign, matching std::trunc on the double path.
    if (exponent >= 0)
        mpz_mul_2exp(out, out, static_cast<mp_bitcnt_t>(exponent));
    else
        mpz_tdiv_q_2exp(out, out, static_cast<mp_bitcnt_t>(-exponent));
    return Adopt(out);
}

}  // namespace zorez::numbers
