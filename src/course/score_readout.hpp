#pragma once
// The score read-out: the one rule by which every read-out of the course (assignments,
// reading pieces, note drills) turns its 64-bit `score` into the text of `score_txt`; and
// how the end of a run says its points.

#include <string>

namespace course {

// The shortest decimal digits that read back as the same 64-bit value (nearest, then even
// on ties), laid out by their decimal exponent: plain decimal for magnitudes from 10^-6 up
// to below 10^21 ("10", "2.5", "0.000001"), exponent notation with the exponent's sign
// written otherwise ("1e+21", "1.5e-7"); "0" for either zero; a leading "-" for a negative
// value; "NaN", "Infinity" and "-Infinity" for the special values.
std::string score_readout(double value);

// The points as the line at the end of a run says them to the learner: rounded to hundredths
// (the read-out above keeps every digit, "100.43999999999988") and followed by the noun:
// "100.44 puntos", "1 punto", "-1 punto", "0 puntos".
std::string points_said(double score);

}  // namespace course
