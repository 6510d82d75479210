#pragma once
// Numbers kept in controls are decimal texts. These are the only routines that read and write
// them, so a text written by one handler reads back as the same number in any other. They never
// follow the platform's locale: "." is always the decimal point.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// The number at the start of `text`: leading blanks, an optional sign, digits with at most one
// ".", and an exponent only when a digit came before it. Whatever cannot continue the number
// ends it. A text without a number, or whose number lies beyond the range of a double either
// way, reads as 0.
double parseLeadingNumber(std::string_view text);

// The number rounded to 15 significant digits, without trailing zeros or a leading blank:
// 72.1 + 0.1 gives "72.2". Magnitudes below 0.0001 and from 1e15 up are written as a mantissa
// with an exponent ("1.5e-5", "2e15"), which parseLeadingNumber reads back to the same number.
// A value that is not finite has no number to show and gives a single blank.
std::string formatNumber(double x);

// As formatNumber, but a number that is not negative starts with a blank and a magnitude below
// 1 has no "0" before the point: 0.1 gives " .1", 16 gives " 16", -2 gives "-2".
std::string formatNumberLeadingBlank(double x);

// The largest integer not above x (towards minus infinity, not towards zero).
double floorValue(double x);

// floor(x * 10^decimals) / 10^decimals in double precision. A value so large that the product
// leaves the double range is already a whole number and comes back unchanged.
double floorToDecimals(double x, int decimals);

// Half up to two decimals: floor(x * 100 + 0.5) / 100, so 1.005 gives 1 and 2.345 gives 2.35.
double roundForDisplay(double x);

// The nearest integer, halves to even (2.5 gives 2, 3.5 gives 4). Values beyond the 16-bit range
// are held at its ends, and a value that is not a number gives 0.
std::int16_t roundHalfEven(double x);

// The last n characters of the text, or the whole text when it is shorter.
std::string lastChars(std::string_view text, std::size_t n);

}  // namespace quorvel
