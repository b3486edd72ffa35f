/*
 * Turns a double into decimal text by placing the point itself. std::to_chars supplies the
 * shortest round-trip digits, and the layout then follows from two numbers: how many digits there
 * are and where the point falls among them. points_said rounds first and goes through the same
 * read-out.
 */
#include "course/score_readout.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace course {

std::string score_readout(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";
    // Only the sign is added here, so the code below works on a finite value above zero.
    if (value < 0) return "-" + score_readout(-value);

    // The shortest round-trip digits, in scientific form: d[.ddd]e(+|-)XX.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc{}) return "NaN";  // cannot happen with a buffer this size
    const std::string_view printed(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e_at = printed.find('e');

    std::string digits;
    for (char c : printed.substr(0, e_at))
        if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // The value is 0.d1d2...dk x 10^n.
    const int n = std::atoi(std::string(printed.substr(e_at + 1)).c_str()) + 1;
    // 2.5 prints as "2.5e+00": digits "25", n = 1, k = 2, so the point goes inside. 1500 prints as
    // "1.5e+03": digits "15", n = 4, k = 2, so two zeros are appended.
    const int k = static_cast<int>(digits.size());

    if (k <= n && n <= 21) return digits + std::string(static_cast<std::size_t>(n - k), '0');
    if (0 < n && n < k) return digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    // 0.000001 has n = -5 and gets five zeros after the point; 1.5e-7 has n = -6 and falls through
    // to exponent notation.
    if (-6 < n && n <= 0) return "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;

    std::string text(1, digits[0]);
    if (k > 1) text += "." + digits.substr(1);
    const int exponent = n - 1;
    text += exponent >= 0 ? "e+" : "e-";
    text += std::to_string(std::abs(exponent));
    return text;
}

std::string points_said(double score) {
    // The noun is chosen from the rounded text, so 1.001 says "1 punto"; -0.001 rounds to negative
    // zero and says "0 puntos".
    const std::string points = score_readout(std::round(score * 100) / 100);
    return points + (points == "1" || points == "-1" ? " punto" : " puntos");
}

}  // namespace course
