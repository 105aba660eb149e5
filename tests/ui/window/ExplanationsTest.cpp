// What the main window explains while it applies: the notes below the
// buttons after a press that stopped at a bad text or brought inputs into
// their ranges, where they stand, and the tooltips of the fields, the
// pictures and the charts' titles. At rest none of it shows.

#include "window/Bandwell.h"
#include "BandwellError.h"
#include "charts/ChartPanels.h"
#include "charts/ChartTitleTip.h"
#include "conditions/ConditionsLink.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "export/ResultsOut.h"
#include "InputRanges.h"
#include "NumberText.h"
#include "scaling/WindowScale.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <qcustomplot.h>

#include <memory>

// QTest carries the rows' values in QVariant, so Material has to be a known metatype before
// addColumn and QFETCH can use it. The macro belongs at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(Material)

namespace {

// The order matters: a position here is the field number used throughout, 0 donors, 1 acceptors, 2
// area, 3 bias. The input lists of the rows and the tests on fields[i] follow the same order, so a
// reordering would have to be made in all of them.
const char* const Edits[] = {"EditDonorDensity", "EditAcceptorDensity", "EditJunctionArea", "EditBias"};

}  // namespace

// QTest runs the private slots as tests, a slot once for each row of its _data twin where it has
// one. The helpers stand in the plain private section so that they are not taken for tests.
class ExplanationsTest : public QObject {
    Q_OBJECT

private:
    // Made in init() and destroyed in cleanup(), so runs, notes and scale do not carry over from
    // one test or row to the next.
    std::unique_ptr<TFormBandwell> window_;

    // Dereferences what findChild gives, so i must lie in 0 to 3 and the field must exist under
    // that object name.
    QLineEdit& Edit(int i) { return *window_->findChild<QLineEdit*>(Edits[i]); }

    // Needs at least four texts. It only fills the fields; nothing is read from them until
    // Press().
    void SetInputs(const QStringList& inputs)
    {
        for (int i = 0; i < 4; ++i) Edit(i).setText(inputs[i]);
    }

    // One press; whether it completed.
    bool Press()
    {
        // Only BandwellError counts as a stopped press. Another exception passes through, so a
        // failure of a different kind is not mistaken for the stop a test expects.
        try {
            window_->ButtonCalcuationIVClick();
            return true;
        } catch (const BandwellError&) {
            return false;
        }
    }

    // Null as long as the notes have not been made, so a test that dereferences it must first have
    // brought the note about.
    QLabel* Note(const char* name) { return window_->findChild<QLabel*>(name); }
    bool Shown(const char* name)
    {
        // A note never made and a note made but hidden both count as not shown. isVisible() also
        // needs the window itself to be visible, which is why init() shows it.
        QLabel* note = Note(name);
        return note && note->isVisible();
    }

private slots:
    void init()
    {
        window_ = std::make_unique<TFormBandwell>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    // Looks for the box itself and not for visible labels, so a box made early and kept hidden
    // fails too. It is checked on a fresh window, after a completed run of the defaults and after
    // Reset.
    void atRestNothingShows()
    {
        // Not even made: the window at rest holds what it always held.
        QVERIFY(!window_->findChild<QWidget*>("RunNotesBox"));
        QVERIFY(Press());
        QVERIFY(!window_->findChild<QWidget*>("RunNotesBox"));
        window_->ButtonResetClick();
        QVERIFY(!window_->findChild<QWidget*>("RunNotesBox"));
    }

    // With a physical model on the densities go up to 1E20 cm^-3, and the
    // tooltip says which range was in force.
    void clampNoteNamesTheModelsRange()
    {
        SetInputs({"1E25", "1E15", "1", "-1"});
        QVERIFY(Press());
        // The press writes the value it used back into the field, so the clamp can be read from
        // the edit itself.
        QCOMPARE(Edit(0).text(), QStringLiteral("1E18"));
        QString tip = Note("LabelClampedInputs")->toolTip();
        QVERIFY2(tip.contains("1E14 cm^-3 〜 1E18 cm^-3") && tip.contains("教科書モデルの範囲です") &&
                     tip.contains("1E20 cm^-3 まで"),
                 qPrintable(tip));

        // The model has to be set before the inputs are pressed, as it decides the range. 5E19
        // lies above the former limit of 1E18 but below 1E20, so now only the donors are clamped.
        window_->SetDeviceModels(PhysicalModels(Material::Silicon));
        SetInputs({"1E25", "5E19", "1", "-1"});
        QVERIFY(Press());
        QCOMPARE(Edit(0).text(), QStringLiteral("1E20"));
        QCOMPARE(Edit(1).text(), QStringLiteral("5E19"));
        // The heading and one line for the donors; a third line would mean that the acceptors were
        // clamped as well.
        QCOMPARE(Note("LabelClampedInputs")->text().split('\n').size(), 2);
        tip = Note("LabelClampedInputs")->toolTip();
        QVERIFY2(tip.contains("1E14 cm^-3 〜 1E20 cm^-3") && tip.contains("物理モデルの範囲です"), qPrintable(tip));
    }

    void clampNoteSaysTypedUsedAndWhy_data()
    {
        QTest::addColumn<Material>("material");
        QTest::addColumn<QStringList>("inputs");
        // The clamped inputs in the order read: symbol, field, why.
        QTest::addColumn<QStringList>("symbols");
        // Field numbers as in Edits, parallel to symbols and why: entry i of the three lists
        // describes the same clamped input.
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QStringList>("why");
        QTest::newRow("bias above its limit")
            << Material::Silicon << QStringList{"1E15", "1E15", "1", "0.6"} << QStringList{"V"} << QList<int>{3}
            << QStringList{"Vbi 未満"};
        QTest::newRow("donors above the range")
            << Material::Silicon << QStringList{"1E25", "1E15", "1", "-1"} << QStringList{"Nd"} << QList<int>{0}
            << QStringList{"上限"};
        // Vbi depends on the material, so a bias limit derived from it does too. This row fails if
        // the limit is not taken from the material set in the conditions.
        QTest::newRow("germanium turns 0.3 V into its limit")
            << Material::Germanium << QStringList{"1E15", "1E15", "1", "0.3"} << QStringList{"V"} << QList<int>{3}
            << QStringList{"Vbi 未満"};
        // Three clamps in one press, with the donors in range: the note must leave the donors out
        // and keep the others in the order read.
        QTest::newRow("acceptors below, area above, bias below")
            << Material::Silicon << QStringList{"1E15", "1E13", "1000", "-5"} << QStringList{"Na", "A", "V"}
            << QList<int>{1, 2, 3} << QStringList{"下限", "上限", "下限"};
    }

    void clampNoteSaysTypedUsedAndWhy()
    {
        QFETCH(Material, material);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, symbols);
        QFETCH(QList<int>, fields);
        QFETCH(QStringList, why);
        // Set before the press, because the limit on the bias follows from the conditions in force
        // when the run starts.
        window_->Conditions().Set({material, 300.0});
        SetInputs(inputs);
        QVERIFY(Press());
        QVERIFY(Shown("LabelClampedInputs"));
        QVERIFY(!Shown("LabelStaleRun"));
        // Each line: the text typed, the value used as its field now shows it, why.
        QStringList expected{"範囲外の入力を直しました:"};
        for (int i = 0; i < fields.size(); ++i) {
            // Read after the press, when the field already holds the value used and no longer the
            // typed text.
            const QString used = Edit(fields[i]).text();
            // Compares numbers, not spellings, so a field that was merely rewritten in another
            // form would not pass for a clamped one.
            QVERIFY(ParseNumberText(used.toStdString()) != ParseNumberText(inputs[fields[i]].toStdString()));
            // For the donors' row this gives "Nd 1E25 → 1E18 (上限)". The four texts go in with a
            // single arg() call, which does not search inserted text for further place markers.
            expected << QStringLiteral("%1 %2 → %3 (%4)").arg(symbols[i], inputs[fields[i]], used, why[i]);
        }
        // Compares the list as a whole, so a missing line, an extra line or a wrong order fails.
        QCOMPARE(Note("LabelClampedInputs")->text().split('\n'), expected);
        // The tooltip in full: the bias limit with the Vbi it lies below, or the range.
        const QString tip = Note("LabelClampedInputs")->toolTip();
        for (int i = 0; i < fields.size(); ++i) {
            if (why[i] == "Vbi 未満") {
                const std::string vbi = window_->findChild<QLabel*>("LabelDiffusionPotential")->text().toStdString();
                QVERIFY2(tip.contains(QString::fromStdString(vbi)), qPrintable(tip));
            } else {
                // The same choice by field number as in Edits: 0 and 1 are densities, 2 the area,
                // 3 the bias.
                const InputRange range = fields[i] < 2 ? inputs::Density : fields[i] == 2 ? inputs::Area : inputs::Bias;
                // Densities are expected in exponent form and the others in plain form; the
                // range's ends must be formatted alike here or the search in the tooltip would
                // miss them.
                const auto text = [&](double v) {
                    return QString::fromStdString(fields[i] < 2 ? FormatNumberTextExponent(v) : FormatNumberText(v));
                };
                QVERIFY2(tip.contains(text(range.Minimum)), qPrintable(tip));
                // For the bias only the lower end is looked for, as its upper limit depends on Vbi
                // and is covered by the branch above.
                if (fields[i] < 3) QVERIFY2(tip.contains(text(range.Maximum)), qPrintable(tip));
            }
        }

        // The values used, pressed again: nothing clamped, gone. Clamped
        // again: back; within range: gone; clamped once more, then Reset: gone.
        QVERIFY(Press());
        QVERIFY(!Shown("LabelClampedInputs"));
        // Has to be typed again, since the earlier press replaced the texts with the values used.
        SetInputs(inputs);
        QVERIFY(Press());
        QVERIFY(Shown("LabelClampedInputs"));
        // The bias of 0.1 V must lie below the limit in each row, the germanium one included, or
        // this press would clamp again.
        SetInputs({"1E15", "1E15", "1", "0.1"});
        QVERIFY(Press());
        QVERIFY(!Shown("LabelClampedInputs"));
        SetInputs(inputs);
        QVERIFY(Press());
        QVERIFY(Shown("LabelClampedInputs"));
        window_->ButtonResetClick();
        QVERIFY(!Shown("LabelClampedInputs"));
    }

    void staleNoteNamesTheRunOfTheCurves_data()
    {
        QTest::addColumn<QStringList>("inputs");  // after a run of the defaults
        QTest::addColumn<QStringList>("named");   // the run's inputs whose echoes differ, by their symbols
        QTest::addColumn<QStringList>("names");   // the same by their names, in the tooltip
        QTest::addColumn<QStringList>("unnamed");
        // The donors were read and echoed as 3E16 before "abc" stopped the press, so they differ
        // from the run's 1E15. The acceptors were not echoed and must not be named. The blank in
        // "Na " ties the search to the symbol followed by its value.
        QTest::newRow("stopped at the acceptors")
            << QStringList{"3E16", "abc", "1", "-1"} << QStringList{"Nd 1E15 cm^-3"}
            << QStringList{"ドナー密度 1E15 cm^-3"} << QStringList{"Na ", "Vbi"};
        QTest::newRow("stopped at the bias")
            << QStringList{"3E16", "2E17", "1", "x"} << QStringList{"Nd 1E15 cm^-3", "Na 1E15 cm^-3"}
            << QStringList{"ドナー密度 1E15 cm^-3", "アクセプタ密度 1E15 cm^-3"} << QStringList{"V ", "Vbi"};
    }

    void staleNoteNamesTheRunOfTheCurves()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, named);
        QFETCH(QStringList, names);
        QFETCH(QStringList, unnamed);
        // Completes a run first, so there are curves for the note to refer to when the next press
        // stops.
        QVERIFY(Press());
        SetInputs(inputs);
        QVERIFY(!Press());
        QVERIFY(Shown("LabelStaleRun"));
        // Keeps only what follows the first colon, so words in the heading can neither meet nor
        // break the checks below. Without a colon the text is empty and the search for the named
        // inputs fails.
        const QString note = Note("LabelStaleRun")->text().section(':', 1);
        for (const QString& text : named) QVERIFY2(note.contains(text), qPrintable(note));
        for (const QString& text : unnamed) QVERIFY2(!note.contains(text), qPrintable(note));
        const QString tip = Note("LabelStaleRun")->toolTip();
        for (const QString& text : names) QVERIFY2(tip.contains(text), qPrintable(tip));

        // Gone at the next completed run; back after another stop; gone at Reset.
        SetInputs({"1E15", "1E15", "1", "-1"});
        QVERIFY(Press());
        QVERIFY(!Shown("LabelStaleRun"));
        SetInputs(inputs);
        QVERIFY(!Press());
        QVERIFY(Shown("LabelStaleRun"));
        window_->ButtonResetClick();
        QVERIFY(!Shown("LabelStaleRun"));
    }

    // A text that stops the run before anything is written leaves the window
    // showing what the curves are: no note.
    void stopBeforeAnyEchoLeavesNoNote()
    {
        QVERIFY(Press());
        // The bad text is in the first field read, so the press stops before 1E16 or 0.3 is looked
        // at.
        SetInputs({"abc", "1E16", "1", "0.3"});
        QVERIFY(!Press());
        QVERIFY(!Shown("LabelStaleRun"));
    }

    void notesKeepClearOfTheirNeighbours_data()
    {
        QTest::addColumn<double>("temperature");  // 300: no conditions line
        QTest::addColumn<double>("scale");
        QTest::addColumn<QStringList>("inputs");  // after a run of the defaults: clamps, then a stop
        // The donors are clamped and echoed, then the acceptors stop the press: one line of clamps
        // and one echo that differs.
        const QStringList one{"1E25", "abc", "1", "-1"};
        // Donors, acceptors and area are each clamped and echoed before the bias stops the press,
        // which makes both notes as long as this test gets them.
        const QStringList three{"1E25", "1E13", "1000", "x"};
        QTest::newRow("conditions line, 100 %") << 77.0 << 1.0 << one;
        QTest::newRow("conditions line, 60 %") << 77.0 << 0.6 << one;
        QTest::newRow("conditions line, 150 %") << 77.0 << 1.5 << one;
        QTest::newRow("no conditions line") << 300.0 << 1.0 << one;
        QTest::newRow("no conditions line, 200 %") << 300.0 << 2.0 << one;
        QTest::newRow("three clamps and three echoes, conditions line") << 77.0 << 1.0 << three;
        QTest::newRow("three clamps and three echoes, 60 %") << 77.0 << 0.6 << three;
        QTest::newRow("three clamps and three echoes, no conditions line") << 300.0 << 1.0 << three;
    }

    void notesKeepClearOfTheirNeighbours()
    {
        QFETCH(double, temperature);
        QFETCH(double, scale);
        QFETCH(QStringList, inputs);
        // Set before any press, so the box is first made with the scale under test already in
        // force.
        WindowScale::Of(*window_)->SetScale(scale);
        window_->Conditions().Set({Material::Silicon, temperature});
        QVERIFY(Press());
        // Both notes: a stop after a clamp.
        SetInputs(inputs);
        QVERIFY(!Press());
        QVERIFY(Shown("LabelStaleRun") && Shown("LabelClampedInputs"));
        // Lets pending layout and resize events run, so the geometry read below is the final one.
        QCoreApplication::processEvents();

        const QWidget& box = *window_->findChild<QWidget*>("RunNotesBox");
        // geometry() is relative to the parent. The comparisons below therefore need the box and
        // its neighbours to be direct children of the window.
        const QRect notes = box.geometry();
        QVERIFY(window_->rect().contains(notes));
        const QLabel& line = *window_->findChild<QLabel*>("LabelConditions");
        QCOMPARE(line.isVisible(), temperature != 300.0);
        if (line.isVisible()) QVERIFY2(!notes.intersects(line.geometry()), qPrintable(line.text()));
        for (const char* neighbour : {"Image3", "Label7", "ButtonCalcuationIV", "ButtonReset", "LabelDiffusionPotential"})
            QVERIFY2(!notes.intersects(window_->findChild<QWidget*>(neighbour)->geometry()), neighbour);
        // Every line of both notes inside the box, at the window's scale.
        for (const char* name : {"LabelStaleRun", "LabelClampedInputs"}) {
            const QLabel& note = *Note(name);
            QVERIFY2(box.rect().contains(note.geometry()), name);
            // The height the text needs when wrapped at the label's width must not exceed the
            // height it has; otherwise its last lines would be cut off.
            QVERIFY2(note.heightForWidth(note.width()) <= note.height(), name);
            // Keeps the notes from being made to fit by a smaller font. The least size is 7 pixels
            // at 60 %, 11 at 100 %, 17 at 150 % and 22 at 200 %. A font set in points reports -1
            // and fails.
            QVERIFY(note.font().pixelSize() >= static_cast<int>(std::lround(11 * scale)));
        }
    }

    void inputTipsGiveUnitRangeAndKeys_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("range");
        // Taken from the limits themselves, so the test follows a change of the range and still
        // requires the tooltip to do so.
        const auto density = QStringList{QString::fromStdString(FormatNumberTextExponent(inputs::Density.Minimum)),
                                         QString::fromStdString(FormatNumberTextExponent(inputs::Density.Maximum))};
        QTest::newRow("donors") << 0 << "cm^-3" << density;
        QTest::newRow("acceptors") << 1 << "cm^-3" << density;
        QTest::newRow("area") << 2 << "mm^2"
                              << QStringList{QString::fromStdString(FormatNumberText(inputs::Area.Minimum)),
                                             QString::fromStdString(FormatNumberText(inputs::Area.Maximum))};
        // Has no fixed upper end to look for; Vbi stands in its place.
        QTest::newRow("bias") << 3 << "[V]"
                              << QStringList{QString::fromStdString(FormatNumberText(inputs::Bias.Minimum)), "Vbi", "0.01 V"};
    }

    void inputTipsGiveUnitRangeAndKeys()
    {
        QFETCH(int, field);
        QFETCH(QString, unit);
        QFETCH(QStringList, range);
        // Read without a press: the tips have to be complete on a fresh window.
        const QString tip = Edit(field).toolTip();
        for (const QString& text : QStringList{unit} + range + QStringList{"↑ / ↓", "Shift + ↑ / ↓", "マウスホイール"})
            QVERIFY2(tip.contains(text), qPrintable(text + " not in " + tip));
    }

    // The pictures of the currents show the last completed run worked out:
    // the two diffusion currents as the window shows them and their sum.
    void pictureTipsShowTheLastCompletedRun()
    {
        // Reads the tooltip anew at each call, which the comparisons before and after a press rely
        // on.
        const auto tip = [this](const char* picture) { return window_->findChild<QLabel*>(picture)->toolTip(); };
        // "= " followed by a number marks a worked result, so before the first run it must be
        // absent.
        QVERIFY(!tip("Image4").contains("= "));
        QVERIFY(Press());
        const QString in = window_->findChild<QLabel*>("LabelDiffusionCurrentN")->text();
        const QString ip = window_->findChild<QLabel*>("LabelDiffusionCurrentP")->text();
        // Stays empty if no value has the key, and the search below then looks for "=  A" with
        // nothing between.
        QString total;
        for (const ShownValue& value : window_->Results().ShownValues())
            if (value.Key == "total_current") total = QString::fromStdString(value.Text);
        // Uses the labels' own texts, so the tip must give the currents with the same digits as
        // the window.
        QVERIFY2(tip("Image4").contains(QStringLiteral("(%1) + (%2)").arg(in, ip)), qPrintable(tip("Image4")));
        QVERIFY2(tip("Image4").contains("= " + total + " A"), qPrintable(tip("Image4")));
        QVERIFY(tip("Image1").contains("= " + in + " A"));
        QVERIFY(tip("Image2").contains("= " + ip + " A"));
        // A press that stops keeps the run the curves belong to.
        const QStringList before{tip("Image1"), tip("Image2"), tip("Image4")};
        // Stops only at the bias, after the other fields were read, so tips rebuilt from the
        // fields would show here.
        SetInputs({"3E16", "1E16", "1", "x"});
        QVERIFY(!Press());
        // The extra parentheses keep the commas of the braced list from being taken as separators
        // of the macro's arguments.
        QCOMPARE((QStringList{tip("Image1"), tip("Image2"), tip("Image4")}), before);
        window_->ButtonResetClick();
        QVERIFY(!tip("Image4").contains("= "));
        // This picture's tip does not depend on a run, so Reset must leave it in place.
        QVERIFY(!tip("Image3").isEmpty());
    }

    // Resting on an axis title shows what the chart's curves assume; on the
    // plot the tooltip is the value readout's.
    void chartTitlesExplainTheirCurves()
    {
        QVERIFY(Press());
        window_->JunctionDetails().Open();
        // The details window must be open and on screen before its charts are asked for and
        // measured below.
        QVERIFY(QTest::qWaitForWindowExposed(window_->JunctionDetails().Window()));
        QList<QCustomPlot*> plots;
        for (Chart chart : AllCharts) plots << &window_->ChartPanel(chart);
        for (int k = 0; k < TFormJunctionDetails::ChartCount; ++k) plots << &window_->JunctionDetails().Window()->ChartPlot(k);
        QStringList texts;
        for (QCustomPlot* plot : plots) {
            // Lays the chart out, so the axis rectangles measured below are up to date.
            plot->replot();
            const QString explained = plot->accessibleDescription();
            QVERIFY2(explained.size() > 40, qPrintable(plot->objectName()));
            for (const QCPAxis* axis : {plot->yAxis, plot->xAxis}) {
                const QRect title = AxisTitleRect(*axis);
                // An empty rectangle intersects nothing and would pass the next check without
                // proving anything, so it is ruled out first.
                QVERIFY(!title.isEmpty() && plot->rect().contains(title));
                QVERIFY(!title.intersects(axis->axisRect()->rect()));
                // Sent straight to the plot in place of resting the mouse, which spares the wait
                // for the tooltip's delay. The event needs the point both in the plot's
                // coordinates and on the screen.
                QHelpEvent onTitle(QEvent::ToolTip, title.center(), plot->mapToGlobal(title.center()));
                QVERIFY(QApplication::sendEvent(plot, &onTitle));
                QTRY_VERIFY(QToolTip::isVisible());
                QCOMPARE(QToolTip::text(), WrappedTip(explained));
                QToolTip::hideText();
                // Hiding may take effect late. Without this wait the tip of one title could still
                // be up and pass for that of the next, as both show the same text.
                QTRY_VERIFY(!QToolTip::isVisible());
            }
            QHelpEvent onPlot(QEvent::ToolTip, plot->axisRect()->rect().center(),
                              plot->mapToGlobal(plot->axisRect()->rect().center()));
            QApplication::sendEvent(plot, &onPlot);
            // Either no tooltip or one with another text will do; only the title's explanation
            // must not appear over the plot.
            QVERIFY(!QToolTip::isVisible() || QToolTip::text() != WrappedTip(explained));
            texts << explained;
        }
        // With duplicates removed the count still has to match the number of charts, so two charts
        // sharing a text fail.
        texts.removeDuplicates();
        QCOMPARE(texts.size(), plots.size());  // each chart says what its own curves assume
        for (Chart chart : AllCharts) QCOMPARE(window_->ChartPanel(chart).accessibleDescription(), ChartAssumptions(chart));
    }
};

// Supplies main() with the QApplication that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ExplanationsTest)
#include "ExplanationsTest.moc"
