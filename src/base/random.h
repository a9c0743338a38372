#pragma once

#include <cstdint>

namespace velmor {

// The program's one pseudo-random source, seeded once at start-up.
void seed_random(std::uint32_t seed);
// Uniform in [0, 1).
double random_unit();

// Round(I x r), ties to even, drawn again while the result is 34 (the back-face picture code).
int get_random_number(int I);
// I x r.
double get_random_f(int I);
bool get_random_flag_boolean_f();          // get_random_number(11) in 0..5: one half
bool get_random_flag_boolean_1_of_20_f();  // get_random_number(20) == 7: one in twenty
bool get_random_flag_boolean_1_of_5_f();   // get_random_number(10) in 0..1: three in twenty

} // namespace velmor
