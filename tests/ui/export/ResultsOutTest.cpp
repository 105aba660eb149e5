#include "Bandwell.h"
#include "BandwellApplication.h"
#include "ChartContextMenu.h"
#include "ChartNavigator.h"
#include "ChartPanels.h"
#include "NumberText.h"
#include "Printing.h"
#include "ResultsOut.h"
#include "SaveFile.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <qcustomplot.h>

#include <functional>

namespace {

// Answers each modal dialog the action opens with `answer`, until it returns.
void WithDialogs(const std::function<void()>& action, const std::function<void(QWidget*)>& answer)
{
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) answer(modal);
    });
    timer.start();
    action();
    timer.stop();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages of a PDF: its page objects, not the page tree ("/Pages").
int PdfPageCount(const QByteArray& pdf)
{
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

QList<QMenu*> OpenMenus()
{
    QList<QMenu*> menus;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) menus << menu;
    return menus;
}

void CloseMenus()
{
    for (QMenu* menu : OpenMenus()) menu->close();
    QApplication::processEvents();
}

}  // namespace

class ResultsOutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormBandwell> window_;
    QTemporaryDir scratch_;

    void Calculate(const QStringList& inputs = {"1E15", "1E15", "1", "-1"})
    {
        const char* names[] = {"EditDonorDensity", "EditAcceptorDensity", "EditJunctionArea", "EditBias"};
        for (int i = 0; i < 4; ++i) window_->findChild<QLineEdit*>(names[i])->setText(inputs[i]);
        window_->ButtonCalcuationIVClick();
        QApplication::processEvents();
    }
    QCustomPlot& Plot(Chart chart) { return window_->ChartPanel(chart); }

private slots:
    void init()
    {
        window_ = std::make_unique<TFormBandwell>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        Calculate();
    }
    void cleanup()
    {
        CloseMenus();
        window_.reset();
    }

    void pngIsTwiceTheChartAndFollowsItsZoom()
    {
        for (Chart chart : AllCharts) {
            QCustomPlot& plot = Plot(chart);
            const QByteArray home = ChartImageBytes(plot, ImageFormat::Png);
            QImage image;
            QVERIFY(image.loadFromData(home, "PNG"));
            QCOMPARE(image.size(), plot.size() * 2);

            const QCPRange x = plot.xAxis->range();
            plot.xAxis->setRange(x.lower, x.center());
            plot.replot();
            const QByteArray zoomed = ChartImageBytes(plot, ImageFormat::Png);
            QVERIFY(zoomed != home);
            ResetChartZoom(plot);
            plot.replot();
            QCOMPARE(ChartImageBytes(plot, ImageFormat::Png), home);
        }
    }

    void svgAndPdfAreValidVectorPictures()
    {
        for (Chart chart : AllCharts) {
            QCustomPlot& plot = Plot(chart);
            const QByteArray svg = ChartImageBytes(plot, ImageFormat::Svg);
            QSvgRenderer renderer(svg);
            QVERIFY(renderer.isValid());
            QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), plot.size()));
            QVERIFY(svg.contains("<path") || svg.contains("<polyline"));

            const QByteArray pdf = ChartImageBytes(plot, ImageFormat::Pdf);
            QVERIFY(pdf.startsWith("%PDF"));
            QCOMPARE(PdfPageCount(pdf), 1);
            QVERIFY2(pdf.contains("/FontFile2") || pdf.contains("/FontFile3"), "fonts are embedded");
        }
    }

    void saveEverythingWritesChartsAndValues()
    {
        const QString folder = scratch_.filePath("all/inner");
        window_->Results().SaveEverythingInto(folder);
        const QStringList stems = {"current-voltage", "current-voltage-log", "band-diagram", "potential"};
        for (int i = 0; i < 4; ++i) {
            const QByteArray csv = ReadAll(folder + '/' + stems[i] + ".csv");
            QCOMPARE(csv.toStdString(), CsvText(MainChartData(*window_, AllCharts[i]), window_->Results().Run()));
            QImage png;
            QVERIFY(png.load(folder + '/' + stems[i] + ".png"));
            QCOMPARE(png.size(), Plot(AllCharts[i]).size() * 2);
        }
        // The window's numbers, then the junction details' of the same run.
        const std::string values = ReadAll(folder + "/values.txt").toStdString();
        QCOMPARE(values, ValueLines(window_->Results().ShownValues()));
        QVERIFY(values.starts_with(ValueLines(MainWindowValues(*window_))));
        QVERIFY(values.find("\ndepletion_width\t") != std::string::npos);
        // The details' charts as CSV; their pictures only once their window exists.
        for (const char* stem : {"space-charge", "field", "capacitance", "inverse-capacitance-squared"}) {
            QVERIFY(QFile::exists(folder + '/' + stem + ".csv"));
            QVERIFY(!QFile::exists(folder + '/' + stem + ".png"));
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 13);
    }

    // Other features append numbers and charts; they come after the main ones.
    void extendersAppendValuesAndCharts()
    {
        const std::size_t valueCount = window_->Results().ShownValues().size();
        const std::size_t chartCount = window_->Results().ExportCharts().size();
        window_->Results().AddValues([](std::vector<ShownValue>& values) {
            values.push_back({"extra_width", "追加の幅", "1E-6", "m"});
        });
        window_->Results().AddCharts([](std::vector<ExportChart>& charts) {
            charts.front().Data.Curves.push_back({"pinned forward", {{0.1, 1e-9}}});
            charts.push_back({{"extra-chart", "x [um]", "rho [C/m^3]", {}}, nullptr});
        });
        const std::vector<ShownValue> values = window_->Results().ShownValues();
        QCOMPARE(values.size(), valueCount + 1);
        QCOMPARE(values[11].Key, std::string("total_current"));
        QCOMPARE(values.back().Key, std::string("extra_width"));
        const std::vector<ExportChart> charts = window_->Results().ExportCharts();
        QCOMPARE(charts.size(), chartCount + 1);
        QCOMPARE(charts[0].Data.Curves.back().Name, std::string("pinned forward"));

        const QString folder = scratch_.filePath("extended");
        window_->Results().SaveEverythingInto(folder);
        QVERIFY(QFile::exists(folder + "/extra-chart.csv"));
        QVERIFY(ReadAll(folder + "/current-voltage.csv").contains("pinned forward,0.1,1e-09\r\n"));
        QVERIFY(ReadAll(folder + "/values.txt").endsWith("hole_diffusion_coefficient\t15\nextra_width\t1E-6\n"));
    }

    void saveIntoAnImpossibleFolderLeavesNoFile()
    {
        // Tests run as root, whom permissions do not stop: a file standing in
        // the folder's path makes the folder impossible.
        const QString blocker = scratch_.filePath("blocker");
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString folder = blocker + "/charts";
        try {
            window_->Results().SaveEverythingInto(folder);
            QFAIL("no error");
        } catch (const WriteError& error) {
            QCOMPARE(error.Path(), folder);
            QCOMPARE(error.Reason(), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
            QVERIFY(QString::fromStdString(error.Message()).contains(blocker));
        }
        QVERIFY(QFileInfo(blocker).isFile());
        QCOMPARE(QFileInfo(blocker).size(), 0);

        // A file path inside a missing folder: nothing is created.
        const QString missing = scratch_.filePath("missing/deeper/a.csv");
        try {
            SaveBytes(missing, "x");
            QFAIL("no error");
        } catch (const WriteError& error) {
            QCOMPARE(error.Path(), missing);
            QCOMPARE(error.Reason(), QString::fromLocal8Bit(std::strerror(ENOENT)));
        }
        QVERIFY(!QFileInfo::exists(scratch_.filePath("missing")));
    }

    void ctrlSFailureShowsTheErrorBoxAndKeepsTheWindow()
    {
        // The chosen folder exists, but a folder stands where the first file
        // should go: nothing is written and the error box names that path.
        const QString folder = scratch_.filePath("chosen");
        const QString blocked = folder + "/current-voltage.csv";
        QVERIFY(QDir().mkpath(blocked));

        QString shown;
        int boxes = 0;
        WithDialogs([this] { QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier); },
                    [&](QWidget* modal) {
                        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                            dialog->setDirectory(folder);
                            dialog->selectFile(folder);
                            QMetaObject::invokeMethod(dialog, "accept");
                        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                            ++boxes;
                            shown = box->text();
                            box->button(QMessageBox::Ok)->click();
                        }
                    });
        QCOMPARE(boxes, 1);
        QVERIFY2(shown.contains(blocked), qPrintable(shown));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 0);
        // The window keeps its state.
        QCOMPARE(window_->Field(TextId::LabelBias).Text(), std::string("-1"));
        QCOMPARE(window_->Series(Chart::Voltage, 0).Count(), std::size_t(6001));
        QVERIFY(window_->isVisible());
        // The file dialog kept its history nowhere the next start would read.
        QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/QtProject.conf"));
    }

    void failedSaveKeepsTheEarlierFile()
    {
        // A folder standing where the file should go: the write fails as a
        // whole and the folder, like any earlier file, stays as it was.
        const QString path = scratch_.filePath("taken.png");
        QVERIFY(QDir().mkpath(path));
        QVERIFY_THROWS_EXCEPTION(WriteError, SaveChartImage(Plot(Chart::IV), ImageFormat::Png, path));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(scratch_.path()).entryList({"taken.png*"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void printingGivesOnePage()
    {
        const QString chartPdf = scratch_.filePath("chart.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chartPdf);
        PrintChart(Plot(Chart::LnIV), printer);
        const QByteArray chart = ReadAll(chartPdf);
        QVERIFY(chart.startsWith("%PDF"));
        QCOMPARE(PdfPageCount(chart), 1);

        const QString windowPdf = scratch_.filePath("window.pdf");
        QPrinter windowPrinter(QPrinter::HighResolution);
        windowPrinter.setOutputFormat(QPrinter::PdfFormat);
        windowPrinter.setOutputFileName(windowPdf);
        PrintWidget(*window_, windowPrinter);
        const QByteArray whole = ReadAll(windowPdf);
        QVERIFY(whole.startsWith("%PDF"));
        QCOMPARE(PdfPageCount(whole), 1);
    }

    void rightClickOpensTheMenuAndRightDragPans()
    {
        QAction extra(QStringLiteral("接合の詳細"));
        window_->Results().AddChartMenuAction(&extra);
        for (Chart chart : AllCharts) {
            QCustomPlot& plot = Plot(chart);
            const QPoint centre = plot.axisRect()->rect().center();
            const QCPRange home = plot.xAxis->range();

            // A click with a small wobble: a menu, the ranges untouched.
            SendMouse(plot, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
            SendMouse(plot, QEvent::MouseMove, centre + QPoint(2, 1), Qt::NoButton, Qt::RightButton);
            SendMouse(plot, QEvent::MouseButtonRelease, centre + QPoint(2, 1), Qt::RightButton, Qt::NoButton);
            const QList<QMenu*> menus = OpenMenus();
            QCOMPARE(menus.size(), 1);
            QCOMPARE(plot.xAxis->range(), home);
            QStringList names;
            for (QAction* action : menus.front()->actions())
                names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
            QCOMPARE(names, QStringList({"SaveChartImage", "SaveChartCsv", "CopyChartImage", "CopyChartData",
                                         "PrintChart", "ResetChartRange", "|", "ActionJunctionDetails", "ActionPin",
                                         "ActionUnpin", "ActionLanguage", ""}));
            QCOMPARE(menus.front()->actions().back(), &extra);

            // The menu's data and image entries act on this chart.
            menus.front()->findChild<QAction*>("CopyChartData")->trigger();
            QCOMPARE(QApplication::clipboard()->text().toStdString(), TsvText(MainChartData(*window_, chart)));
            menus.front()->findChild<QAction*>("CopyChartImage")->trigger();
            QCOMPARE(QApplication::clipboard()->image().size(), plot.size() * 2);
            CloseMenus();

            // A drag pans and opens nothing; the menu entry brings the range back.
            SendMouse(plot, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
            SendMouse(plot, QEvent::MouseMove, centre + QPoint(30, 0), Qt::NoButton, Qt::RightButton);
            SendMouse(plot, QEvent::MouseButtonRelease, centre + QPoint(30, 0), Qt::RightButton, Qt::NoButton);
            QVERIFY(OpenMenus().isEmpty());
            QVERIFY(plot.xAxis->range().lower < home.lower);
            QMenu* menu = window_->Results().OpenChartMenu(chart, plot.mapToGlobal(centre));
            menu->findChild<QAction*>("ResetChartRange")->trigger();
            QCOMPARE(plot.xAxis->range(), home);
            CloseMenus();
        }
    }

    void menuKeyOpensTheMenuOfTheChartUnderTheMouse_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void menuKeyOpensTheMenuOfTheChartUnderTheMouse()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* edit = window_->findChild<QLineEdit*>("EditBias");
        edit->setFocus();
        QCustomPlot& plot = Plot(Chart::EnergyBand);
        QCursor::setPos(plot.mapToGlobal(plot.rect().center()));
        QCOMPARE(window_->Results().ChartAt(QCursor::pos()), std::optional<Chart>(Chart::EnergyBand));
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(OpenMenus().size(), 1);
        CloseMenus();

        // Away from the charts the key keeps its usual meaning.
        QCursor::setPos(window_->mapToGlobal(QPoint(20, 300)));
        QVERIFY(!window_->Results().ChartAt(QCursor::pos()));
        QTimer::singleShot(50, [] { CloseMenus(); });  // the edit's own menu, if the key opens one
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        for (QMenu* menu : OpenMenus()) QVERIFY(!menu->findChild<QAction*>("SaveChartImage"));
    }

    void numbersCanBeSelectedButTakeNoFocus()
    {
        for (const char* name : {"LabelDonorDensity", "LabelAcceptorDensity", "LabelJunctionArea", "LabelBias",
                                 "LabelDiffusionPotential", "LabelDiffusionCurrentN", "LabelDiffusionCurrentP"}) {
            auto* label = window_->findChild<QLabel*>(name);
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
        auto* label = window_->findChild<QLabel*>("LabelDiffusionPotential");
        label->setSelection(0, 3);
        QCOMPARE(label->selectedText(), QString("0") + QString::fromStdString(DecimalSeparator()) + "5");
    }

    void ctrlShiftCCopiesEveryNumberAndCtrlCStaysWithTheEdit()
    {
        auto* edit = window_->findChild<QLineEdit*>("EditDonorDensity");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text().toStdString(), ValueTable(window_->Results().ShownValues()));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("ドナー密度（入力）\t1E15\tcm^-3\n")));

        edit->setSelection(0, 2);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1E"));
    }
};

int main(int argc, char** argv)
{
    // The user's settings folder, where Qt's file dialog would keep its history.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    BandwellApplication app(argc, argv);
    ResultsOutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ResultsOutTest.moc"
