#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <concepts>
#include <cstdint>
#include <exception>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace volley {

__extension__ typedef unsigned __int128 DecimalUInt128;

// Raised for results out of range, division by zero, int32 conversion out of
// range and unparseable text. The message names the operation and operands.
class DecimalError : public std::exception {
public:
    explicit DecimalError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Exact signed decimal: sign × coefficient ÷ 10^scale, coefficient below 2^96,
// scale 0..28. Money, hit points, damage and prices are all of this type.
class DecimalValue {
public:
    static constexpr int kMaxScale = 28;

    static const DecimalValue Zero;
    static const DecimalValue MaxValue;  // 79228162514264337593543950335
    static const DecimalValue MinValue;  // -79228162514264337593543950335

    constexpr DecimalValue() noexcept = default;

    // Every built-in integer converts exactly at scale 0, so int, long and
    // long long all work without ambiguity.
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool> && sizeof(Integer) <= 8)
    constexpr DecimalValue(Integer value) noexcept  // NOLINT: implicit on purpose
        : low_(Magnitude(value)), negative_(value < 0) {}

    friend DecimalValue operator+(const DecimalValue& a, const DecimalValue& b);
    friend DecimalValue operator-(const DecimalValue& a, const DecimalValue& b);
    friend DecimalValue operator*(const DecimalValue& a, const DecimalValue& b);
    friend DecimalValue operator/(const DecimalValue& a, const DecimalValue& b);
    constexpr DecimalValue operator-() const noexcept {
        DecimalValue negated = *this;
        negated.negative_ = !negative_ && !IsZero();
        return negated;
    }

    DecimalValue& operator+=(const DecimalValue& other) { return *this = *this + other; }
    DecimalValue& operator-=(const DecimalValue& other) { return *this = *this - other; }
    DecimalValue& operator*=(const DecimalValue& other) { return *this = *this * other; }
    DecimalValue& operator/=(const DecimalValue& other) { return *this = *this / other; }

    // Numeric comparison; the scale is ignored (2.5 == 2.50).
    friend bool operator==(const DecimalValue& a, const DecimalValue& b) noexcept;
    friend std::weak_ordering operator<=>(const DecimalValue& a, const DecimalValue& b) noexcept;

    // "-", the coefficient's digits, a point `scale` digits from the right.
    std::string ToString() const;
    // The same text written into `buffer`, for labels that follow a value
    // every frame without the heap; the view is valid while the buffer is.
    // Longest text: "-", "0.", 28 fraction digits, or "-" and 29 digits with a point.
    static constexpr std::size_t kTextCapacity = 40;
    using TextBuffer = std::array<char, kTextCapacity>;
    std::string_view Format(TextBuffer& buffer) const;

    // Reads the ToString form back; also allows white space around the number
    // and one sign before or after it. Fraction digits beyond what fits are
    // rounded half to even; anything else that does not fit throws.
    static DecimalValue Parse(std::string_view text);

    int32_t ToInt32() const;  // truncates toward zero; throws outside int32
    double ToDouble() const noexcept;
    float ToFloat() const noexcept;  // through double

    constexpr int Scale() const noexcept { return scale_; }
    constexpr bool IsZero() const noexcept { return low_ == 0 && high_ == 0; }
    constexpr bool IsNegative() const noexcept { return negative_; }

    friend DecimalValue Round(const DecimalValue& value);

private:
    template <std::integral Integer>
    static constexpr uint64_t Magnitude(Integer value) noexcept {
        if constexpr (std::signed_integral<Integer>) {
            return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        } else {
            return static_cast<uint64_t>(value);
        }
    }

    constexpr DecimalValue(DecimalUInt128 coefficient, int scale, bool negative) noexcept
        : low_(static_cast<uint64_t>(coefficient)),
          high_(static_cast<uint32_t>(coefficient >> 64)),
          scale_(static_cast<uint8_t>(scale)),
          negative_(negative && coefficient != 0) {}

    constexpr DecimalUInt128 Coefficient() const noexcept {
        return (static_cast<DecimalUInt128>(high_) << 64) | low_;
    }

    friend class DecimalArithmetic;

    uint64_t low_ = 0;
    uint32_t high_ = 0;
    uint8_t scale_ = 0;
    bool negative_ = false;
};

inline constexpr DecimalValue DecimalValue::Zero{};
inline constexpr DecimalValue DecimalValue::MaxValue{(DecimalUInt128{1} << 96) - 1, 0, false};
inline constexpr DecimalValue DecimalValue::MinValue{(DecimalUInt128{1} << 96) - 1, 0, true};

// Nearest whole number, ties to the even neighbour; the result has scale 0.
DecimalValue Round(const DecimalValue& value);

std::ostream& operator<<(std::ostream& out, const DecimalValue& value);

}  // namespace volley
