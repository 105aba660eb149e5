#pragma once

#include <complex>
#include <vector>

// A square complex band matrix in LAPACK's band storage, solved by LAPACK's
// banded LU with partial pivoting (zgbtrf, zgbtrs): the small-signal system
// J + jω·M, whose band is the Jacobian's. The storage keeps the extra kl rows
// the pivoting fills in.
class ComplexBandMatrix {
public:
    ComplexBandMatrix(int size, int lowerBands, int upperBands);

    int Size() const { return size_; }
    int LowerBands() const { return lower_; }
    int UpperBands() const { return upper_; }
    void SetZero();
    // Element (row, column); both within the band.
    std::complex<double>& At(int row, int column) { return band_[Offset(row, column)]; }

    // Replaces the matrix by the LU factors of its rows scaled by powers of
    // two to a largest entry between 1/2 and 1 (exact, as BandMatrix does:
    // partial pivoting then weighs the equations of a scarce carrier like
    // Poisson's); false when it is singular. The rows the pivoting fills in
    // need not be cleared before.
    bool Factor();
    // Solves A·x = b in place with the factors: `rhs` becomes x.
    void SolveFactored(std::vector<std::complex<double>>& rhs) const;

private:
    int Offset(int row, int column) const { return (lower_ + upper_ + row - column) + column * rows_; }

    int size_;
    int lower_;
    int upper_;
    int rows_;
    std::vector<std::complex<double>> band_;
    std::vector<int> pivots_;
    std::vector<double> rowScales_;  // the power of two each row was multiplied by
};
