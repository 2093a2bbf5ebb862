#pragma once
// The amount type of every price, stock of money and stored quantity: a signed
// integer of unbounded size whose stored form is its text.
//
// An amount inside the signed 64-bit range is held inline and computed with
// overflow-checked 64-bit arithmetic; a result outside that range is held as a
// GMP integer, and a GMP result that fits the range comes back inline, so each
// amount has exactly one form and small values never touch the heap.
//
// Stored text: a value made by the program holds the plain decimal text of its
// amount, produced only when asked for. A text assigned directly (a loaded save,
// authored data) is kept as written, shared by every copy, and read into the
// amount once, on first use, with a "BigValue: " warning when it is unreadable.
// That first reading is not synchronised: values are for the main thread.
#include <gmp.h>
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace zorez::numbers {

class BigValue {
public:
    BigValue() noexcept : _s{.small = 0}, _kind(Kind::Empty) {}

    template <std::signed_integral I>
    BigValue(I value) noexcept : _kind(Kind::Small) {
        _s.small = static_cast<std::int64_t>(value);
    }

    template <std::unsigned_integral I>
    requires(!std::same_as<I, bool>) BigValue(I value) : _s{.small = 0}, _kind(Kind::Small) {
        if (static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(kSmallMax))
            _s.small = static_cast<std::int64_t>(value);
        else
            *this = FromUnsigned(static_cast<std::uint64_t>(value));
    }

    // Text is read by the stored-text rules; the result holds plain decimal text.
    BigValue(const char* text);
    BigValue(std::string_view text);
    BigValue(const std::string& text);

    explicit BigValue(const mpz_class& value);
    explicit BigValue(mpz_class&& value);

    BigValue(const BigValue& other) : _s{.small = other._s.small}, _kind(other._kind) {
        if (_kind > Kind::Small)
            CopyFrom(other);
    }
    BigValue(BigValue&& other) noexcept : _s(other._s), _kind(other._kind) {
        other._s.small = 0;
        other._kind = Kind::Empty;
    }
    BigValue& operator=(const BigValue& other) {
        if (_kind <= Kind::Small && other._kind <= Kind::Small) {
            _s.small = other._s.small;
            _kind = other._kind;
            return *this;
        }
        return AssignSlow(other);
    }
    BigValue& operator=(BigValue&& other) noexcept {
        if (this != &other) {
            if (_kind > Kind::Small)
                Release();
            _s = other._s;
            _kind = other._kind;
            other._s.small = 0;
            other._kind = Kind::Empty;
        }
        return *this;
    }
    ~BigValue() {
        if (_kind == Kind::Big)
            mpz_clear(&_s.big);
        else if (_kind == Kind::Text)
            ReleaseText();
    }

    void Set(const mpz_class& value);

    static BigValue Zero() noexcept { return BigValue(0); }
    static BigValue One() noexcept { return BigValue(1); }

    bool IsZero() const {
        const BigValue& a = Amount();
        return a._kind <= Kind::Small && a._s.small == 0;
    }

    mpz_class Value() const;
    explicit operator mpz_class() const { return Value(); }
    // The amount as the nearest double (infinite beyond the double range).
    double ToDouble() const;

    // The plain decimal text of the amount.
    std::string ToString() const;
    std::string ToCompactString() const;
    static BigValue FromCompact(std::string_view text);

    // The persisted text: empty for a default value, the text as assigned for a
    // loaded or authored value, else the plain decimal text of the amount.
    std::string SerializedValue() const;
    void SetSerializedValue(std::string text);
    // The editor's hook after a hand edit of the stored text: reads it again and logs it.
    void OnValueChangedInEditor();

    // The stored-text reading of str; the result holds plain decimal text.
    static BigValue GetValueFromString(std::string_view str);
    static bool EndsWithLetter(std::string_view value);

    int CompareTo(const BigValue& other) const;

    // The float forms take the factor in whole thousandths (truncated, saturating at
    // the 32-bit range); the results are (value × n + d − 1) ÷ d and (value × n + d/2) ÷ d.
    static BigValue MultiplyAndCeil(const BigValue& value, float multiplier);
    static BigValue MultiplyAndRound(const BigValue& value, float multiplier);
    static BigValue MultiplyAndCeil(const BigValue& value, std::int32_t numerator, std::int32_t denominator);
    static BigValue MultiplyAndRound(const BigValue& value, std::int32_t numerator, std::int32_t denominator);

    // The selections hand back the chosen operand whole, its stored text included;
    // a tie gives the first operand.
    static BigValue Max(const BigValue& a, const BigValue& b);
    static BigValue Min(const BigValue& a, const BigValue& b);
    static BigValue Clamp(const BigValue& value, const BigValue& min, const BigValue& max);
    BigValue ClampToZero() const;

    friend BigValue operator+(const BigValue& a, const BigValue& b) {
        std::int64_t r;
        if (BothInline(a, b) && !__builtin_add_overflow(a._s.small, b._s.small, &r))
            return BigValue(r);
        return AddSlow(a, b);
    }
    friend BigValue operator-(const BigValue& a, const BigValue& b) {
        std::int64_t r;
        if (BothInline(a, b) && !__builtin_sub_overflow(a._s.small, b._s.small, &r))
            return BigValue(r);
        return SubtractSlow(a, b);
    }
    friend BigValue operator*(const BigValue& a, const BigValue& b) {
        std::int64_t r;
        if (BothInline(a, b) && !__builtin_mul_overflow(a._s.small, b._s.small, &r))
            return BigValue(r);
        return MultiplySlow(a, b);
    }
    template <std::integral I>
    requires(!std::same_as<I, bool>) friend BigValue operator*(const BigValue& a, I b) {
        return a * BigValue(b);
    }
    template <std::integral I>
    requires(!std::same_as<I, bool>) friend BigValue operator*(I a, const BigValue& b) {
        return BigValue(a) * b;
    }
    // The amount as a double times the factor widened to double, truncated toward zero.
    template <std::floating_point F>
    friend BigValue operator*(const BigValue& a, F factor) {
        return MultiplyByFactor(a, static_cast<double>(factor));
    }
    template <std::floating_point F>
    friend BigValue operator*(F factor, const BigValue& a) {
        return MultiplyByFactor(a, static_cast<double>(factor));
    }
    // Truncates toward zero; division by zero throws std::domain_error.
    friend BigValue operator/(const BigValue& a, const BigValue& b) {
        if (BothInline(a, b) && b._s.small != 0 && !(b._s.small == -1 && a._s.small == kSmallMin))
            return BigValue(a._s.small / b._s.small);
        return DivideSlow(a, b);
    }
    friend BigValue operator/(const BigValue& a, std::int64_t b) { return a / BigValue(b); }
    // The remainder of the truncating division, with the sign of the dividend.
    friend BigValue operator%(const BigValue& a, const BigValue& b) {
        if (BothInline(a, b) && b._s.small != 0)
            return BigValue(b._s.small == -1 ? 0 : a._s.small % b._s.small);
        return RemainderSlow(a, b);
    }
    friend BigValue operator-(const BigValue& a) {
        if (a._kind <= Kind::Small && a._s.small != kSmallMin)
            return BigValue(-a._s.small);
        return NegateSlow(a);
    }
    BigValue& operator+=(const BigValue& b) { return *this = *this + b; }
    BigValue& operator-=(const BigValue& b) { return *this = *this - b; }

    // Comparisons by amount; each spelled out so the inline case is one compare.
    friend bool operator==(const BigValue& a, const BigValue& b) {
        if (BothInline(a, b))
            return a._s.small == b._s.small;
        return Order(a, b) == 0;
    }
    friend bool operator<(const BigValue& a, const BigValue& b) {
        if (BothInline(a, b))
            return a._s.small < b._s.small;
        return Order(a, b) < 0;
    }
    friend bool operator<=(const BigValue& a, const BigValue& b) {
        if (BothInline(a, b))
            return a._s.small <= b._s.small;
        return Order(a, b) <= 0;
    }
    friend bool operator>(const BigValue& a, const BigValue& b) { return b < a; }
    friend bool operator>=(const BigValue& a, const BigValue& b) { return b <= a; }
    friend std::strong_ordering operator<=>(const BigValue& a, const BigValue& b) {
        if (BothInline(a, b))
            return a._s.small <=> b._s.small;
        return Order(a, b) <=> 0;
    }

    std::size_t Hash() const;

    friend std::ostream& operator<<(std::ostream& out, const BigValue& value);

private:
    friend class BigNumberFormatter;
    friend class BigNumberParser;
    friend class FloatExtensions;

    static constexpr std::int64_t kSmallMax = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t kSmallMin = std::numeric_limits<std::int64_t>::min();

    // Empty: a default value (amount 0, no stored text). Small and Big: a computed
    // amount. Text: a directly assigned stored text with its lazily read amount.
    enum class Kind : std::uint8_t { Empty, Small, Big, Text };
    struct StoredText;

    union Storage {
        std::int64_t small;
        __mpz_struct big;
        StoredText* text;
    };

    // An amount as a read-only GMP integer, without allocating for inline amounts.
    class View {
    public:
        explicit View(const BigValue& amount) {
            if (amount._kind == Kind::Big) {
                _ptr = &amount._s.big;
                return;
            }
            const std::int64_t v = amount._s.small;
            _limb = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
            _ptr = mpz_roinit_n(&_tmp, &_limb, v < 0 ? -1 : (v == 0 ? 0 : 1));
        }
        View(const View&) = delete;
        View& operator=(const View&) = delete;
        operator mpz_srcptr() const { return _ptr; }

    private:
        mp_limb_t _limb = 0;
        __mpz_struct _tmp{};
        mpz_srcptr _ptr = nullptr;
    };

    // Both hold an inline amount (Empty or Small), tested with one branch.
    static bool BothInline(const BigValue& a, const BigValue& b) {
        return (static_cast<std::uint8_t>(a._kind) | static_cast<std::uint8_t>(b._kind)) <= 1;
    }
    // The sign of a − b, comparing two GMP amounts in line and anything else out of line.
    static int Order(const BigValue& a, const BigValue& b) {
        if (a._kind != Kind::Big || b._kind != Kind::Big)
            return a.CompareTo(b);
        const int sizeA = a._s.big._mp_size;
        const int sizeB = b._s.big._mp_size;
        if (sizeA != sizeB)
            return sizeA < sizeB ? -1 : 1;
        const int magnitude = mpn_cmp(a._s.big._mp_d, b._s.big._mp_d, sizeA < 0 ? -sizeA : sizeA);
        return sizeA < 0 ? -magnitude : magnitude;
    }

    // The value holding the amount: this one, or the read amount of a stored text.
    const BigValue& Amount() const { return _kind == Kind::Text ? TextAmount() : *this; }
    const BigValue& TextAmount() const;

    // Takes over an initialised GMP integer, bringing it inline when it fits.
    static BigValue Adopt(mpz_ptr value);
    static BigValue FromUnsigned(std::uint64_t value);
    static BigValue FromTruncatedDouble(double value);

    void CopyFrom(const BigValue& other);
    BigValue& AssignSlow(const BigValue& other);
    // Frees what the value holds and leaves it Empty.
    void Release() noexcept;
    void ReleaseText() noexcept;

    static BigValue AddSlow(const BigValue& a, const BigValue& b);
    static BigValue SubtractSlow(const BigValue& a, const BigValue& b);
    static BigValue MultiplySlow(const BigValue& a, const BigValue& b);
    static BigValue DivideSlow(const BigValue& a, const BigValue& b);
    static BigValue RemainderSlow(const BigValue& a, const BigValue& b);
    static BigValue NegateSlow(const BigValue& a);
    static BigValue MultiplyByFactor(const BigValue& a, double factor);

    Storage _s;
    Kind _kind;
};

}  // namespace zorez::numbers

template <>
struct std::hash<zorez::numbers::BigValue> {
    std::size_t operator()(const zorez::numbers::BigValue& value) const { return value.Hash(); }
};
