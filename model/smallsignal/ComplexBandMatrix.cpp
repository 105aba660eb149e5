#include "ComplexBandMatrix.h"

#include "LapackBanded.h"

#include <algorithm>
#include <cmath>

ComplexBandMatrix::ComplexBandMatrix(int size, int lowerBands, int upperBands)
    : size_(size),
      lower_(lowerBands),
      upper_(upperBands),
      rows_(2 * lowerBands + upperBands + 1),
      band_(static_cast<std::size_t>(rows_) * size),
      pivots_(size)
{
}

void ComplexBandMatrix::SetZero() { std::fill(band_.begin(), band_.end(), std::complex<double>()); }

bool ComplexBandMatrix::Factor()
{
    // As BandMatrix::Factor: each row's largest entry (the larger of its real
    // and imaginary parts), then the row times the power of two that brings
    // it between 1/2 and 1.
    rowScales_.assign(size_, 0.0);
    for (int column = 0; column < size_; ++column) {
        const int first = std::max(0, column - upper_);
        const int last = std::min(size_ - 1, column + lower_);
        const std::complex<double>* entry = &band_[Offset(first, column)];
        for (int row = first; row <= last; ++row, ++entry)
            rowScales_[row] = std::max({rowScales_[row], std::fabs(entry->real()), std::fabs(entry->imag())});
    }
    for (double& scale : rowScales_) {
        if (!(scale > 0.0 && std::isfinite(scale))) return false;
        int exponent = 0;
        std::frexp(scale, &exponent);
        scale = std::ldexp(1.0, -exponent);
    }
    for (int column = 0; column < size_; ++column) {
        const int first = std::max(0, column - upper_);
        const int last = std::min(size_ - 1, column + lower_);
        std::complex<double>* entry = &band_[Offset(first, column)];
        for (int row = first; row <= last; ++row, ++entry) *entry *= rowScales_[row];
    }
    return lapack::ComplexBandFactor(size_, lower_, upper_, band_.data(), rows_, pivots_.data()) == 0;
}

void ComplexBandMatrix::SolveFactored(std::vector<std::complex<double>>& rhs) const
{
    for (int row = 0; row < size_; ++row) rhs[row] *= rowScales_[row];
    lapack::ComplexBandSolve(size_, lower_, upper_, band_.data(), rows_, pivots_.data(), rhs.data());
}
