#include "AnswerBoxes.h"
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "conditions/ConditionsDialog.h"
#include "conditions/ConditionsLink.h"
#include "Material.h"
#include "MemoryWindow.h"
#include "NumberText.h"
#include "export/ResultsOut.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <qcustomplot.h>

#include <cmath>
#include <functional>

namespace {

// The diffusion potential text of a run with the default inputs under the conditions.
QString DiffusionPotentialText(const CalculationConditions& conditions)
{
    MemoryWindow w;
    JunctionModel model;
    model.Conditions = conditions;
    RunCalculation(w, model);
    return QString::fromStdString(w.Text(TextId::LabelDiffusionPotential));
}

}  // namespace

class ConditionsDialogTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QString defaultTitle_;

    QString Text(const char* name) const { return window_->findChild<QLabel*>(name)->text(); }
    TFormConditions& Dialog()
    {
        window_->Conditions().Open();
        return *window_->Conditions().Dialog();
    }
    void Choose(Material material, const QString& temperature)
    {
        TFormConditions& dialog = Dialog();
        dialog.MaterialBox().setCurrentIndex(dialog.MaterialBox().findData(static_cast<int>(material)));
        dialog.TemperatureEdit().setText(temperature);
    }
    void PressApply() { Dialog().findChild<QPushButton*>("ButtonApply")->click(); }

private slots:
    void init()
    {
        OpenMainWindow();
        defaultTitle_ = window_->windowTitle();
        window_->ButtonCalcuationIVClick();
    }
    void cleanup() { CloseMainWindow(); }

    void defaultsShowNoConditions()
    {
        QCOMPARE(defaultTitle_, QStringLiteral("pn接合ダイオードの電流ー電圧特性"));
        QVERIFY(!window_->ConditionsLine().isVisible());
        QCOMPARE(Text("Label2"), QStringLiteral("シリコン半導体"));
        const std::vector<ShownValue> values = window_->Results().ShownValues();
        QCOMPARE(QString::fromStdString(values.front().Key), QStringLiteral("donor_density_input"));
        QVERIFY(window_->Results().Run().Notes.empty());
        // Opening and applying the defaults changes none of it.
        Choose(Material::Silicon, "300");
        PressApply();
        QCOMPARE(window_->windowTitle(), defaultTitle_);
        QVERIFY(!window_->ConditionsLine().isVisible());
    }

    void regionCaptionsNameTheChosenMaterial_data()
    {
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("n");
        QTest::newRow("silicon") << int(Material::Silicon) << "p型Si (x=-xp)" << "n型Si (x=xn)";
        QTest::newRow("germanium") << int(Material::Germanium) << "p型Ge (x=-xp)" << "n型Ge (x=xn)";
        QTest::newRow("gallium arsenide") << int(Material::GalliumArsenide) << "p型GaAs (x=-xp)" << "n型GaAs (x=xn)";
    }
    void regionCaptionsNameTheChosenMaterial()
    {
        QFETCH(int, material);
        QFETCH(QString, p);
        QFETCH(QString, n);
        // Germanium first, so that silicon is shown again after another material.
        Choose(Material::Germanium, "300");
        PressApply();
        Choose(static_cast<Material>(material), "300");
        PressApply();
        QCOMPARE(Text("Label25"), p);
        QCOMPARE(Text("Label26"), n);
        QCOMPARE(window_->findChild<QLabel*>("LabelDiffusionCurrentN")->accessibleName(), "拡散電流 " + p + " [A]");
        QCOMPARE(window_->findChild<QLabel*>("LabelDiffusionCurrentP")->accessibleName(), "拡散電流 " + n + " [A]");
        // The copied numbers name the same regions.
        window_->Results().CopyEveryValue();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains("\n拡散電流 " + p + '\t'), qPrintable(copied));
        QVERIFY2(copied.contains("\n拡散電流 " + n + '\t'), qPrintable(copied));
    }

    void badTemperatureShowsTheErrorBoxAndChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("unit typed") << "300 K";
    }
    void badTemperatureShowsTheErrorBoxAndChangesNothing()
    {
        QFETCH(QString, text);
        const QString vbi = Text("LabelDiffusionPotential");
        Choose(Material::Germanium, text);
        const QStringList boxes = AnswerBoxes([this] { PressApply(); });
        QCOMPARE(boxes, QStringList{QStringLiteral("'%1' is not a valid floating point value.").arg(text)});
        QVERIFY(IsDefault(window_->Model().Conditions));
        QCOMPARE(Text("LabelDiffusionPotential"), vbi);
        QCOMPARE(window_->windowTitle(), defaultTitle_);
        QVERIFY(!window_->ConditionsLine().isVisible());
        QCOMPARE(Dialog().TemperatureEdit().text(), text);  // left for the user to correct
    }

    void applyingGermaniumCalculatesAndShowsTheConditions()
    {
        Choose(Material::Germanium, "300");
        PressApply();
        const QString expected = DiffusionPotentialText({Material::Germanium, 300});
        QCOMPARE(Text("LabelDiffusionPotential"), expected);
        QVERIFY(expected != DiffusionPotentialText({}));
        QCOMPARE(window_->windowTitle(), defaultTitle_ + QStringLiteral(" — ゲルマニウム, 300 K"));
        QCOMPARE(Text("Label2"), QStringLiteral("ゲルマニウム半導体"));

        // One line in free space: over no other control of the window.
        QLabel& line = window_->ConditionsLine();
        QVERIFY(line.isVisible());
        QCOMPARE(line.text(), QStringLiteral("ゲルマニウム, 300 K"));
        QVERIFY(line.sizeHint().width() <= line.width());
        for (QWidget* other : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != &line && other->isVisible() && !other->isWindow())
                QVERIFY2(!other->geometry().intersects(line.geometry()), qPrintable(other->objectName()));

        // Saved and copied numbers start with the conditions; CSV headers carry them.
        const std::vector<ShownValue> values = window_->Results().ShownValues();
        QCOMPARE(QString::fromStdString(values.at(0).Key + "=" + values.at(0).Text), QStringLiteral("material=ge"));
        QCOMPARE(QString::fromStdString(values.at(1).Key + "=" + values.at(1).Text), QStringLiteral("temperature=300"));
        QCOMPARE(QString::fromStdString(values.at(2).Key + "=" + values.at(2).Text), QStringLiteral("band_gap=0.66"));
        QCOMPARE(window_->Results().Run().Notes.size(), std::size_t(3));

        // The longest line still fits its place.
        Choose(Material::GalliumArsenide, "350.5");
        PressApply();
        QVERIFY(line.sizeHint().width() <= line.width());
        QVERIFY(line.sizeHint().height() <= line.height());
        Choose(Material::Germanium, "300");
        PressApply();

        // Reset leaves the conditions: they are not inputs of the window.
        window_->ButtonResetClick();
        QCOMPARE(window_->Model().Conditions.Substance, Material::Germanium);
        QVERIFY(line.isVisible());
        window_->ButtonCalcuationIVClick();
        QCOMPARE(Text("LabelDiffusionPotential"), expected);
    }

    void temperatureIsClampedAndWrittenBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("used");
        QTest::newRow("above") << "1000" << "500";
        QTest::newRow("below") << "10" << "77";
        QTest::newRow("negative infinity") << "-1E999" << "77";
        QTest::newRow("fraction") << "350.5" << "350.5";
    }
    void temperatureIsClampedAndWrittenBack()
    {
        QFETCH(QString, typed);
        QFETCH(QString, used);
        Choose(Material::Silicon, typed);
        PressApply();
        QCOMPARE(Dialog().TemperatureEdit().text(), used);
        QCOMPARE(window_->Model().Conditions.Temperature, ParseNumberText(used.toStdString()));
        QCOMPARE(window_->Model().Constants.Temperature, ParseNumberText(used.toStdString()));
    }

    void arrowKeysStepAndApply()
    {
        Choose(Material::Silicon, "300");
        QLineEdit& edit = Dialog().TemperatureEdit();
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.text(), QStringLiteral("301"));
        QCOMPARE(window_->Model().Conditions.Temperature, 301.0);
        QTest::keyClick(&edit, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("310"));
        QTest::keyClick(&edit, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("300"));
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(window_->Model().Conditions.Temperature, 299.0);
        // Silicon at 299 K: Vbi a little above that of 300 K.
        QVERIFY(ParseNumberText(Text("LabelDiffusionPotential").toStdString()) > 0.5915006);
        edit.setText("500");
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.text(), QStringLiteral("500"));
        edit.setText("x");
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.text(), QStringLiteral("x"));
        QCOMPARE(window_->Model().Conditions.Temperature, 500.0);
    }

    void notesWhereThePhysicsStopsHolding_data()
    {
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("donor");
        QTest::addColumn<QString>("acceptor");
        QTest::addColumn<bool>("freezeOut");
        QTest::addColumn<bool>("intrinsic");
        // Silicon's levels lie 45 meV from the bands: 1E15 is three quarters
        // ionised at 77 K, whole at 120 K; 1E18 is a quarter ionised at 150 K.
        QTest::newRow("silicon 1E15 at 77 K") << int(Material::Silicon) << "77" << "1E15" << "1E15" << true << false;
        QTest::newRow("silicon 1E15 at 120 K") << int(Material::Silicon) << "120" << "1E15" << "1E15" << false << false;
        QTest::newRow("silicon 1E18 at 150 K") << int(Material::Silicon) << "150" << "1E18" << "1E18" << true << false;
        // Germanium's levels are shallow (12 and 10 meV).
        QTest::newRow("germanium 1E15 at 77 K") << int(Material::Germanium) << "77" << "1E15" << "1E15" << false
                                                << false;
        // Gallium arsenide's donors of 1E18 have merged with the band.
        QTest::newRow("gallium arsenide donors 1E18 at 77 K")
            << int(Material::GalliumArsenide) << "77" << "1E18" << "1E14" << false << false;
        QTest::newRow("silicon 1E15 at 500 K") << int(Material::Silicon) << "500" << "1E15" << "1E15" << false << true;
        QTest::newRow("silicon defaults") << int(Material::Silicon) << "300" << "1E15" << "1E15" << false << false;
    }
    void notesWhereThePhysicsStopsHolding()
    {
        QFETCH(int, material);
        QFETCH(QString, temperature);
        QFETCH(QString, donor);
        QFETCH(QString, acceptor);
        QFETCH(bool, freezeOut);
        QFETCH(bool, intrinsic);
        window_->findChild<QLineEdit*>("EditDonorDensity")->setText(donor);
        window_->findChild<QLineEdit*>("EditAcceptorDensity")->setText(acceptor);
        Choose(static_cast<Material>(material), temperature);
        PressApply();
        // The dialog redraws for the run once the main window's charts have painted it.
        QTRY_COMPARE(Dialog().Junction().DonorDensity, ParseNumberText(donor.toStdString()) * 1e6);
        QTRY_COMPARE(Dialog().Junction().AcceptorDensity, ParseNumberText(acceptor.toStdString()) * 1e6);
        const QString notes = Dialog().Notes();
        QCOMPARE(notes.contains(QStringLiteral("フリーズアウト")), freezeOut);
        // The freeze-out note names how much of each dopant is ionised.
        QCOMPARE(notes.contains(QStringLiteral("イオン化率: ドナー ")), freezeOut);
        QCOMPARE(notes.contains(QStringLiteral("真性")), intrinsic);
        QCOMPARE(notes.isEmpty(), !freezeOut && !intrinsic);
    }

    void voltageAxesFollowADiffusionPotentialBeyondOneVolt()
    {
        // Gallium arsenide at 77 K, 1E18 on both sides: Vbi ≈ 1.5 V.
        window_->findChild<QLineEdit*>("EditDonorDensity")->setText("1E18");
        window_->findChild<QLineEdit*>("EditAcceptorDensity")->setText("1E18");
        Choose(Material::GalliumArsenide, "77");
        PressApply();
        const double vbi = window_->Model().Parameters.DiffusionPotential;
        QVERIFY(vbi > 1.0);
        for (QCustomPlot* plot : {&window_->ChartPanel(Chart::IV), &window_->ChartPanel(Chart::LnIV)}) {
            QVERIFY(plot->xAxis->range().upper >= vbi);
            QVERIFY(plot->xAxis->range().upper < vbi + 0.1);
        }
        Choose(Material::Silicon, "300");
        PressApply();
        QCOMPARE(window_->ChartPanel(Chart::IV).xAxis->range(), QCPRange(-1, 1));
        QCOMPARE(window_->ChartPanel(Chart::LnIV).xAxis->range(), QCPRange(0, 1));
    }

    void temperatureChartsCoverTheRangeWithTheChosenTemperatureMarked()
    {
        Choose(Material::Silicon, "200");
        PressApply();
        QCustomPlot& current = Dialog().CurrentChart();
        QCOMPARE(current.graph(0)->data()->size(), 424);
        for (const QCPGraphData& point : *current.graph(0)->data()) QVERIFY(point.value > 0);
        QCOMPARE(current.graph(1)->data()->size(), 1);
        QCOMPARE(current.graph(1)->data()->begin()->key, 200.0);
        // Silicon at 77 K, of order 1E-70 A, still lies on the log axis.
        QVERIFY(current.yAxis->range().lower <= current.graph(0)->data()->begin()->value);
        QVERIFY(current.yAxis->range().lower > 0);
        // Some seventy decades, labelled at no more than eight of them.
        current.replot();
        QVERIFY(!current.yAxis->tickVectorLabels().isEmpty());
        QVERIFY(current.yAxis->tickVectorLabels().size() <= 8);
        QCustomPlot& voltage = Dialog().VoltageChart();
        QCOMPARE(voltage.graph(2)->data()->size(), 2);  // Vbi and V at 200 K
        // Vbi falls with T; the forward voltage too.
        for (int g : {0, 1}) {
            const auto data = voltage.graph(g)->data();
            QVERIFY(data->size() > 100);
            QVERIFY((data->end() - 1)->value < data->begin()->value);
        }
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    ConditionsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ConditionsDialogTest.moc"
