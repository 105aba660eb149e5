// The windows beside the main one show four significant digits: the numbers
// panels of the junction details and the real junction (its DC and
// small-signal pages) in one notation per column, each label within half a
// unit of its fourth digit of the full value in its tooltip; their charts'
// readouts and the conditions dialog's caption with no number of more than
// four digits. The main window's own number texts keep their fifteen.
#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "charts/ChartValueTracer.h"
#include "conditions/ConditionsDialog.h"
#include "conditions/ConditionsLink.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "NumberText.h"
#include "realdiode/RealDiodeLink.h"
#include "RealDiodePages.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

namespace {

constexpr int SolveTimeout = 60000;

// The significant digits of each number in a text ("1.08E10" has 3).
QList<int> DigitCounts(const QString& text)
{
    QList<int> counts;
    static const QRegularExpression number(QStringLiteral("-?(\\d+(?:\\.\\d+)?)(?:E-?\\d+)?"));
    for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
        QString digits = m.captured(1);
        digits.remove(QLatin1Char('.'));
        while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        counts << static_cast<int>(digits.size());
    }
    return counts;
}

}  // namespace

class ShortNumbersTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;

    static QWidget* Open(TFormBandwell& window, const QString& which)
    {
        if (which == "details") {
            window.JunctionDetails().Open();
            return window.JunctionDetails().Window();
        }
        window.RealDiode().Open();
        if (!SolveEveryPage(*window.RealDiode().Window(), SolveTimeout)) return nullptr;
        return window.RealDiode().Window();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void panelsAndReadouts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("keys");  // the panel's numbers
        QTest::addColumn<QString>("bias");
        const QStringList details{"intrinsic_density", "thermal_voltage", "depletion_width_n", "depletion_width",
                                  "maximum_field", "junction_capacitance", "saturation_current", "total_current"};
        const QStringList real{"numerical_current", "ideal_current", "current_ratio", "ideality_factor",
                               "numerical_depletion_width", "peak_field"};
        const QStringList smallSignal{"ac_capacitance", "ac_conductance", "ideal_depletion_capacitance",
                                      "ideal_diffusion_capacitance", "ideal_capacitance", "cv_intercept",
                                      "diffusion_potential"};
        QTest::addRow("details, -1 V") << "details" << details << "-1";
        QTest::addRow("details, 0.3 V") << "details" << details << "0.3";
        QTest::addRow("real junction, -1 V") << "real junction" << real << "-1";
        QTest::addRow("real junction, 0.3 V") << "real junction" << real << "0.3";
        QTest::addRow("small-signal page, -1 V") << "real junction" << smallSignal << "-1";
        QTest::addRow("small-signal page, 0.3 V") << "real junction" << smallSignal << "0.3";
    }
    void panelsAndReadouts()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, keys);
        QFETCH(QString, bias);
        TFormBandwell main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.findChild<QLineEdit*>("EditBias")->setText(bias);
        main.ButtonCalcuationIVClick();
        QWidget* shown = Open(main, window);
        QVERIFY(shown);

        int exponentForms = 0;
        int numbers = 0;
        int magnitudes = 0;  // the numbers other than 0
        QStringList column;
        for (const QString& key : keys) {
            auto* label = shown->findChild<QLabel*>(key);
            QVERIFY2(label, qPrintable(key));
            if (label->toolTip().isEmpty()) continue;  // a placeholder
            ++numbers;
            column << key + " = " + label->text();
            const double full = ParseNumberText(label->toolTip().toStdString());
            const double shownValue = ParseNumberText(label->text().toStdString());
            QVERIFY2(std::fabs(shownValue - full) <= 5e-4 * std::fabs(full), qPrintable(key + ": " + label->text()));
            QVERIFY2(DigitCounts(label->text()).value(0) <= 4, qPrintable(key + ": " + label->text()));
            // 0 reads "0" in either notation (a reverse bias's diffusion capacitance).
            if (full == 0.0) continue;
            ++magnitudes;
            exponentForms += label->text().contains(QLatin1Char('E'));
        }
        QVERIFY(numbers > 0);
        // One notation for the column.
        QVERIFY2(exponentForms == 0 || exponentForms == magnitudes, qPrintable(column.join(", ")));
        if (window == "details")
            QCOMPARE(shown->findChild<QLabel*>("intrinsic_density")->text(), QStringLiteral("1.08E10"));

        // The readouts all over each chart.
        for (QCustomPlot* plot : shown->findChildren<QCustomPlot*>()) {
            auto* tracer = plot->findChild<ChartValueTracer*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(tracer);
            const QRect area = plot->axisRect()->rect();
            int traced = 0;
            for (int i = 0; i <= 16; ++i)
                for (int j = 0; j <= 16; ++j) {
                    const std::optional<TracedValue> value =
                        tracer->Trace(QPointF(area.left() + area.width() * i / 16.0, area.top() + area.height() * j / 16.0));
                    if (!value) continue;
                    ++traced;
                    // The lines after the curve's name: "x = … unit".
                    const QStringList lines = value->Text.split(QLatin1Char('\n')).mid(1);
                    for (const QString& line : lines)
                        for (int count : DigitCounts(line.section(QLatin1Char('='), 1)))
                            QVERIFY2(count <= 4, qPrintable(plot->objectName() + ": " + line));
                }
            QVERIFY2(traced > 0, qPrintable(plot->objectName()));
        }
        // The main window's own texts keep their digits.
        QCOMPARE(main.findChild<QLabel*>("LabelDiffusionPotential")->text(), QStringLiteral("0.591500631809546"));
    }

    void conditionsCaptionInFourDigits()
    {
        TFormBandwell main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.findChild<QLineEdit*>("EditBias")->setText("0.3");
        main.ButtonCalcuationIVClick();
        main.Conditions().Open();
        auto* caption = main.Conditions().Dialog()->findChild<QLabel*>("LabelVoltageCaption");
        QVERIFY(caption);
        const QList<int> counts = DigitCounts(caption->text().section(QStringLiteral("Vbi(T)"), 1));
        QVERIFY2(!counts.isEmpty(), qPrintable(caption->text()));
        for (int count : counts) QVERIFY2(count <= 4, qPrintable(caption->text()));
        // The current in full in its tooltip.
        QVERIFY2(DigitCounts(caption->toolTip()).value(0) > 4, qPrintable(caption->toolTip()));
    }
};

int main(int argc, char** argv)
{
    BandwellApplication application(argc, argv);
    ShortNumbersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShortNumbersTest.moc"
