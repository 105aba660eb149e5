#pragma once

#include <complex>

// LAPACK's banded LU with partial pivoting, in its Fortran calling form,
// taken from the system's LAPACK when first called: the program starts
// without LAPACK and what it brings (BLAS, the Fortran run time), which only
// the drift–diffusion solver uses. Throws BandwellError when LAPACK cannot be
// loaded.
namespace lapack {

// dgbtrf: factors the n × n band matrix in `band` (ldab rows, kl sub- and ku
// super-diagonals, kl more rows for the fill-in) in place. LAPACK's info: 0
// when done, > 0 when U is singular.
int BandFactor(int n, int kl, int ku, double* band, int ldab, int* pivots);

// dgbtrs: solves A·x = b for one right-hand side with the factors, in place.
// LAPACK's info: 0, or < 0 for an argument it rejects.
int BandSolve(int n, int kl, int ku, const double* band, int ldab, const int* pivots, double* rhs);

// zgbtrf and zgbtrs: the same for a complex band matrix (Fortran's
// complex*16 has the layout of std::complex<double>).
int ComplexBandFactor(int n, int kl, int ku, std::complex<double>* band, int ldab, int* pivots);
int ComplexBandSolve(int n, int kl, int ku, const std::complex<double>* band, int ldab, const int* pivots,
                     std::complex<double>* rhs);

}  // namespace lapack
