// --breakdown on the command line: the breakdown voltage of a one-sided
// silicon junction against the ionisation integral of the depletion
// approximation's field, computed here; the terms switched off; the two
// tables --export writes; a failed sweep; the options' misuse and help.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>

namespace {

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Outcome Run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(BANDWELL_PROGRAM), arguments);
    if (!process.waitForFinished(120000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// key → text of the value lines.
std::map<QString, QString> Lines(const QByteArray& out)
{
    std::map<QString, QString> lines;
    for (const QString& line : QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 3) lines[fields[0]] = fields[1];
    }
    return lines;
}

double Number(const QString& text) { return QString(text).replace(',', '.').toDouble(); }

// The rows of a CSV file after its "#" block: the header, then the numbers.
struct Table {
    QString header;
    std::vector<std::vector<double>> rows;
};
Table ReadTable(const QString& path)
{
    QFile file(path);
    Table table;
    if (!file.open(QIODevice::ReadOnly)) return table;
    for (QString line : QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts)) {
        line.remove(QChar(0xFEFF));
        if (line.startsWith('#')) continue;
        if (table.header.isEmpty()) {
            table.header = line;
            continue;
        }
        std::vector<double> row;
        for (const QString& field : line.split(',')) row.push_back(field.toDouble());
        table.rows.push_back(row);
    }
    return table;
}

// Silicon at 300 K, in cm: the program's permittivity, and van Overstraeten
// and de Man's coefficients (Solid-State Electronics 13, 583 (1970)).
constexpr double Q = 1.602176634e-19;             // C
constexpr double Eps = 11.9 * 8.8541878128e-14;   // F/cm
double AlphaN(double e) { return e > 0 ? 7.03e5 * std::exp(-1.231e6 / e) : 0.0; }
double AlphaP(double e)
{
    if (!(e > 0)) return 0.0;
    return e < 4e5 ? 1.582e6 * std::exp(-2.036e6 / e) : 6.71e5 * std::exp(-1.693e6 / e);
}

// ∫ αn·exp(−∫_−xp^x (αn − αp) dx′) dx on the depletion approximation's
// triangle at Vbi + V, by the midpoint rule on 4000 cells.
double TriangleIntegral(double na, double nd, double potential)
{
    const double w = std::sqrt(2 * Eps * potential * (na + nd) / (Q * na * nd));
    const double xp = w * nd / (na + nd);
    const double xn = w * na / (na + nd);
    const double peak = Q * nd * xn / Eps;
    const int cells = 4000;
    const double h = w / cells;
    double inner = 0.0;
    double integral = 0.0;
    for (int k = 0; k < cells; ++k) {
        const double x = -xp + (k + 0.5) * h;
        const double e = x < 0 ? peak * (1 + x / xp) : peak * (1 - x / xn);
        const double d = AlphaN(e) - AlphaP(e);
        integral += AlphaN(e) * std::exp(-(inner + d * h / 2)) * h;
        inner += d * h;
    }
    return integral;
}

// The reverse bias where the triangle's integral reaches 1, by bisection.
double TriangleBreakdown(double na, double nd, double vbi)
{
    double low = 0.0;
    double high = 2000.0;
    for (int k = 0; k < 60; ++k) {
        const double middle = (low + high) / 2;
        (TriangleIntegral(na, nd, vbi + middle) < 1.0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

const QStringList OneSided1E16{"--donor", "1E16", "--acceptor", "1E18"};

}  // namespace

class CommandLineBreakdownTest : public QObject {
    Q_OBJECT

private slots:
    // Avalanche: both breakdown voltages within 10 % of the integral on the
    // triangle, and the ideal line's field and voltage, εs·Ec²/(2qN) with
    // Ec = 4e5/(1 − ⅓·log10(N/1E16)) V/cm. The temperature coefficient is a
    // number of the avalanche's sign or NAN with a note, never a wrong number.
    void avalancheOfTheOneSidedJunction()
    {
        const Outcome outcome = Run(QStringList{"--values", "--breakdown"} + OneSided1E16);
        QVERIFY2(outcome.status == 0, outcome.err.constData());
        auto lines = Lines(outcome.out);
        const double expected = TriangleBreakdown(1e18, 1e16, Number(lines["diffusion_potential"]));
        for (const char* key : {"breakdown_voltage", "ionisation_breakdown_voltage"}) {
            const double bv = Number(lines[key]);
            QVERIFY2(std::fabs(bv / expected - 1) < 0.10, qPrintable(QStringLiteral("%1 %2 V, integral %3 V").arg(key).arg(bv).arg(expected)));
        }
        QCOMPARE(lines["breakdown_mechanism"], QStringLiteral("avalanche"));
        QCOMPARE(Number(lines["critical_field"]), 4e5);
        const double ideal = Eps * 4e5 * 4e5 / (2 * Q * 1e16);
        QVERIFY(std::fabs(Number(lines["ideal_breakdown_voltage"]) / ideal - 1) < 1e-3);
        QVERIFY(std::fabs(Number(lines["peak_field_at_breakdown"]) / 4e5 - 1) < 0.25);
        const QString coefficient = lines["breakdown_temperature_coefficient"];
        if (coefficient == QStringLiteral("NAN")) {
            QVERIFY2(outcome.err.contains("breakdown_temperature_coefficient"), outcome.err.constData());
        } else {
            QVERIFY2(outcome.err.isEmpty(), outcome.err.constData());
            const double perKelvin = Number(coefficient) * 1e-3 / Number(lines["breakdown_voltage"]);
            QVERIFY(perKelvin > 0.0002 && perKelvin < 0.0035);
        }
    }

    // Without impact ionisation nothing breaks down at the avalanche's
    // voltage: the 1E16 junction holds until tunnelling takes it (Zener,
    // above 1E6 V/cm), and a 1E14 one (whose field stays below 2.5E5 V/cm)
    // to the sweep's end at 2 kV, which prints NAN and "none". The
    // ionisation integral of the field stays that of the triangle.
    void withoutImpactIonisation_data()
    {
        QTest::addColumn<QString>("donor");
        QTest::addColumn<QString>("mechanism");
        QTest::newRow("1E16: tunnelling far above") << "1E16" << "zener";
        QTest::newRow("1E14: nothing within 2 kV") << "1E14" << "none";
    }
    void withoutImpactIonisation()
    {
        QFETCH(QString, donor);
        QFETCH(QString, mechanism);
        const QStringList junction{"--donor", donor, "--acceptor", "1E18"};
        const Outcome without = Run(QStringList{"--values", "--breakdown", "--no-impact-ionisation"} + junction);
        QVERIFY2(without.status == 0, without.err.constData());
        auto lines = Lines(without.out);
        const double ionisation = Number(lines["ionisation_breakdown_voltage"]);
        const double expected = TriangleBreakdown(1e18, donor.toDouble(), Number(lines["diffusion_potential"]));
        QVERIFY2(std::fabs(ionisation / expected - 1) < 0.10, qPrintable(QStringLiteral("%1 V, integral %2 V").arg(ionisation).arg(expected)));
        QCOMPARE(lines["breakdown_mechanism"], mechanism);
        if (mechanism == QStringLiteral("none")) {
            for (const char* key : {"breakdown_voltage", "peak_field_at_breakdown", "breakdown_temperature_coefficient"})
                QCOMPARE(lines[key], QStringLiteral("NAN"));
        } else {
            QVERIFY(Number(lines["breakdown_voltage"]) > 5 * ionisation);
            QVERIFY(Number(lines["peak_field_at_breakdown"]) > 1e6);
        }
    }

    // The two tables: their headers, the sweep rising to 10 A/cm² (0.1 A on
    // the default 1 mm²) with M ≈ 1 at its start and the peak field of the
    // triangle below the knee; the nine dopings with the ideal line
    // εs·Ec²/(2qN) and Sze's 60·(Eg/1.1)^1.5·(N/1E16)^−0.75 V, the numerical BV
    // falling and at 1E16 the --values' ionisation breakdown voltage.
    void exportWritesTheTwoTables()
    {
        QTemporaryDir folder;
        const Outcome outcome = Run(QStringList{"--values", "--breakdown", "--material", "si", "--export", folder.path()} + OneSided1E16);
        QVERIFY2(outcome.status == 0, outcome.err.constData());
        auto lines = Lines(outcome.out);
        const double vbi = Number(lines["diffusion_potential"]);

        const Table sweep = ReadTable(folder.filePath("breakdown.csv"));
        QCOMPARE(sweep.header, QStringLiteral("reverse voltage [V],current [A],multiplication,peak field [V/cm]"));
        QVERIFY(sweep.rows.size() > 10);
        for (std::size_t k = 0; k < sweep.rows.size(); ++k) {
            QCOMPARE(sweep.rows[k].size(), std::size_t{4});
            if (k > 0) QVERIFY(sweep.rows[k][1] > sweep.rows[k - 1][1]);
            const double v = sweep.rows[k][0];
            if (v < 0.5 * Number(lines["breakdown_voltage"])) {
                const double triangle = std::sqrt(2 * Q * 1e16 * (vbi + v) / Eps);
                QVERIFY2(std::fabs(sweep.rows[k][3] / triangle - 1) < 0.05, qPrintable(QString::number(v)));
            }
        }
        QVERIFY(std::fabs(sweep.rows.front()[2] - 1) < 0.05);
        QVERIFY(std::fabs(sweep.rows.back()[1] / 0.1 - 1) < 0.01);

        const Table doping = ReadTable(folder.filePath("breakdown-voltage-doping.csv"));
        QCOMPARE(doping.header, QStringLiteral("doping [cm^-3],numerical BV [V],ideal BV [V],empirical BV [V]"));
        QCOMPARE(doping.rows.size(), std::size_t{9});
        const double gap = Number(lines["band_gap"]);
        for (std::size_t k = 0; k < doping.rows.size(); ++k) {
            const std::vector<double>& row = doping.rows[k];
            QCOMPARE(row.size(), std::size_t{4});
            const double n = std::pow(10.0, 14 + 0.5 * static_cast<double>(k));
            QVERIFY(std::fabs(row[0] / n - 1) < 1e-9);
            const double ec = 4e5 / (1 - std::log10(n / 1e16) / 3);
            QVERIFY(std::fabs(row[2] / (Eps * ec * ec / (2 * Q * n)) - 1) < 1e-3);
            QVERIFY(std::fabs(row[3] / (60 * std::pow(gap / 1.1, 1.5) * std::pow(n / 1e16, -0.75)) - 1) < 1e-9);
            if (k > 0) QVERIFY(row[1] < doping.rows[k - 1][1]);
        }
        QVERIFY(std::fabs(doping.rows[4][1] / Number(lines["ionisation_breakdown_voltage"]) - 1) < 0.01);
    }

    // With neither term the sweep of the 1E16 junction cannot reach 2 kV on
    // the mesh sized for its avalanche: the error on standard error, exit 1,
    // and nothing written.
    void failedSweepWritesNothing()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("out");
        const Outcome outcome =
            Run(QStringList{"--breakdown", "--no-impact-ionisation", "--no-tunnelling", "--export", target} + OneSided1E16);
        QCOMPARE(outcome.status, 1);
        QVERIFY(!outcome.err.isEmpty());
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(!QDir(target).exists() || QDir(target).isEmpty());
    }

    void misuseIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("no ionisation alone") << QStringList{"--values", "--no-impact-ionisation"} << "--no-impact-ionisation";
        QTest::newRow("no tunnelling alone") << QStringList{"--values", "--no-tunnelling"} << "--no-tunnelling";
        QTest::newRow("breakdown without output") << QStringList{"--breakdown"} << "--values";
    }
    void misuseIsAUsageError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const Outcome outcome = Run(arguments);
        QCOMPARE(outcome.status, 2);
        QVERIFY(outcome.out.isEmpty());
        QVERIFY2(QString::fromLocal8Bit(outcome.err).section("\n\n", 0, 0).contains(named), outcome.err.constData());
    }

    void helpListsTheOptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("description");  // of --breakdown
        QTest::newRow("ja") << "ja" << QString::fromUtf8("逆方向に降伏まで");
        QTest::newRow("en") << "en" << "reverse bias to breakdown";
    }
    void helpListsTheOptions()
    {
        QFETCH(QString, language);
        QFETCH(QString, description);
        const Outcome outcome = Run({"--help", "--language", language});
        QCOMPARE(outcome.status, 0);
        const QString help = QString::fromLocal8Bit(outcome.out);
        for (const char* option : {"--breakdown", "--no-impact-ionisation", "--no-tunnelling"}) QVERIFY(help.contains(option));
        const QString line = help.section("--breakdown", 1).section("--no-impact-ionisation", 0, 0);
        QVERIFY2(line.contains(description, Qt::CaseInsensitive), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(CommandLineBreakdownTest)
#include "CommandLineBreakdownTest.moc"
