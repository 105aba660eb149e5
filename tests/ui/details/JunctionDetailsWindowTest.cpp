// The junction details window against the main window: what it shows after
// Calculate, a failed run and Reset, its keys, and that it never keeps the
// program running.
#include "Bandwell.h"
#include "BandwellApplication.h"
#include "BandwellError.h"
#include "JunctionDetailsLink.h"
#include "JunctionDetailsWindow.h"
#include "WholeHundredthJunction.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <qcustomplot.h>

namespace {

const char* const Keys[] = {"intrinsic_density", "thermal_voltage", "depletion_width_n", "depletion_width_p",
                            "depletion_width", "maximum_field", "junction_capacitance", "capacitance_per_area",
                            "saturation_current", "total_current", "electron_diffusion_length",
                            "hole_diffusion_length", "electron_diffusion_coefficient",
                            "hole_diffusion_coefficient"};

}  // namespace

class JunctionDetailsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormBandwell> window_;

    void SetInput(const char* edit, const QString& text) { window_->findChild<QLineEdit*>(edit)->setText(text); }

    TFormJunctionDetails& Details()
    {
        TFormJunctionDetails* details = window_->JunctionDetails().Window();
        if (!details) qFatal("the details window is not open");
        return *details;
    }

    // The texts the window shows, in the order of the keys.
    QStringList ShownTexts()
    {
        QStringList texts;
        for (const char* key : Keys) {
            auto* label = Details().findChild<QLabel*>(key);
            texts << (label ? label->text() : QStringLiteral("<missing %1>").arg(key));
        }
        return texts;
    }

    static QStringList TextsOf(const std::vector<ShownValue>& values)
    {
        QStringList texts;
        for (const ShownValue& value : values) texts << QString::fromStdString(value.Text);
        return texts;
    }

    QList<int> PointCounts()
    {
        QList<int> counts;
        for (int k = 0; k < TFormJunctionDetails::ChartCount; ++k) {
            QCustomPlot& plot = Details().ChartPlot(k);
            for (int g = 0; g < plot.graphCount(); ++g) counts << plot.graph(g)->dataCount();
        }
        return counts;
    }

    void OpenWithShortcut()
    {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(window_->JunctionDetails().Window());
        QVERIFY(QTest::qWaitForWindowExposed(window_->JunctionDetails().Window()));
    }

private slots:
    void init()
    {
        window_ = std::make_unique<TFormBandwell>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    void opensOnCtrlDAsItsOwnWindow()
    {
        QVERIFY(!window_->JunctionDetails().Window());  // not created at start-up
        QAction& action = window_->JunctionDetails().OpenAction();
        QCOMPARE(action.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(window_->actions().contains(&action));
        OpenWithShortcut();
        TFormJunctionDetails& details = Details();
        QVERIFY(details.isWindow());
        QVERIFY(!details.parentWidget());
        QVERIFY(!details.isModal());
        QCOMPARE(details.windowTitle(), QStringLiteral("接合の詳細"));
        QVERIFY(!details.testAttribute(Qt::WA_QuitOnClose));

        // Also with the keyboard focus in an input field.
        details.close();
        QLineEdit* bias = window_->findChild<QLineEdit*>("EditBias");
        bias->setFocus();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(bias, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(details.isVisible());
        QCOMPARE(bias->text(), QStringLiteral("-1"));

        // Closing hides it; opening again shows the same window.
        details.close();
        QVERIFY(!details.isVisible());
        action.trigger();
        QCOMPARE(window_->JunctionDetails().Window(), &details);
        QVERIFY(details.isVisible());
    }

    void showsTheLastCompletedRun()
    {
        OpenWithShortcut();
        const QStringList dashes(std::size(Keys), QStringLiteral("—"));
        QCOMPARE(ShownTexts(), dashes);
        QCOMPARE(PointCounts(), QList<int>({0, 0, 0, 0, 0}));

        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        const QStringList defaults = TextsOf(JunctionDetailValues(SnapshotOf(window_->Model()), "∞"));
        QCOMPARE(ShownTexts(), defaults);
        // The 6001 grid points; all 1592 sweep voltages of the defaults lie below
        // Vbi ≈ 0.5915006 V (the last is 0.591 V); xn ≈ 1.023094 µm.
        QCOMPARE(PointCounts(), QList<int>({6001, 6001, 1592, 1592, 1}));
        QVERIFY(ShownTexts().at(2).startsWith(QStringLiteral("1.02309")));

        // A run that stops at the bias after rewriting densities and Vbi.
        SetInput("EditDonorDensity", "1e17");
        SetInput("EditBias", "abc");
        bool failed = false;
        try {
            window_->ButtonCalcuationIVClick();
        } catch (const BandwellError&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(window_->Model().Parameters.DonorDensity, 1e23);  // half rewritten
        QCOMPARE(ShownTexts(), defaults);
        QCOMPARE(PointCounts(), QList<int>({6001, 6001, 1592, 1592, 1}));

        SetInput("EditBias", "0.3");
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        QCOMPARE(ShownTexts(), TextsOf(JunctionDetailValues(SnapshotOf(window_->Model()), "∞")));
        QVERIFY(ShownTexts() != defaults);

        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonReset"), Qt::LeftButton);
        QCOMPARE(ShownTexts(), dashes);
        QCOMPARE(PointCounts(), QList<int>({0, 0, 0, 0, 0}));
    }

    void openedAfterAFailedRunShowsTheRunBefore()
    {
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        const QStringList defaults = TextsOf(JunctionDetailValues(SnapshotOf(window_->Model()), "∞"));
        SetInput("EditAcceptorDensity", "1e16");
        SetInput("EditBias", "-");
        QVERIFY_THROWS_EXCEPTION(BandwellError, window_->ButtonCalcuationIVClick());
        OpenWithShortcut();
        QCOMPARE(ShownTexts(), defaults);
    }

    void biasEqualToVbiShowsAnInfiniteCapacitance()
    {
        const std::optional<double> donor = DonorForWholeHundredthVbi();
        QVERIFY(donor);
        SetInput("EditDonorDensity", QString::number(*donor, 'g', 17));
        SetInput("EditBias", "1");
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        QCOMPARE(window_->Model().Parameters.Bias, window_->Model().Parameters.DiffusionPotential);
        OpenWithShortcut();
        const QStringList texts = ShownTexts();
        for (int i = 0; i < texts.size(); ++i) {
            const bool capacitance = i == 6 || i == 7;
            if (capacitance) QCOMPARE(texts[i], QStringLiteral("∞"));
            else QVERIFY2(!texts[i].contains(QRegularExpression("[∞a-zA-DF-Z—]")), qPrintable(texts[i]));
        }
        QCOMPARE(texts[4], QStringLiteral("0"));
        // No depletion region: charge and field are zero everywhere; the C–V
        // curves hold every sweep voltage below Vbi.
        const QList<int> counts = PointCounts();
        QCOMPARE(counts.mid(0, 2), QList<int>({6001, 6001}));
        QVERIFY(counts[2] > 1000);
        QCOMPARE(counts[3], counts[2]);
        QCOMPARE(counts[4], 1);
        for (int k = 0; k < 2; ++k) {
            const auto data = Details().ChartPlot(k).graph(0)->data();
            for (auto point = data->constBegin(); point != data->constEnd(); ++point) QCOMPARE(point->value, 0.0);
        }
    }

    void ctrlShiftCCopiesNameValueUnitLines()
    {
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        OpenWithShortcut();
        QApplication::clipboard()->clear();
        TFormJunctionDetails& details = Details();
        details.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&details));
        QTest::keyClick(&details, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        const std::vector<ShownValue> values = JunctionDetailValues(SnapshotOf(window_->Model()), "∞");
        QCOMPARE(lines.size(), static_cast<qsizetype>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QStringList fields = lines[static_cast<qsizetype>(i)].split('\t');
            QCOMPARE(fields.size(), 3);
            QCOMPARE(fields[0], QString::fromStdString(values[i].Name));
            QCOMPARE(fields[1], QString::fromStdString(values[i].Text));
            QCOMPARE(fields[2], QString::fromStdString(values[i].Unit));
        }
        QCOMPARE(lines[4].section('\t', 2), QStringLiteral("µm"));
    }

    void valuesCanBeSelectedWithTheMouse()
    {
        OpenWithShortcut();
        for (const char* key : Keys) {
            auto* label = Details().findChild<QLabel*>(key);
            QVERIFY(label);
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
    }

    void closingTheMainWindowEndsTheProgramWithTheDetailsOpen()
    {
        QPointer<TFormJunctionDetails> details;
        bool openAtClose = false;
        bool timedOut = false;
        QTimer::singleShot(0, [&] {
            window_->JunctionDetails().OpenAction().trigger();
            details = window_->JunctionDetails().Window();
            QTimer::singleShot(50, [&] {
                openAtClose = details && details->isVisible();
                window_->close();
            });
        });
        QTimer::singleShot(10000, [&timedOut] {
            timedOut = true;
            QApplication::exit(1);
        });
        const int result = QApplication::exec();
        QVERIFY(!timedOut);
        QCOMPARE(result, 0);
        QVERIFY(openAtClose);
        QVERIFY(details);  // destroyed with the main window, not before
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    JunctionDetailsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "JunctionDetailsWindowTest.moc"
