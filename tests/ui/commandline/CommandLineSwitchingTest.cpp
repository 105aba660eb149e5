// --transient on the command line: its values against the model's run of the
// same junction and circuit, switching.csv as --export writes it, bad circuits
// refused with nothing written, and the options' misuse.
#include "SwitchingRun.h"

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

// The window's default junction (1E15 cm^-3 on both sides, 1 mm²) as the
// command line's --transient solves it.
DriftDiffusionInputs DefaultJunction() { return LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6); }

}  // namespace

class CommandLineSwitchingTest : public QObject {
    Q_OBJECT

private slots:
    // The seven values in their units, from the run of the same circuit.
    void valuesAreTheRunsFigures()
    {
        const Outcome o = Run({"--values", "--transient", "--switch-from", "2", "--switch-to", "-3", "--resistance", "500"});
        QCOMPARE(o.status, 0);
        const std::map<QString, QString> lines = Lines(o.out);
        const SwitchingFigures f = RunSwitching(DefaultJunction(), SwitchingCircuit{2.0, -3.0, 500.0}, false).Figures;
        const struct {
            const char* key;
            double value;  // in the line's unit
        } expected[] = {
            {"storage_time", f.StorageTime * 1e9},       {"fall_time", f.FallTime * 1e9},
            {"recovery_time", f.RecoveryTime * 1e9},     {"stored_charge", f.StoredCharge * 1e12},
            {"forward_current", f.ForwardCurrent * 1e3}, {"reverse_current", f.ReverseCurrent * 1e3},
            {"kingston_storage_time", f.KingstonStorageTime * 1e9},
        };
        for (const auto& e : expected) {
            QVERIFY2(lines.count(e.key), e.key);
            QVERIFY2(std::fabs(Number(lines.at(e.key)) - e.value) <= 1e-9 * std::fabs(e.value), e.key);
        }
        // The circuit as asked: I_F through 500 Ω from 2 V.
        const double forward = Number(lines.at("forward_current")) * 1e-3;
        QVERIFY(forward > 1.0 / 500 && forward < 2.0 / 500);
    }

    // switching.csv: its header, a row per step from before the switch, the
    // current from I_F to the reverse current, the charge-control current
    // I_F before the switch and −I_R right after it.
    void exportWritesTheTable()
    {
        QTemporaryDir dir;
        const Outcome o = Run({"--export", dir.path(), "--values", "--transient"});
        QCOMPARE(o.status, 0);
        const std::map<QString, QString> lines = Lines(o.out);
        const Table t = ReadTable(dir.path() + "/switching.csv");
        QCOMPARE(t.header, QStringLiteral("time [ns],current [mA],junction voltage [V],stored charge [pC],charge-control current [mA]"));
        QVERIFY(t.rows.size() > 50);
        const double forward = Number(lines.at("forward_current")), reverse = Number(lines.at("reverse_current"));
        QVERIFY(t.rows.front()[0] < 0);
        QVERIFY(std::fabs(t.rows.front()[1] - forward) <= 1e-6 * forward);
        QVERIFY(std::fabs(t.rows.front()[4] - forward) <= 1e-6 * forward);
        QVERIFY(std::fabs(t.rows.front()[3] - Number(lines.at("stored_charge"))) <= 1e-6 * Number(lines.at("stored_charge")));
        double previous = -INFINITY;
        bool reverseSeen = false;
        for (const std::vector<double>& row : t.rows) {
            QCOMPARE(row.size(), std::size_t(5));
            QVERIFY(row[0] > previous);
            previous = row[0];
            if (row[0] > 0 && row[4] < 0) {
                QVERIFY(std::fabs(row[4] + reverse) <= 1e-6 * reverse);
                reverseSeen = true;
            }
        }
        QVERIFY(reverseSeen);
        // The run ends settled at the reverse-biased junction's current.
        QVERIFY(std::fabs(t.rows.back()[1]) < 1e-3 * forward);
    }

    // A circuit the transient cannot run is a bad input: its message on
    // standard error, exit 1 and no file in the folder.
    void badCircuitWritesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zero resistance") << QStringList{"--resistance", "0"};
        QTest::newRow("negative resistance") << QStringList{"--resistance", "-5"};
        QTest::newRow("resistance above a gigaohm") << QStringList{"--resistance", "2e9"};
        QTest::newRow("resistance not a number") << QStringList{"--resistance", "1k"};
        QTest::newRow("source not a number") << QStringList{"--switch-to", "minus"};
        QTest::newRow("same sources") << QStringList{"--switch-from", "0.5", "--switch-to", "0.5"};
    }
    void badCircuitWritesNothing()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const Outcome o = Run(QStringList{"--export", dir.path(), "--transient"} + arguments);
        QCOMPARE(o.status, 1);
        QVERIFY(!o.err.trimmed().isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // The circuit's options belong to --transient.
    void circuitWithoutTransientIsAUsageError()
    {
        const Outcome o = Run({"--values", "--resistance", "100"});
        QCOMPARE(o.status, 2);
        QVERIFY(o.err.contains("--transient"));
    }
};

QTEST_GUILESS_MAIN(CommandLineSwitchingTest)
#include "CommandLineSwitchingTest.moc"
