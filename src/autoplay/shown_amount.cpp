/*
 * Turns the text of a label into a number. ReadShownAmount trims outer spaces and looks for a
 * short-form suffix: with one, a single point is the decimal mark; without one, points only group
 * digits and are skipped. Text that fits neither form gives no value.
 */
#include "autoplay/shown_amount.h"

#include <array>
#include <cctype>
#include <cmath>

namespace volley::autoplay {
namespace {

struct Suffix {
    std::string_view text;
    // The power of 1000 to multiply by: 2 for "M" means 1,000,000.
    int thousands;
};

// Longest first, so "Qa" is not read as a plain "Q".
constexpr std::array<Suffix, 7> kSuffixes{{{"Qa", 5}, {"Qi", 6}, {"K", 1}, {"M", 2}, {"B", 3}, {"T", 4}, {"S", 7}}};

bool AllDigitsAndPoints(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
    }
    // A digit must stand at both ends, so ".5" and "5." are refused.
    return std::isdigit(static_cast<unsigned char>(text.front())) && std::isdigit(static_cast<unsigned char>(text.back()));
}

// "12.3" as a decimal fraction.
double ReadDecimal(std::string_view text) {
    // A scale of 0 means no point seen yet. "12.3" gathers value 123 and scale 10, which gives
    // 12.3.
    double value = 0, scale = 0;
    for (char c : text) {
        if (c == '.') {
            scale = 1;
            continue;
        }
        value = value * 10 + (c - '0');
        if (scale > 0) scale *= 10;
    }
    return scale > 0 ? value / scale : value;
}

// "1.234.567": the points group thousands.
double ReadGrouped(std::string_view text) {
    double value = 0;
    for (char c : text) {
        if (c != '.') value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<double> ReadShownAmount(std::string_view label) {
    while (!label.empty() && std::isspace(static_cast<unsigned char>(label.back()))) label.remove_suffix(1);
    while (!label.empty() && std::isspace(static_cast<unsigned char>(label.front()))) label.remove_prefix(1);
    for (const Suffix& suffix : kSuffixes) {
        // The label must be longer than the suffix, so a bare "K" is not taken as an amount.
        if (label.size() > suffix.text.size() && label.ends_with(suffix.text)) {
            std::string_view number = label.substr(0, label.size() - suffix.text.size());
            // The first and last point are the same only when there is at most one, so "1.2.3K"
            // reads as nothing.
            if (!AllDigitsAndPoints(number) || number.find('.') != number.rfind('.')) return std::nullopt;
            return ReadDecimal(number) * std::pow(1000.0, suffix.thousands);
        }
    }
    if (!AllDigitsAndPoints(label)) return std::nullopt;
    return ReadGrouped(label);
}

}  // namespace volley::autoplay
