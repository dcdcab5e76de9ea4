/*
 * Computes sums, products, quotients, comparisons and text conversions of signed decimals held as
 * a 96-bit coefficient and a scale of 0 to 28. The public operators forward to DecimalArithmetic,
 * which tries 128-bit arithmetic first and turns to the 256-bit Wide when an intermediate result
 * outgrows it. A result that is too large or has too many fraction digits goes through Fitting,
 * which drops digits, rounds half to even once at the end, and reports failure when whole-number
 * digits would have to go. The callers turn that failure into a DecimalError. Parsing feeds its
 * digits through the same FitWide step, so text and arithmetic round alike.
 */
#include "foundations/decimal_value.h"

#include <array>
#include <charconv>
#include <ostream>

namespace volley {

namespace {

using u128 = DecimalUInt128;

// 2^96 is 79228162514264337593543950336, a 29-digit number, so a 29-digit coefficient may or may
// not fit and digit counts alone cannot decide it.
constexpr u128 kCoefficientLimit = u128{1} << 96;  // coefficients stay below this
constexpr int kMaxScale = DecimalValue::kMaxScale;

constexpr std::array<u128, 39> MakePowersOfTen() {
    std::array<u128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}
constexpr std::array<u128, 39> kPowersOfTen = MakePowersOfTen();
// Digit counts and scales are ints, as the arithmetic on them wants.
constexpr u128 PowerOfTen(int exponent) { return kPowersOfTen[static_cast<std::size_t>(exponent)]; }

// Repeated multiplication brings in no error here: 10^22 is 5^22 * 2^22, and 5^22 is below 2^53,
// so each step is exact.
constexpr std::array<double, 23> MakeDoublePowersOfTen() {
    std::array<double, 23> powers{};
    powers[0] = 1.0;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10.0;
    return powers;
}
// 10^0..10^22 are exact in a double.
constexpr std::array<double, 23> kDoublePowersOfTen = MakeDoublePowersOfTen();

// 256-bit unsigned integer for the few intermediate results that outgrow 128
// bits: full products of two coefficients, and coefficients aligned to a
// larger scale. Only the slow paths touch it.
struct Wide {
    std::array<uint64_t, 4> limbs{};  // least significant first

    static Wide From(u128 value) {
        Wide wide;
        wide.limbs[0] = static_cast<uint64_t>(value);
        wide.limbs[1] = static_cast<uint64_t>(value >> 64);
        return wide;
    }
    bool FitsIn128() const { return limbs[2] == 0 && limbs[3] == 0; }
    // Ignores the two upper limbs, so the result is the whole value only when FitsIn128 holds.
    u128 Low128() const { return (static_cast<u128>(limbs[1]) << 64) | limbs[0]; }
};

// Schoolbook multiplication on 64-bit halves. The full 256-bit product is kept, so it cannot
// overflow.
Wide MultiplyFull(u128 a, u128 b) {
    const uint64_t aParts[2] = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
    const uint64_t bParts[2] = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
    Wide product;
    for (std::size_t i = 0; i < 2; ++i) {
        uint64_t carry = 0;
        for (std::size_t j = 0; j < 2; ++j) {
            // The sum cannot exceed 128 bits: (2^64-1)^2 plus two more values of at most 2^64-1 is
            // exactly 2^128-1.
            const u128 partial = static_cast<u128>(aParts[i]) * bParts[j] + product.limbs[i + j] + carry;
            product.limbs[i + j] = static_cast<uint64_t>(partial);
            carry = static_cast<uint64_t>(partial >> 64);
        }
        // Limb i + 2 has not been written by an earlier row, so the carry is stored rather than
        // added.
        product.limbs[i + 2] = carry;
    }
    return product;
}

// Returns false when the result does not fit in 256 bits.
bool MultiplyAddSmall(Wide& value, uint64_t factor, uint64_t addend) {
    // Starting the carry with the addend adds it at the lowest limb in the same pass as the
    // multiplication.
    uint64_t carry = addend;
    for (uint64_t& limb : value.limbs) {
        const u128 partial = static_cast<u128>(limb) * factor + carry;
        limb = static_cast<uint64_t>(partial);
        carry = static_cast<uint64_t>(partial >> 64);
    }
    return carry == 0;
}

// Divides in place and returns the remainder. The divisor must not be zero.
uint64_t DivideSmall(Wide& value, uint64_t divisor) {
    u128 remainder = 0;
    for (std::size_t i = value.limbs.size(); i-- > 0;) {
        // Long division from the top limb down. The remainder is below the divisor and so below
        // 2^64, which means the shift loses nothing and each quotient limb fits 64 bits.
        const u128 current = (remainder << 64) | value.limbs[i];
        value.limbs[i] = static_cast<uint64_t>(current / divisor);
        remainder = current % divisor;
    }
    return static_cast<uint64_t>(remainder);
}

Wide Add(const Wide& a, const Wide& b) {  // operands stay far below 2^256
    Wide sum;
    uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.limbs.size(); ++i) {
        const u128 partial = static_cast<u128>(a.limbs[i]) + b.limbs[i] + carry;
        sum.limbs[i] = static_cast<uint64_t>(partial);
        carry = static_cast<uint64_t>(partial >> 64);
    }
    return sum;
}

// Needs larger >= smaller, otherwise the result wraps around. WideSum calls Compare first to put
// the operands in order.
Wide Subtract(const Wide& larger, const Wide& smaller) {
    Wide difference;
    uint64_t borrow = 0;
    for (std::size_t i = 0; i < difference.limbs.size(); ++i) {
        const uint64_t subtrahend = smaller.limbs[i] + borrow;
        // When the limb is all ones and a borrow is due, adding the borrow wraps the subtrahend to
        // 0. The plain less-than test would miss that, so the first condition passes the borrow
        // on.
        const bool wraps = (borrow != 0 && subtrahend == 0) || larger.limbs[i] < subtrahend;
        difference.limbs[i] = larger.limbs[i] - subtrahend;
        borrow = wraps ? 1 : 0;
    }
    return difference;
}

// The most significant limb that differs decides, hence the walk from the top.
int Compare(const Wide& a, const Wide& b) {
    for (std::size_t i = a.limbs.size(); i-- > 0;) {
        if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
    }
    return 0;
}

// Position of the highest set bit plus one, and 0 for zero. Zero is handled apart because
// __builtin_clzll is undefined for it.
int BitLength(u128 value) {
    const uint64_t high = static_cast<uint64_t>(value >> 64);
    if (high != 0) return 128 - __builtin_clzll(high);
    const uint64_t low = static_cast<uint64_t>(value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

int BitLength(const Wide& value) {
    for (std::size_t i = value.limbs.size(); i-- > 0;) {
        if (value.limbs[i] != 0) return 64 * static_cast<int>(i) + 64 - __builtin_clzll(value.limbs[i]);
    }
    return 0;
}

// A lower bound of the decimal digits to drop from a number of `bits` bits to
// get below 2^`targetBits` (77/256 is just under log10(2)).
int DigitsBelowNeeded(int bits, int targetBits) {
    // A number of `bits` bits is at least 2^(bits-1), hence the extra -1. From 128 bits to 96 this
    // gives 31 * 77 / 256 = 9. The estimate may be too low but not too high, so callers can cut
    // that many digits without losing one that would have fitted.
    return bits > targetBits ? (bits - targetBits - 1) * 77 / 256 : 0;
}

// A coefficient with `scale` fraction digits, being brought into range.
// `lastDropped` is the most recent digit dropped from it, `sticky` whether any
// digit dropped after that one was nonzero; together they decide half-even.
struct Fitting {
    // Holds the truncated value; rounding is applied only at the end of Fit, so digits can be
    // dropped in several steps without rounding twice.
    u128 coefficient;
    int scale;
    uint32_t lastDropped = 0;
    bool sticky = false;

    // Notes that `count` digits with value `dropped` were cut off the end.
    void AbsorbDropped(u128 dropped, int count) {
        // Needs count >= 1. Cutting 250 with count 3 gives belowLast 100, lastDropped 2, and
        // sticky set because 50 remains below it.
        const u128 belowLast = PowerOfTen(count - 1);
        // The previous lastDropped now lies below the new one, so it must be merged into sticky
        // before the next line overwrites it.
        sticky = sticky || lastDropped != 0 || dropped % belowLast != 0;
        lastDropped = static_cast<uint32_t>(dropped / belowLast);
        scale -= count;
    }

    void DropDigits(int count) {
        // The power table ends at 10^38, so larger counts go in chunks. They arise when parsed
        // text has a long run of zeros after the point, which raises the scale without adding
        // significant digits.
        for (; count > 38; count -= 38) DropDigits(38);
        const u128 unit = PowerOfTen(count);
        const u128 dropped = coefficient % unit;
        coefficient /= unit;
        AbsorbDropped(dropped, count);
    }

    // The fewest digits whose removal leaves scale <= 28 and a coefficient
    // below 2^96 (before rounding).
    int DigitsToDrop() const {
        // Starts from the larger of two lower bounds, one from the scale and one from the bit
        // length, and the loop below then steps up to the exact count.
        int count = scale > kMaxScale ? scale - kMaxScale : 0;
        const int sizeBound = DigitsBelowNeeded(BitLength(coefficient), 96);
        if (sizeBound > count) count = sizeBound;
        while (count <= 38 && coefficient / PowerOfTen(count) >= kCoefficientLimit) ++count;
        // The count may exceed 38 when the scale alone demands it. The loop tests the count first,
        // so the table is not read out of range, and no size check is needed there because 128
        // bits divided by 10^38 leaves at most 3.
        return count;
    }

    bool RoundsUp() const {
        // Below half stays and above half goes up; an exact half goes up only from an odd
        // coefficient. So 2.5 becomes 2, 3.5 becomes 4, and 2.51 becomes 3 because sticky is set.
        return lastDropped > 5 || (lastDropped == 5 && (sticky || (coefficient & 1) != 0));
    }

    // Drops fraction digits until scale <= 28 and the rounded coefficient is
    // below 2^96. Returns false when even scale 0 cannot hold the value.
    bool Fit() {
        const int count = DigitsToDrop();
        // Only fraction digits may be dropped. Needing more than there are means the whole part
        // itself is too large.
        if (count > scale) return false;
        if (count > 0) DropDigits(count);
        while (RoundsUp()) {
            // The coefficient can be 2^96-1 here, and one more would no longer fit 96 bits.
            if (coefficient + 1 < kCoefficientLimit) {
                ++coefficient;
                return true;
            }
            // Rounding up reached 2^96: round the unrounded value one place further.
            if (scale == 0) return false;
            // Works on the coefficient before rounding. The digit that called for rounding up
            // moves into sticky, so the final digit 5 of 2^96-1 counts as more than half and the
            // shorter coefficient rounds up, which now fits.
            DropDigits(1);
        }
        return true;
    }
};

// Same as Fitting::Fit for a value that may exceed 128 bits: whole chunks of
// digits that certainly have to go are cut first.
bool FitWide(Wide value, int scale, bool sticky, Fitting& result) {
    // The caller's sticky flag stands for nonzero digits cut off before `value` was built.
    // lastDropped starts at 0, so with nothing more dropped the value is not rounded up.
    result = Fitting{0, scale, 0, sticky};
    while (!value.FitsIn128()) {
        // For a 192-bit value the estimate is 63 * 77 / 256 = 18 digits.
        int count = DigitsBelowNeeded(BitLength(value), 128);
        // At least 1 so that the loop makes progress, since the estimate for 129 bits is 0. At
        // most 19 because 10^19 is the largest power of ten that fits the 64-bit divisor.
        count = count < 1 ? 1 : (count > 19 ? 19 : count);
        // The remaining digits are whole-number digits, so the value is out of range.
        if (count > result.scale) return false;
        result.AbsorbDropped(DivideSmall(value, static_cast<uint64_t>(PowerOfTen(count))), count);
    }
    result.coefficient = value.Low128();
    return result.Fit();
}

// Writes the decimal digits of `value` so that they end just before `end`;
// returns the first digit written. Always writes at least one digit.
char* WriteDigitsBackwards(u128 value, char* end) {
    char* cursor = end;
    // Splitting off 19 digits at a time keeps the per-digit divisions in 64 bits.
    constexpr uint64_t kChunk = 10'000'000'000'000'000'000ULL;  // 10^19
    while (value >= kChunk) {
        uint64_t chunk = static_cast<uint64_t>(value % kChunk);
        value /= kChunk;
        // Writes exactly 19 digits, zeros included, because more digits will stand to the left of
        // this chunk.
        for (int i = 0; i < 19; ++i) {
            *--cursor = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    // Below 10^19 by now, so it fits 64 bits. After a chunk was split off it is at least 1, so no
    // stray leading zero appears; for an input of zero the do-while still writes one "0".
    uint64_t rest = static_cast<uint64_t>(value);
    do {
        *--cursor = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return cursor;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void ThrowParseError(std::string_view text, std::string_view reason) {
    std::string message = "DecimalValue cannot parse \"";
    message.append(text);
    message.append("\": ");
    message.append(reason);
    throw DecimalError(message);
}

}  // namespace

// Reaches the private representation for the operators and helpers below.
class DecimalArithmetic {
public:
    // The private constructor narrows the coefficient and scale without a check, so callers must
    // bring them into range first. It also clears the sign of a zero coefficient.
    static DecimalValue Make(u128 coefficient, int scale, bool negative) {
        return DecimalValue(coefficient, scale, negative);
    }
    static DecimalValue Make(const Fitting& fitted, bool negative) {
        return DecimalValue(fitted.coefficient, fitted.scale, negative);
    }

    // Builds messages such as "DecimalValue division by zero: 1 / 0".
    [[noreturn]] static void ThrowOperationError(std::string_view what, const DecimalValue& a,
                                                 std::string_view op, const DecimalValue& b) {
        std::string message = "DecimalValue ";
        message.append(what);
        message.append(": ");
        message.append(a.ToString());
        message.append(" ");
        message.append(op);
        message.append(" ");
        message.append(b.ToString());
        throw DecimalError(message);
    }

    // Magnitude comparison of two coefficients at their own scales.
    static int CompareMagnitudes(const DecimalValue& a, const DecimalValue& b) {
        // Raises the operand with the smaller scale to the larger one, so 2.5 against 2.50
        // compares 25 * 10 with 250. If that product exceeds 128 bits the raised side is certainly
        // larger, as the other is below 2^96, and the answer is known without wide arithmetic.
        u128 left = a.Coefficient();
        u128 right = b.Coefficient();
        if (a.scale_ < b.scale_) {
            if (__builtin_mul_overflow(left, PowerOfTen(b.scale_ - a.scale_), &left)) return 1;
        } else if (b.scale_ < a.scale_) {
            if (__builtin_mul_overflow(right, PowerOfTen(a.scale_ - b.scale_), &right)) return -1;
        }
        return left < right ? -1 : (left > right ? 1 : 0);
    }

    // a + b, or a - b when subtract is set.
    static DecimalValue Sum(const DecimalValue& a, const DecimalValue& b, bool subtract) {
        // Subtraction is addition with b's sign flipped, so the cases below only ask whether the
        // two effective signs agree.
        const bool bNegative = b.negative_ != subtract;
        const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
        u128 left = a.Coefficient();
        u128 right = b.Coefficient();
        bool alignmentOverflows = false;
        if (a.scale_ < b.scale_) {
            alignmentOverflows = __builtin_mul_overflow(left, PowerOfTen(b.scale_ - a.scale_), &left);
        } else if (b.scale_ < a.scale_) {
            alignmentOverflows = __builtin_mul_overflow(right, PowerOfTen(a.scale_ - b.scale_), &right);
        }
        // WideSum starts again from a and b, since the overflow has already spoilt left or right.
        if (alignmentOverflows) return WideSum(a, b, subtract);

        bool negative = a.negative_;
        u128 magnitude;
        if (a.negative_ == bNegative) {
            if (__builtin_add_overflow(left, right, &magnitude)) return WideSum(a, b, subtract);
        } else if (left >= right) {
            magnitude = left - right;
        } else {
            magnitude = right - left;
            negative = bNegative;
        }
        // The larger scale is kept and trailing zeros stay: 1.50 + 1.50 gives 3.00.
        if (magnitude < kCoefficientLimit) return Make(magnitude, scale, negative);

        // The excess may be fraction digits only. MaxValue + 0.4 rounds back to MaxValue, while
        // MaxValue + 0.5 is a tie on an odd coefficient, would round up to 2^96 at scale 0, and
        // throws.
        Fitting fitting{magnitude, scale};
        if (!fitting.Fit()) ThrowOperationError("overflow", a, subtract ? "-" : "+", b);
        return Make(fitting, negative);
    }

    static DecimalValue WideSum(const DecimalValue& a, const DecimalValue& b, bool subtract) {
        const bool bNegative = b.negative_ != subtract;
        const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
        // Coefficients are below 2^96 and 10^28 is below 2^94, so each aligned operand stays below
        // 2^190 and the sum is far from 256 bits.
        const Wide left = MultiplyFull(a.Coefficient(), PowerOfTen(scale - a.scale_));
        const Wide right = MultiplyFull(b.Coefficient(), PowerOfTen(scale - b.scale_));
        bool negative = a.negative_;
        Wide magnitude;
        if (a.negative_ == bNegative) {
            magnitude = Add(left, right);
        } else if (Compare(left, right) >= 0) {
            magnitude = Subtract(left, right);
        } else {
            magnitude = Subtract(right, left);
            negative = bNegative;
        }
        Fitting fitted{0, 0};
        if (!FitWide(magnitude, scale, false, fitted)) {
            ThrowOperationError("overflow", a, subtract ? "-" : "+", b);
        }
        return Make(fitted, negative);
    }

    static DecimalValue Product(const DecimalValue& a, const DecimalValue& b) {
        const bool negative = a.negative_ != b.negative_;
        // Scales add, so the product may have up to 56 fraction digits before fitting.
        const int scale = a.scale_ + b.scale_;
        // With both coefficients below 2^64 the product fits 128 bits and Wide is not needed.
        if (a.high_ == 0 && b.high_ == 0) {
            const u128 product = static_cast<u128>(a.low_) * b.low_;
            // Trailing zeros are kept here: 1.5 * 2.0 is 15 * 20 = 300 at scale 2, which reads
            // 3.00.
            if (product < kCoefficientLimit && scale <= kMaxScale) return Make(product, scale, negative);
            Fitting fitting{product, scale};
            if (!fitting.Fit()) ThrowOperationError("overflow", a, "*", b);
            return Make(fitting, negative);
        }
        Fitting fitted{0, 0};
        if (!FitWide(MultiplyFull(a.Coefficient(), b.Coefficient()), scale, false, fitted)) {
            ThrowOperationError("overflow", a, "*", b);
        }
        return Make(fitted, negative);
    }

    // The quotient's decimal expansion is generated digit by digit from the
    // two coefficients; `position` counts fraction digits of that expansion,
    // and the result's scale is position minus (b's scale - a's scale).
    static DecimalValue Quotient(const DecimalValue& a, const DecimalValue& b) {
        const u128 divisor = b.Coefficient();
        // Tested before the zero dividend, so 0 / 0 throws as well.
        if (divisor == 0) ThrowOperationError("division by zero", a, "/", b);
        const bool negative = a.negative_ != b.negative_;
        if (a.IsZero()) return DecimalValue{};

        const u128 dividend = a.Coefficient();
        u128 quotient = dividend / divisor;
        u128 remainder = dividend % divisor;
        // May be negative when b has more fraction digits than a. For 1 / 0.25 the coefficients
        // are 1 and 25 and the scale starts at -2; two more digits, 0 and then 4, bring it to 0
        // and the result to 4.
        int scale = a.scale_ - b.scale_;

        // Digits that are still whole-number digits of the result must fit.
        while (scale < 0) {
            if (!AppendQuotientDigit(quotient, remainder, divisor)) {
                ThrowOperationError("overflow", a, "/", b);
            }
            ++scale;
        }
        if (remainder == 0) {
            // Shortens an exact quotient: 6.00 / 2 gives 300 at scale 2, which becomes 3. Zeros of
            // the whole part stay because the loop ends at scale 0.
            while (scale > 0 && quotient % 10 == 0) {
                quotient /= 10;
                --scale;
            }
            return Make(quotient, scale, negative);
        }
        // Stops when the division comes out even, at 28 fraction digits, or when another digit
        // would pass 2^96.
        while (remainder != 0 && scale < kMaxScale && AppendQuotientDigit(quotient, remainder, divisor)) {
            ++scale;
        }
        // No zeros need stripping here: a nonzero remainder that reaches 0 has just produced a
        // nonzero digit. 1 / 8 ends as 125 at scale 3.
        if (remainder == 0) return Make(quotient, scale, negative);

        const u128 scaledRemainder = remainder * 10;
        // The next digit and whether anything follows it are all that rounding needs. For 2 / 3
        // the 28 sixes are followed by another 6, so the last digit becomes 7.
        Fitting fitting{quotient, scale, static_cast<uint32_t>(scaledRemainder / divisor),
                        scaledRemainder % divisor != 0};
        if (!fitting.Fit()) ThrowOperationError("overflow", a, "/", b);
        return Make(fitting, negative);
    }

    // quotient = quotient * 10 + next digit, unless that leaves the range.
    static bool AppendQuotientDigit(u128& quotient, u128& remainder, u128 divisor) {
        // The remainder is below the divisor, so this stays below 2^100 and the next digit is at
        // most 9.
        const u128 scaledRemainder = remainder * 10;
        const u128 digit = scaledRemainder / divisor;
        const u128 extended = quotient * 10 + digit;
        // Leaves quotient and remainder untouched, so Quotient can still round from them.
        if (extended >= kCoefficientLimit) return false;
        quotient = extended;
        remainder = scaledRemainder - digit * divisor;
        return true;
    }

    static DecimalValue RoundToWhole(const DecimalValue& value) {
        if (value.scale_ == 0) return value;
        const u128 unit = PowerOfTen(value.scale_);
        const u128 coefficient = value.Coefficient();
        u128 whole = coefficient / unit;
        const u128 fraction = coefficient % unit;
        // Comparing twice the fraction with the unit finds the half without a division. For 2.5
        // the fraction 5 doubles to 10, equal to the unit, and the even 2 stays.
        const u128 doubled = fraction * 2;
        if (doubled > unit || (doubled == unit && (whole & 1) != 0)) ++whole;
        return Make(whole, 0, value.negative_);
    }

    static DecimalValue ParseDigits(std::string_view original, std::string_view digits, bool negative) {
        // 10^75 < 2^256: beyond this many significant digits only the fraction
        // may go on, and then only as the sticky part of rounding.
        constexpr int kMaxKeptDigits = 75;
        Wide accumulated;
        int keptDigits = 0;
        int scale = 0;
        bool sticky = false;
        bool seenPoint = false;
        bool seenDigit = false;
        for (const char c : digits) {
            if (c == '.') {
                if (seenPoint) ThrowParseError(original, "more than one decimal point");
                seenPoint = true;
                continue;
            }
            if (!IsDigit(c)) ThrowParseError(original, "not a number");
            seenDigit = true;
            const uint64_t digit = static_cast<uint64_t>(c - '0');
            // Past the limit, fraction digits no longer change the value or the scale and only
            // mark it as inexact. Another whole-number digit is far beyond 2^96 already.
            if (keptDigits == kMaxKeptDigits) {
                if (!seenPoint) ThrowParseError(original, "out of range");
                sticky = sticky || digit != 0;
                continue;
            }
            MultiplyAddSmall(accumulated, 10, digit);  // cannot overflow within 75 digits
            // Leading zeros do not use up the limit, yet those after the point still raise the
            // scale: "0.05" is kept as one digit, 5, at scale 2.
            if (keptDigits > 0 || digit != 0) ++keptDigits;
            if (seenPoint) ++scale;
        }
        // Catches empty text, a lone sign and a lone point, while ".5" and "5." are accepted.
        if (!seenDigit) ThrowParseError(original, "no digits");
        Fitting fitted{0, 0};
        if (!FitWide(accumulated, scale, sticky, fitted)) ThrowParseError(original, "out of range");
        return Make(fitted, negative);
    }
};

DecimalValue operator+(const DecimalValue& a, const DecimalValue& b) {
    return DecimalArithmetic::Sum(a, b, false);
}
DecimalValue operator-(const DecimalValue& a, const DecimalValue& b) {
    return DecimalArithmetic::Sum(a, b, true);
}
DecimalValue operator*(const DecimalValue& a, const DecimalValue& b) {
    return DecimalArithmetic::Product(a, b);
}
DecimalValue operator/(const DecimalValue& a, const DecimalValue& b) {
    return DecimalArithmetic::Quotient(a, b);
}

bool operator==(const DecimalValue& a, const DecimalValue& b) noexcept {
    // Comparing signs first is sound because zero is never stored as negative.
    return a.negative_ == b.negative_ && DecimalArithmetic::CompareMagnitudes(a, b) == 0;
}

std::weak_ordering operator<=>(const DecimalValue& a, const DecimalValue& b) noexcept {
    // With different signs the magnitudes do not matter. With two negative values the larger
    // magnitude is the smaller number, hence the reversal below.
    if (a.negative_ != b.negative_) return a.negative_ ? std::weak_ordering::less : std::weak_ordering::greater;
    int magnitudeOrder = DecimalArithmetic::CompareMagnitudes(a, b);
    if (a.negative_) magnitudeOrder = -magnitudeOrder;
    if (magnitudeOrder < 0) return std::weak_ordering::less;
    if (magnitudeOrder > 0) return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}

DecimalValue Round(const DecimalValue& value) { return DecimalArithmetic::RoundToWhole(value); }

namespace {

// Formats into the end of `buffer`; returns the first character.
char* FormatBackwards(u128 coefficient, int scale, bool negative, char* end) {
    char* first = end;
    if (scale > 0) {
        // The fraction loses its leading zeros as a number, so it is padded back to `scale`
        // digits: 105 at scale 2 writes "5", then "05", then the point and "1".
        first = WriteDigitsBackwards(coefficient % PowerOfTen(scale), end);
        while (end - first < scale) *--first = '0';
        *--first = '.';
        coefficient /= PowerOfTen(scale);
    }
    first = WriteDigitsBackwards(coefficient, first);
    if (negative) *--first = '-';
    return first;
}

}  // namespace

std::string DecimalValue::ToString() const {
    TextBuffer buffer;
    return std::string(Format(buffer));
}

// The text is right-aligned in the buffer, so use the returned view and not buffer.data(). No
// terminating null is written.
std::string_view DecimalValue::Format(TextBuffer& buffer) const {
    char* const end = buffer.data() + buffer.size();
    const char* first = FormatBackwards(Coefficient(), scale_, negative_, end);
    return {first, static_cast<std::size_t>(end - first)};
}

DecimalValue DecimalValue::Parse(std::string_view text) {
    std::string_view body = TrimSpaces(text);
    bool negative = false;
    bool hasLeadingSign = false;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        negative = body.front() == '-';
        hasLeadingSign = true;
        body.remove_prefix(1);
    }
    // Accepts a trailing sign, so "5-" reads as -5. A second sign at the other end is refused, and
    // white space between sign and digits fails later as not a number.
    if (!body.empty() && (body.back() == '-' || body.back() == '+')) {
        if (hasLeadingSign) ThrowParseError(text, "more than one sign");
        negative = body.back() == '-';
        body.remove_suffix(1);
    }
    return DecimalArithmetic::ParseDigits(text, body, negative);
}

int32_t DecimalValue::ToInt32() const {
    const u128 whole = Coefficient() / PowerOfTen(scale_);
    // The negative side reaches one further, to -2147483648. The fraction is cut off before the
    // test, so 2147483647.9 still converts.
    const u128 limit = negative_ ? (u128{1} << 31) : (u128{1} << 31) - 1;
    if (whole > limit) throw DecimalError("DecimalValue out of int32 range: " + ToString());
    // Negated in 64 bits because 2^31 itself does not fit an int32.
    const int64_t magnitude = static_cast<int64_t>(whole);
    return static_cast<int32_t>(negative_ ? -magnitude : magnitude);
}

double DecimalValue::ToDouble() const noexcept {
    const u128 coefficient = Coefficient();
    constexpr u128 kExactInDouble = u128{1} << 53;
    if (coefficient < kExactInDouble && scale_ < kDoublePowersOfTen.size()) {
        // Both operands are exact, so the one division rounds correctly.
        const double magnitude = static_cast<double>(coefficient) / kDoublePowersOfTen[scale_];
        return negative_ ? -magnitude : magnitude;
    }
    // Larger coefficients or scales would round more than once if converted and divided as
    // doubles. Going through the decimal text lets from_chars round once to the nearest double,
    // without the heap.
    char buffer[kTextCapacity];
    char* const end = buffer + kTextCapacity;
    const char* const first = FormatBackwards(coefficient, scale_, negative_, end);
    double result = 0.0;
    std::from_chars(first, end, result);
    return result;
}

float DecimalValue::ToFloat() const noexcept { return static_cast<float>(ToDouble()); }

std::ostream& operator<<(std::ostream& out, const DecimalValue& value) { return out << value.ToString(); }

}  // namespace volley
