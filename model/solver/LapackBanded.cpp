#include "LapackBanded.h"

#include "BandwellError.h"
#include "LoadedLibrary.h"

#include <cstddef>
#include <string>

namespace lapack {
namespace {

// The Fortran routines: every argument by address; a character argument
// carries its length as a hidden last argument.
using Dgbtrf = void (*)(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab,
                        int* ipiv, int* info);
using Dgbtrs = void (*)(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs,
                        const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info,
                        std::size_t transLength);
using Zgbtrf = void (*)(const int* m, const int* n, const int* kl, const int* ku, std::complex<double>* ab,
                        const int* ldab, int* ipiv, int* info);
using Zgbtrs = void (*)(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs,
                        const std::complex<double>* ab, const int* ldab, const int* ipiv, std::complex<double>* b,
                        const int* ldb, int* info, std::size_t transLength);

// LAPACK could not be loaded; the quoted text is the loader's reason.
class LapackLoadError : public BandwellError {
public:
    explicit LapackLoadError(const std::string& reason)
        : BandwellError(BANDWELL_TRANSLATABLE("Messages", "LAPACK を読み込めません: %1"), reason)
    {
    }
};

struct Routines {
    Dgbtrf Factor;
    Dgbtrs Solve;
    Zgbtrf ComplexFactor;
    Zgbtrs ComplexSolve;
};

// The name Debian's LAPACK packages (reference, OpenBLAS, BLIS) all provide.
constexpr const char* Library = "liblapack.so.3";

Routines Load()
{
    LoadedLibrary library(Library, [](const std::string& reason) { throw LapackLoadError(reason); });
    const Routines routines{library.Symbol<Dgbtrf>("dgbtrf_"), library.Symbol<Dgbtrs>("dgbtrs_"),
                            library.Symbol<Zgbtrf>("zgbtrf_"), library.Symbol<Zgbtrs>("zgbtrs_")};
    library.KeepLoaded();
    return routines;
}

// Loaded once, by the first caller; a failed load is tried again next time.
const Routines& Loaded()
{
    static const Routines routines = Load();
    return routines;
}

}  // namespace

int BandFactor(int n, int kl, int ku, double* band, int ldab, int* pivots)
{
    int info = 0;
    Loaded().Factor(&n, &n, &kl, &ku, band, &ldab, pivots, &info);
    return info;
}

int BandSolve(int n, int kl, int ku, const double* band, int ldab, const int* pivots, double* rhs)
{
    const char trans = 'N';
    const int columns = 1;
    int info = 0;
    Loaded().Solve(&trans, &n, &kl, &ku, &columns, band, &ldab, pivots, rhs, &n, &info, 1);
    return info;
}

int ComplexBandFactor(int n, int kl, int ku, std::complex<double>* band, int ldab, int* pivots)
{
    int info = 0;
    Loaded().ComplexFactor(&n, &n, &kl, &ku, band, &ldab, pivots, &info);
    return info;
}

int ComplexBandSolve(int n, int kl, int ku, const std::complex<double>* band, int ldab, const int* pivots,
                     std::complex<double>* rhs)
{
    const char trans = 'N';
    const int columns = 1;
    int info = 0;
    Loaded().ComplexSolve(&trans, &n, &kl, &ku, &columns, band, &ldab, pivots, rhs, &n, &info, 1);
    return info;
}

}  // namespace lapack
