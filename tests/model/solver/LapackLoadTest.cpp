// LAPACK is loaded at the first factorisation, not at start: a fresh process
// has none of it mapped until then. The band LU itself is checked against a
// system whose solution is known.

#include "BandMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// LAPACK, BLAS or the Fortran run time among this process's mappings.
bool LapackMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    static const std::regex lapack(R"(/(liblapack|libblas|libopenblas|libgfortran)[^/]*$)", std::regex::multiline);
    return std::regex_search(text.str(), lapack);
}

// The tridiagonal system -x[i-1] + 2 x[i] - x[i+1] = b[i] with x = 1, 2, … n.
void SolveTridiagonal()
{
    const int n = 6;
    BandMatrix matrix(n, 1, 1);
    matrix.SetZero();
    std::vector<double> rhs(n);
    for (int i = 0; i < n; ++i) {
        matrix.At(i, i) = 2.0;
        if (i > 0) matrix.At(i, i - 1) = -1.0;
        if (i + 1 < n) matrix.At(i, i + 1) = -1.0;
        const double below = i > 0 ? i : 0.0;
        const double above = i + 1 < n ? i + 2.0 : 0.0;
        rhs[i] = 2.0 * (i + 1) - below - above;
    }
    if (!matrix.Factor()) std::exit(2);
    matrix.SolveFactored(rhs);
    for (int i = 0; i < n; ++i)
        if (std::fabs(rhs[i] - (i + 1)) > 1e-12) std::exit(3);
}

}  // namespace

TEST(LapackLoad, MappedOnlyFromTheFirstFactorisation)
{
    // In a process of its own, started afresh: earlier tests in this one may
    // have loaded LAPACK already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (LapackMapped()) std::exit(1);
            SolveTridiagonal();
            std::exit(LapackMapped() ? 0 : 4);
        },
        testing::ExitedWithCode(0), "");
}
