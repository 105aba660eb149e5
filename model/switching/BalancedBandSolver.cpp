#include "BalancedBandSolver.h"

#include "BandMatrix.h"

#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_band.h>

#include <algorithm>
#include <vector>

namespace {

struct Balanced {
    BandMatrix factors;
    std::vector<double> rhs;
};

Balanced& Content(SUNLinearSolver s) { return *static_cast<Balanced*>(s->content); }

SUNLinearSolver_Type Type(SUNLinearSolver) { return SUNLINEARSOLVER_DIRECT; }

int Setup(SUNLinearSolver s, SUNMatrix a)
{
    BandMatrix& m = Content(s).factors;
    const int n = m.Size();
    for (int r = 0; r < n; ++r)
        for (int c = std::max(0, r - m.LowerBands()); c <= std::min(n - 1, r + m.UpperBands()); ++c)
            m.At(r, c) = SM_ELEMENT_B(a, r, c);
    // A singular matrix is a recoverable failure: IDA shortens the step.
    return m.Factor() ? SUNLS_SUCCESS : SUNLS_LUFACT_FAIL;
}

int Solve(SUNLinearSolver s, SUNMatrix, N_Vector x, N_Vector b, realtype)
{
    Balanced& c = Content(s);
    const int n = c.factors.Size();
    const double* in = N_VGetArrayPointer(b);
    c.rhs.assign(in, in + n);
    c.factors.SolveFactored(c.rhs);
    std::copy(c.rhs.begin(), c.rhs.end(), N_VGetArrayPointer(x));
    return SUNLS_SUCCESS;
}

int Free(SUNLinearSolver s)
{
    if (!s) return SUNLS_SUCCESS;
    delete static_cast<Balanced*>(s->content);
    s->content = nullptr;
    SUNLinSolFreeEmpty(s);
    return SUNLS_SUCCESS;
}

}  // namespace

SUNLinearSolver BalancedBandSolver(int size, int lowerBands, int upperBands, SUNContext context)
{
    SUNLinearSolver s = SUNLinSolNewEmpty(context);
    if (!s) return nullptr;
    s->content = new Balanced{BandMatrix(size, lowerBands, upperBands), {}};
    s->ops->gettype = Type;
    s->ops->setup = Setup;
    s->ops->solve = Solve;
    s->ops->free = Free;
    return s;
}
