#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace quorvel {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The significant digits of a number (trailing zeros removed) and the power of ten of the first.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Splits the scientific text that to_chars wrote ("-d.ddde+XX") into digits and exponent.
Decimal splitScientific(std::string_view s) {
    Decimal d;
    std::size_t i = 0;
    if (s[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (s[i] != '.') d.digits += s[i];
    }
    // The exponent after 'e' always fits an int and always parses.
    std::string_view exp = s.substr(i + 1);
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// x rounded to 15 significant digits. Near the top of the double range that rounding can step
// past the largest double; those few numbers keep the shortest digits that read back exactly.
Decimal toDecimal(double x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    Decimal d = splitScientific(text);
    if (d.exponent >= 308) {
        double back = 0;
        if (std::from_chars(buf, r.ptr, back).ec == std::errc::result_out_of_range) {
            r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
            d = splitScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
        }
    }
    return d;
}

std::string layOut(double x, bool leadingBlank) {
    if (!std::isfinite(x)) return " ";
    std::string out;
    if (x == 0) return leadingBlank ? " 0" : "0";
    const Decimal d = toDecimal(x);
    out += d.negative ? "-" : (leadingBlank ? " " : "");
    const int e = d.exponent;
    const auto count = static_cast<int>(d.digits.size());
    if (e < -4 || e >= 15) {
        // Too small or too large for plain digits: mantissa and exponent, as "1.5e-5".
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += 'e';
        out += std::to_string(e);
    } else if (e >= 0) {
        const int whole = e + 1;
        if (count <= whole) {
            out += d.digits;
            out.append(static_cast<std::size_t>(whole - count), '0');
        } else {
            out.append(d.digits, 0, static_cast<std::size_t>(whole));
            out += '.';
            out.append(d.digits, static_cast<std::size_t>(whole));
        }
    } else {
        if (!leadingBlank) out += '0';
        out += '.';
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += d.digits;
    }
    return out;
}

}  // namespace

double parseLeadingNumber(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool digit = false;
    bool point = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return 0;
    std::size_t end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t k = j;
        while (k < n && isDigit(text[k])) ++k;
        if (k > j) end = k;
    }
    double value = 0;
    const auto r =
        std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    // A number beyond the double range either way counts as no number: 0 is the one reading
    // that cannot carry an infinity into later arithmetic.
    if (r.ec != std::errc{} || value == 0) return 0;
    return negative ? -value : value;
}

std::string formatNumber(double x) {
    return layOut(x, false);
}

std::string formatNumberLeadingBlank(double x) {
    return layOut(x, true);
}

double floorValue(double x) {
    return std::floor(x);
}

double floorToDecimals(double x, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double scaled = x * scale;
    if (!std::isfinite(scaled)) return x;
    return std::floor(scaled) / scale;
}

double roundForDisplay(double x) {
    const double scaled = x * 100 + 0.5;
    if (!std::isfinite(scaled)) return x;
    return std::floor(scaled) / 100;
}

std::int16_t roundHalfEven(double x) {
    if (std::isnan(x)) return 0;
    if (x >= INT16_MAX) return INT16_MAX;
    if (x <= INT16_MIN) return INT16_MIN;
    const double below = std::floor(x);
    const double rest = x - below;
    double r = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2) != 0)) r = below + 1;
    return static_cast<std::int16_t>(r);
}

std::string lastChars(std::string_view text, std::size_t n) {
    if (text.size() <= n) return std::string(text);
    return std::string(text.substr(text.size() - n));
}

}  // namespace quorvel
