#pragma once

#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>

// A SUNDIALS direct linear solver over a SUNDIALS band matrix that factors
// with the solver's BandMatrix: LAPACK's banded LU after every row is scaled
// by a power of two to a largest entry between 1/2 and 1, so that partial
// pivoting weighs a scarce carrier's equation (entries 1e-20 of Poisson's)
// alike with the others. SUNDIALS's own band LU pivots on the entries as
// they stand. The matrix is read, never changed; Free with SUNLinSolFree.
SUNLinearSolver BalancedBandSolver(int size, int lowerBands, int upperBands, SUNContext context);
