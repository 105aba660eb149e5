// The physical models on the command line: --models and each model's own
// option, the lifetimes, the value lines --solve adds, the densities the
// physical models take, and the errors of a choice that does not fit.
#include "application/BandwellApplication.h"
#include "application/ErrorBox.h"
#include "Mobility.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace

class CommandLineModelsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;

private slots:
    // The textbook models asked for are those given without asking: the
    // same lines to the last digit, with the models line saying so.
    void textbookAskedForIsTheDefault_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("germanium hot") << QStringList{"--material", "ge", "--temperature", "400", "--bias", "0.2"};
        QTest::newRow("one-sided") << QStringList{"--donor", "1e18", "--acceptor", "1e15", "--bias", "0.5"};
    }
    void textbookAskedForIsTheDefault()
    {
        QFETCH(QStringList, arguments);
        const Outcome plain = Run(QStringList{"--values", "--solve"} + arguments);
        const Outcome asked = Run(QStringList{"--values", "--solve", "--models", "textbook"} + arguments);
        QCOMPARE(plain.status, 0);
        QCOMPARE(asked.status, 0);
        QCOMPARE(asked.out, plain.out);
        QCOMPARE(Lines(plain.out)["models"], QStringLiteral("textbook"));
    }

    // With the physical models the lines name them and give the
    // neutral regions' mobilities (Masetti's at 1E15 and 1E17), the
    // lifetimes of Scharfetter's relation (1E-5 s/(1 + N/1E16) for the
    // electrons on the p side) and the ionised fractions below 1.
    void physicalModelsListTheirValues()
    {
        const Outcome o = Run({"--values", "--solve", "--models", "physical", "--donor", "1e17", "--acceptor", "1e15",
                               "--bias", "0.4"});
        QCOMPARE(o.status, 0);
        std::map<QString, QString> lines = Lines(o.out);
        QCOMPARE(lines["models"], QStringLiteral("mobility=doping lifetime=doping auger band-gap-narrowing "
                                                 "incomplete-ionisation(P,B) fermi-dirac field-mobility"));
        const auto mobility = [](materialmodels::Carrier c, double perCm3) {
            return materialmodels::DopingMobility(Material::Silicon, c, materialmodels::Dopant::Phosphorus,
                                                  perCm3 * 1e6, 300) *
                   1e4;
        };
        QVERIFY(qFuzzyCompare(Number(lines["electron_mobility_n_side"]), mobility(materialmodels::Carrier::Electron, 1e17)));
        QVERIFY(qFuzzyCompare(Number(lines["hole_mobility_p_side"]), mobility(materialmodels::Carrier::Hole, 1e15)));
        QVERIFY(qFuzzyCompare(Number(lines["electron_lifetime"]), 1e-5 / (1 + 1e15 / 1e16)));
        QVERIFY(qFuzzyCompare(Number(lines["hole_lifetime"]), 3e-6 / (1 + 1e17 / 1e16)));
        for (const char* key : {"ionised_donor_fraction", "ionised_acceptor_fraction"}) {
            QVERIFY2(Number(lines[key]) < 1 && Number(lines[key]) > 0.9, key);
        }
        // Heavier doping and shorter lifetimes than the table's: a different current.
        const Outcome textbook = Run({"--values", "--solve", "--donor", "1e17", "--acceptor", "1e15", "--bias", "0.4"});
        QVERIFY(Lines(textbook.out)["numerical_current"] != lines["numerical_current"]);
    }

    // Every analysis of the command line solves with the models: the solar
    // cell with the physical ones collects less of the same light (shorter
    // lifetimes, Auger and band-gap narrowing in the 1E18 emitter).
    void lightUsesTheModels()
    {
        const QStringList cell{"--values", "--light", "am1.5g", "--donor", "1e18", "--acceptor", "1e16",
                               "--length-n", "0.5", "--length-p", "200", "--lit-side", "n"};
        const Outcome textbook = Run(cell);
        const Outcome physical = Run(cell + QStringList{"--models", "physical"});
        QCOMPARE(textbook.status, 0);
        QCOMPARE(physical.status, 0);
        const double jsc = Number(Lines(textbook.out)["short_circuit_current"]);
        QVERIFY(jsc > 0);
        QVERIFY2(Number(Lines(physical.out)["short_circuit_current"]) < jsc, physical.out.constData());
        // The ideal cell beside it keeps the textbook's constants.
        QCOMPARE(Lines(physical.out)["ideal_short_circuit_current"], Lines(textbook.out)["ideal_short_circuit_current"]);
    }

    // Each option alone turns its model on; given lifetimes are listed and used.
    void eachModelAlone_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("models");
        QTest::newRow("mobility") << QStringList{"--mobility", "doping"} << "mobility=doping";
        QTest::newRow("lifetime") << QStringList{"--lifetime-model", "DOPING"} << "lifetime=doping";
        QTest::newRow("auger") << QStringList{"--auger"} << "auger";
        QTest::newRow("band gap") << QStringList{"--band-gap-narrowing"} << "band-gap-narrowing";
        QTest::newRow("ionisation, arsenic") << QStringList{"--incomplete-ionisation", "--donor-species", "as"}
                                             << "incomplete-ionisation(As,B)";
        QTest::newRow("fermi-dirac") << QStringList{"--fermi-dirac"} << "fermi-dirac";
        QTest::newRow("field") << QStringList{"--field-mobility"} << "field-mobility";
        QTest::newRow("physical without one") << QStringList{"--models", "physical", "--mobility", "constant"}
                                              << "lifetime=doping auger band-gap-narrowing incomplete-ionisation(P,B) "
                                                 "fermi-dirac field-mobility";
        QTest::newRow("lifetimes") << QStringList{"--lifetime-n", "1e-9", "--lifetime-p", "2e-9"}
                                   << "lifetime-n=1e-09s lifetime-p=2e-09s";
    }
    void eachModelAlone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, models);
        const Outcome o = Run(QStringList{"--values", "--solve", "--bias", "0.3"} + arguments);
        QCOMPARE(o.status, 0);
        std::map<QString, QString> lines = Lines(o.out);
        QCOMPARE(lines["models"], models);
        if (arguments.contains("--lifetime-n")) {
            QVERIFY(qFuzzyCompare(Number(lines["electron_lifetime"]), 1e-9));
            QVERIFY(qFuzzyCompare(Number(lines["hole_lifetime"]), 2e-9));
        }
    }

    // The physical models take densities up to 1E20; the textbook's stop at
    // 1E18. The note on standard error names the range in force.
    void heavyDopingWithThePhysicalModels()
    {
        const Outcome physical = Run({"--values", "--models", "physical", "--donor", "5e19", "--acceptor", "1e21"});
        QCOMPARE(physical.status, 0);
        std::map<QString, QString> lines = Lines(physical.out);
        QCOMPARE(Number(lines["donor_density_input"]), 5e19);
        QCOMPARE(Number(lines["acceptor_density_input"]), 1e20);
        QVERIFY2(physical.err.contains("1E20 cm^-3"), physical.err.constData());
        QVERIFY(!physical.err.contains("--donor"));

        const Outcome textbook = Run({"--values", "--donor", "5e19"});
        QCOMPARE(textbook.status, 0);
        QCOMPARE(Number(Lines(textbook.out)["donor_density_input"]), 1e18);
        QVERIFY2(textbook.err.contains("1E18") && textbook.err.contains("--models physical"), textbook.err.constData());

        // The same in the files the window would save.
        const QString folder = scratch_.filePath("heavy");
        QCOMPARE(Run({"--export", folder, "--models", "physical", "--donor", "5e19", "--solve"}).status, 0);
        QFile values(folder + "/values.txt");
        QVERIFY(values.open(QIODevice::ReadOnly));
        QVERIFY(values.readAll().contains("donor_density_input\t5E19"));
        QVERIFY(QFileInfo::exists(folder + "/numerical-profiles.csv"));
    }

    // A choice that does not fit is a bad input: exit 1, the error box's text
    // on standard error, nothing on standard output.
    void badChoicesExitOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("model word") << QStringList{"--models", "tcad"} << "--models は textbook か physical です: tcad";
        QTest::newRow("mobility word") << QStringList{"--mobility", "field"} << "--mobility は constant か doping です: field";
        QTest::newRow("lifetime model word") << QStringList{"--lifetime-model", "auger"}
                                             << "--lifetime-model は constant か doping です: auger";
        QTest::newRow("zero lifetime") << QStringList{"--lifetime-n", "0"} << "寿命は正の有限な時間 [s] です: 0";
        QTest::newRow("negative lifetime") << QStringList{"--lifetime-p", "-1e-6"} << "寿命は正の有限な時間 [s] です: -1e-06";
        QTest::newRow("lifetime not a number") << QStringList{"--lifetime-p", "1us"}
                                               << "'1us' is not a valid floating point value";
        QTest::newRow("species of another material") << QStringList{"--material", "gaas", "--donor-species", "P"}
                                                     << "この材料にない不純物の種類です: P";
        QTest::newRow("field mobility in germanium") << QStringList{"--material", "ge", "--field-mobility"}
                                                     << "電界による移動度の低下はシリコンにだけあります: ge";
    }
    void badChoicesExitOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Outcome o = Run(QStringList{"--values", "--solve"} + arguments);
        QCOMPARE(o.status, 1);
        QCOMPARE(QString::fromUtf8(o.err).trimmed(), ErrorBoxText(error));
        QCOMPARE(o.out, QByteArray());
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    CommandLineModelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CommandLineModelsTest.moc"
