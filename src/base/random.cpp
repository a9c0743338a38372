#include "base/random.h"

#include "base/numbers.h"

#include <random>

namespace velmor {

namespace {
std::mt19937& engine()
{
    static std::mt19937 e{std::random_device{}()};
    return e;
}
} // namespace

void seed_random(std::uint32_t seed) { engine().seed(seed); }

double random_unit()
{
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(engine());
}

int get_random_number(int I)
{
    for (;;) {
        const int n = static_cast<int>(round_half_even(I * random_unit()));
        if (n != 34)
            return n;
    }
}

double get_random_f(int I) { return I * random_unit(); }

bool get_random_flag_boolean_f()
{
    const int n = get_random_number(11);
    return n >= 0 && n <= 5;
}

bool get_random_flag_boolean_1_of_20_f() { return get_random_number(20) == 7; }

bool get_random_flag_boolean_1_of_5_f()
{
    const int n = get_random_number(10);
    return n == 0 || n == 1;
}

} // namespace velmor
