// --spice and --spice-model on the command line: the card of a one-sided
// junction against the depletion approximation, the fit errors ngspice
// gives, and what happens when ngspice is missing or fails, or the card's
// file cannot be written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <tuple>

namespace {

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Outcome Run(const QStringList& arguments, const QString& path = {})
{
    QProcess process;
    if (!path.isNull()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), path);
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(BANDWELL_PROGRAM), arguments);
    if (!process.waitForFinished(120000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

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

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// p⁺n 1E18/1E17 cm⁻³ of 1 mm² without recombination in the depletion region.
const QStringList OneSided{"--donor", "1E17", "--acceptor", "1E18", "--ideal-depletion"};

// A folder holding an "ngspice" that prints an error line and fails.
bool MakeFailingNgspice(const QTemporaryDir& folder)
{
    QFile script(folder.filePath(QStringLiteral("ngspice")));
    if (!script.open(QIODevice::WriteOnly)) return false;
    script.write("#!/bin/sh\necho 'Error: unknown parameter (broken installation)'\nexit 1\n");
    script.close();
    return script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

class CommandLineSpiceTest : public QObject {
    Q_OBJECT

private slots:
    // The card's depletion capacitance is the abrupt junction's, its IS the
    // ideal diode's q·A·ni²·Dp/(Lp·Nd) of the window's table, and ngspice
    // reproduces the numerical curves the card came from.
    void cardAndFitErrorsOfAOneSidedJunction()
    {
        QTemporaryDir folder;
        const QString card = folder.filePath(QStringLiteral("diode.lib"));
        const Outcome outcome = Run(OneSided + QStringList{"--values", "--spice", "--spice-model", card});
        QCOMPARE(outcome.status, 0);
        const auto values = Lines(outcome.out);
        QVERIFY2(values.count("spice_fit_current_error"), outcome.err.constData());
        QVERIFY(Number(values.at("spice_fit_current_error")) < 2.0);
        QVERIFY(Number(values.at("spice_fit_capacitance_error")) < 3.0);
        QVERIFY(std::fabs(Number(values.at("spice_n")) - 1.0) < 0.01);
        QVERIFY(std::fabs(Number(values.at("spice_m")) - 0.5) < 0.01);
        // Cj(0) = A·√(q·ε·Nd/(2·(Vbi − 2kT/q))) of the n side (Na ≫ Nd), in pF.
        const double q = 1.602e-19, eps = 11.9 * 8.854e-12, nd = 1e23, vt = 1.381e-23 * 300 / q;
        const double vbi = vt * std::log(1e24 * nd / (1.08e16 * 1.08e16));
        const double cj0 = 1e-6 * std::sqrt(q * eps * nd * 1e24 / (2 * (nd + 1e24) * (vbi - 2 * vt))) * 1e12;
        QVERIFY2(std::fabs(Number(values.at("spice_cjo")) / cj0 - 1) < 0.02, qPrintable(values.at("spice_cjo")));
        const double is = q * 1e-6 * 1.08e16 * 1.08e16 * (0.0015 / 0.0003 / nd + 0.003 / 0.0004 / 1e24);
        QVERIFY2(std::fabs(std::log(Number(values.at("spice_is")) / is)) < 0.05, qPrintable(values.at("spice_is")));
        // The card in the file holds the values' numbers to six digits, in
        // the simulator's units (F, s where the values say pF, ns).
        const QString text = ReadText(card);
        QVERIFY(text.contains(QStringLiteral(".model DBANDWELL D(")));
        const auto onCard = [&text](const QString& name) {
            const QRegularExpressionMatch match = QRegularExpression(' ' + name + QStringLiteral("=(\\S+)")).match(text);
            return match.hasMatch() ? match.captured(1).toDouble() : NAN;
        };
        for (const auto& [name, key, scale] : {std::tuple{"IS", "spice_is", 1.0}, std::tuple{"CJO", "spice_cjo", 1e-12},
                                                std::tuple{"TT", "spice_tt", 1e-9}, std::tuple{"BV", "spice_bv", 1.0}})
            QVERIFY2(std::fabs(onCard(name) / (Number(values.at(key)) * scale) - 1) < 5e-6, name);
        QVERIFY(text.contains(QStringLiteral("no recombination in the depletion region")));
    }

    // Without ngspice, and with one that fails, the card is written, the
    // reason goes to standard error and the run ends well, without fit errors.
    void missingOrFailingNgspiceLeavesTheCard()
    {
        QTemporaryDir folder;
        QVERIFY(MakeFailingNgspice(folder));
        struct {
            QString path;
            const char* said;
        } cases[] = {{QDir(folder.path()).filePath(QStringLiteral("nothing-here")), "ngspice"},
                     {folder.path(), "broken installation"}};
        for (const auto& c : cases) {
            const QString card = folder.filePath(QStringLiteral("card.cir"));
            QFile::remove(card);
            const Outcome outcome = Run({"--values", "--spice", "--spice-model", card}, c.path);
            QCOMPARE(outcome.status, 0);
            QVERIFY2(outcome.err.contains(c.said), outcome.err.constData());
            const auto values = Lines(outcome.out);
            QVERIFY(values.count("spice_is"));
            QVERIFY(!values.count("spice_fit_current_error"));
            QVERIFY(ReadText(card).contains(QStringLiteral(".model DBANDWELL D(")));
        }
    }

    void unwritableCardExitsThreeAndEmptyNameIsAUsageError()
    {
        QTemporaryDir folder;
        const Outcome unwritable = Run({"--spice-model", folder.filePath(QStringLiteral("no/such/folder/card.cir"))});
        QCOMPARE(unwritable.status, 3);
        QVERIFY(!unwritable.err.isEmpty());
        QCOMPARE(Run({"--spice-model", ""}).status, 2);
    }
};

QTEST_GUILESS_MAIN(CommandLineSpiceTest)
#include "CommandLineSpiceTest.moc"
