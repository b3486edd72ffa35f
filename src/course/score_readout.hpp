#pragma once
// The score read-out: the one rule by which every read-out of the course (assignments,
// reading pieces, note drills) turns its 64-bit `score` into the text of `score_txt`.

#include <string>

namespace course {

// The shortest decimal digits that read back as the same 64-bit value (nearest, then even
// on ties), laid out by their decimal exponent: plain decimal for magnitudes from 10^-6 up
// to below 10^21 ("10", "2.5", "0.000001"), exponent notation with the exponent's sign
// written otherwise ("1e+21", "1.5e-7"); "0" for either zero; a leading "-" for a negative
// value; "NaN", "Infinity" and "-Infinity" for the special values.
std::string score_readout(double value);

}  // namespace course
