#include "BandMatrix.h"

#include <lapacke.h>

#include <algorithm>

BandMatrix::BandMatrix(int size, int lowerBands, int upperBands)
    : size_(size),
      lower_(lowerBands),
      upper_(upperBands),
      rows_(2 * lowerBands + upperBands + 1),
      band_(static_cast<std::size_t>(rows_) * size),
      pivots_(size)
{
}

void BandMatrix::SetZero() { std::fill(band_.begin(), band_.end(), 0.0); }

void BandMatrix::SetIdentityRow(int row)
{
    const int first = std::max(0, row - lower_);
    const int last = std::min(size_ - 1, row + upper_);
    for (int column = first; column <= last; ++column) At(row, column) = 0.0;
    At(row, row) = 1.0;
}

bool BandMatrix::Factor()
{
    static_assert(sizeof(lapack_int) == sizeof(int));
    // The _work entry points: no scan of the matrix for NaN on every call;
    // the caller checks its residual and its update.
    return LAPACKE_dgbtrf_work(LAPACK_COL_MAJOR, size_, size_, lower_, upper_, band_.data(), rows_,
                               pivots_.data()) == 0;
}

void BandMatrix::SolveFactored(std::vector<double>& rhs) const
{
    LAPACKE_dgbtrs_work(LAPACK_COL_MAJOR, 'N', size_, lower_, upper_, 1, band_.data(), rows_, pivots_.data(),
                        rhs.data(), size_);
}
