// Compiled by the tests a_table_row_missing_a_field_fails_to_build_<n> with MISSING=n (see
// table_rows.hpp): each build must fail on the check below, and the build without MISSING
// must pass.
#include "table_rows.hpp"

static_assert(course::style_table_holds(table_rows::styles), "the style table refuses a row missing a field");
static_assert(course::language_table_holds(table_rows::languages), "the language table refuses a row missing a field");
