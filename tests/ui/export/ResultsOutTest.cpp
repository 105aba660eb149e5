/*
 * Saves, copies and prints from the main window, then reads back the files, the clipboard and the
 * PDF pages to compare them with texts worked out from the same run. A new window with a completed
 * default run is made for each test, so the tests need no order among themselves. Modal dialogs
 * block the code that opens them, so a timer answers them from inside their own event loop. The
 * temporary folder is shared by all tests, which keep apart by using different names in it. A
 * second theme is failure: a save that cannot finish must leave earlier files, the window and the
 * folder as they were.
 */
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "export/ChartContextMenu.h"
#include "charts/ChartNavigator.h"
#include "charts/ChartPanels.h"
#include "NumberText.h"
#include "export/Printing.h"
#include "export/SavePath.h"
#include "charts/ChartValueTracer.h"
#include "BandwellError.h"
#include "export/ChartPictures.h"
#include "export/ResultsOut.h"
#include "export/SaveFile.h"
#include "export/SvgText.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <QXmlStreamReader>
#include <QFontInfo>
#include <qcustomplot.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

// Answers each modal dialog the action opens with `answer`, until it returns.
void WithDialogs(const std::function<void()>& action, const std::function<void(QWidget*)>& answer)
{
    // A modal dialog runs its own event loop inside `action`, and this timer goes on firing there.
    // One dialog may be offered to `answer` several times before it closes, so answering twice
    // must do no harm.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) answer(modal);
    });
    timer.start();
    action();
    // Stopped before `answer` goes out of use, so that dialogs opened later are left alone.
    timer.stop();
}

// A file that cannot be opened gives the same empty result as an empty file. Tests therefore
// compare with contents that are not empty.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages of a PDF: its page objects, not the page tree ("/Pages").
int PdfPageCount(const QByteArray& pdf)
{
    // The lookahead refuses a letter after "/Page", so "/Type /Page" counts and "/Type /Pages"
    // does not. Latin-1 maps each byte to one character, so binary parts of the file do no harm.
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

// `button` is the one that caused the event and `buttons` those held after it. A press has the
// right button in both, a move has none and the held one, a release has the button and none held.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Only visible menus count, since a menu that was closed may still exist as a hidden widget.
QList<QMenu*> OpenMenus()
{
    QList<QMenu*> menus;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) menus << menu;
    return menus;
}

// Goes through a list made beforehand, because closing changes which menus are open. The events
// are then processed so that the closing has taken effect on return.
void CloseMenus()
{
    for (QMenu* menu : OpenMenus()) menu->close();
    QApplication::processEvents();
}

// An SVG's <text> elements: their characters and their font-family.
struct SvgText {
    QString Text;
    QString Family;
};
// Empty, with `error` set, when the SVG cannot be read.
QList<SvgText> SvgTexts(const QByteArray& svg, QString& error)
{
    QList<SvgText> texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("text")) continue;
        // The attributes must be read first: readElementText() moves the reader on to the end of
        // the element, and they are gone after that.
        const QString family = reader.attributes().value(QStringLiteral("font-family")).toString();
        // Text in child elements is joined in, so a text divided by inner elements still counts as
        // one.
        texts.push_back({reader.readElementText(QXmlStreamReader::IncludeChildElements), family});
    }
    error = reader.errorString();
    // What was read before an error is thrown away, so a broken SVG cannot pass for one with few
    // texts.
    return reader.hasError() ? QList<SvgText>() : texts;
}

}  // namespace

// Slots whose names end in _data supply the rows for the slot without that ending. init() and
// cleanup() run round each row, not just round each function.
class ResultsOutTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it. Files of earlier tests are still
    // there, so each test needs names of its own.
    QTemporaryDir scratch_;

    // Takes donor, acceptor, area and bias in that order, as texts just as they would be typed.
    // The handler is called directly, so an error in the inputs reaches the test; the events
    // processed after it let pending redraws finish.
    void Calculate(const QStringList& inputs = {"1E15", "1E15", "1", "-1"})
    {
        const char* names[] = {"EditDonorDensity", "EditAcceptorDensity", "EditJunctionArea", "EditBias"};
        // Needs four entries in `inputs`, one for each field name.
        for (int i = 0; i < 4; ++i) window_->findChild<QLineEdit*>(names[i])->setText(inputs[i]);
        window_->ButtonCalcuationIVClick();
        QApplication::processEvents();
    }
    QCustomPlot& Plot(Chart chart) { return window_->ChartPanel(chart); }

private slots:
    void init()
    {
        OpenMainWindow();
        Calculate();
    }
    void cleanup()
    {
        // Menus go first: one left open by a failed test would keep hold of the mouse and be
        // counted by the next.
        CloseMenus();
        CloseMainWindow();
    }

    void pngIsTwiceTheChartAndFollowsItsZoom()
    {
        for (Chart chart : AllCharts) {
            QCustomPlot& plot = Plot(chart);
            // The bytes at the home range, which the picture after the reset must match exactly.
            const QByteArray home = ChartImageBytes(plot, ImageFormat::Png);
            QImage image;
            QVERIFY(image.loadFromData(home, "PNG"));
            // Twice in each direction, which makes four times the pixels.
            QCOMPARE(image.size(), plot.size() * 2);

            const QCPRange x = plot.xAxis->range();
            // Shows only the left half of the x range, so the picture has to follow the zoom and
            // not the full data.
            plot.xAxis->setRange(x.lower, x.center());
            plot.replot();
            const QByteArray zoomed = ChartImageBytes(plot, ImageFormat::Png);
            QVERIFY(zoomed != home);
            ResetChartZoom(plot);
            plot.replot();
            // Equal to the byte, so neither the range nor a part of the drawing may differ after
            // the reset.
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
            // One unit of the SVG is one pixel of the chart, and the origin is its upper left
            // corner.
            QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), plot.size()));
            // Curves must be written as lines. A picture embedded in an SVG would be a valid file
            // too, but no vector drawing.
            QVERIFY(svg.contains("<path") || svg.contains("<polyline"));

            const QByteArray pdf = ChartImageBytes(plot, ImageFormat::Pdf);
            QVERIFY(pdf.startsWith("%PDF"));
            QCOMPARE(PdfPageCount(pdf), 1);
            // FontFile2 holds TrueType and FontFile3 compact outlines; which one is written
            // depends on the font, so either will do.
            QVERIFY2(pdf.contains("/FontFile2") || pdf.contains("/FontFile3"), "fonts are embedded");
        }
    }

    void saveEverythingWritesChartsAndValues()
    {
        // Neither of the two folders exists yet, so the save has to create the whole path.
        const QString folder = scratch_.filePath("all/inner");
        window_->Results().SaveEverythingInto(folder);
        // File names in the order of AllCharts; the loop pairs them by index.
        const QStringList stems = {"current-voltage", "current-voltage-log", "band-diagram", "potential"};
        for (int i = 0; i < 4; ++i) {
            const QByteArray csv = ReadAll(folder + '/' + stems[i] + ".csv");
            // Rebuilt from the window's data together with the record of the run, which is part of
            // the file.
            QCOMPARE(csv.toStdString(), CsvText(MainChartData(*window_, AllCharts[i]), window_->Results().Run()));
            QImage png;
            QVERIFY(png.load(folder + '/' + stems[i] + ".png"));
            QCOMPARE(png.size(), Plot(AllCharts[i]).size() * 2);
        }
        // The window's numbers, then the junction details' of the same run.
        const std::string values = ReadAll(folder + "/values.txt").toStdString();
        QCOMPARE(values, ValueLines(window_->Results().ShownValues()));
        // The first part is the main window's own list. That fixes the order in which the two sets
        // of numbers are joined.
        QVERIFY(values.starts_with(ValueLines(MainWindowValues(*window_, Material::Silicon))));
        // The newline before and the tab after allow only the whole key: "depletion_width_n" would
        // not match.
        QVERIFY(values.find("\ndepletion_width\t") != std::string::npos);
        // The details' charts as CSV; their pictures only once their window exists.
        for (const char* stem : {"space-charge", "field", "capacitance", "inverse-capacitance-squared"}) {
            QVERIFY(QFile::exists(folder + '/' + stem + ".csv"));
            QVERIFY(!QFile::exists(folder + '/' + stem + ".png"));
        }
        // Four main charts as CSV and PNG make 8, the four details charts as CSV make 12, and
        // values.txt makes 13.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 13);
    }

    // Other features append numbers and charts; they come after the main ones.
    void extendersAppendValuesAndCharts()
    {
        // Counted before the additions, so the test holds however many numbers and charts there
        // are to begin with.
        const std::size_t valueCount = window_->Results().ShownValues().size();
        const std::size_t chartCount = window_->Results().ExportCharts().size();
        // The callback is handed the list collected so far and may add to it. It is kept and
        // applied again at each later request, which the saved files below rely on.
        window_->Results().AddValues([](std::vector<ShownValue>& values) {
            values.push_back({"extra_width", "追加の幅", "1E-6", "m"});
        });
        window_->Results().AddCharts([](std::vector<ExportChart>& charts) {
            // Extending a chart that is already in the list must work too, not only adding a new
            // one.
            charts.front().Data.Curves.push_back({"pinned forward", {{0.1, 1e-9}}});
            // A chart with no curves and a null second member, which still has to give a CSV file.
            charts.push_back({{"extra-chart", "x [um]", "rho [C/m^3]", {}}, nullptr, {}});
        });
        const std::vector<ShownValue> values = window_->Results().ShownValues();
        QCOMPARE(values.size(), valueCount + 1);
        // A place in the existing part of the list, counted from 0, which must not move when
        // something is appended.
        QCOMPARE(values[11].Key, std::string("total_current"));
        QCOMPARE(values.back().Key, std::string("extra_width"));
        const std::vector<ExportChart> charts = window_->Results().ExportCharts();
        QCOMPARE(charts.size(), chartCount + 1);
        QCOMPARE(charts[0].Data.Curves.back().Name, std::string("pinned forward"));

        const QString folder = scratch_.filePath("extended");
        window_->Results().SaveEverythingInto(folder);
        QVERIFY(QFile::exists(folder + "/extra-chart.csv"));
        // 1e-9 is written as 1e-09, and CSV lines end in CR LF whatever the platform.
        QVERIFY(ReadAll(folder + "/current-voltage.csv").contains("pinned forward,0.1,1e-09\r\n"));
        // values.txt ends with the added number, directly after the last one of the junction
        // details.
        QVERIFY(ReadAll(folder + "/values.txt").endsWith("hole_diffusion_coefficient\t15\tcm^2/s\nextra_width\t1E-6\tm\n"));
    }

    // The line after a save names as many files as the folder then holds,
    // those that features write of their own (as the real junction its
    // numerical-values.txt) and the details' pictures included; it covers
    // none of the diffusion currents' formulas and numbers.
    void saveReportCountsEveryFileWritten_data()
    {
        // Two independent switches, tried in all four combinations. With the 13 files of a plain
        // save, one file added by a feature and four pictures of the details, the rows stand for
        // 13, 14, 17 and 18 files.
        QTest::addColumn<bool>("ownFile");
        QTest::addColumn<bool>("detailsOpen");
        QTest::newRow("charts and values") << false << false;
        QTest::newRow("a feature's own file") << true << false;
        QTest::newRow("details' pictures") << false << true;
        QTest::newRow("both") << true << true;
    }

    void saveReportCountsEveryFileWritten()
    {
        QFETCH(bool, ownFile);
        QFETCH(bool, detailsOpen);
        if (ownFile)
            window_->Results().AddFiles([](const QString& folder) {
                // Written into the folder passed to the callback, so the extra file goes wherever
                // the save puts its own.
                SaveBytes(QDir(folder).filePath("numerical-values.txt"), "numerical_current\t1\tA\n");
            });
        if (detailsOpen) window_->JunctionDetails().Open();
        // Each row has its own folder, named after the row. Files of an earlier row would
        // otherwise be counted along.
        const QString folder = scratch_.filePath(QStringLiteral("counted/%1").arg(QTest::currentDataTag()));
        window_->Results().SaveEverythingInto(folder);
        auto* feedback = window_->findChild<QLabel*>("SaveFeedback");
        QVERIFY(feedback);
        // The count is the number at the start of the line, followed by a space; the rest of the
        // wording is left open.
        const QRegularExpressionMatch count = QRegularExpression("^(\\d+) ").match(feedback->text());
        QVERIFY2(count.hasMatch(), qPrintable(feedback->text()));
        // Compared with what the folder really holds and not with a fixed number, so the report
        // cannot drift away from the files.
        QCOMPARE(count.captured(1).toInt(), QDir(folder).entryList(QDir::Files).size());
        for (const char* formula : {"Image1", "Image2", "Image4", "LabelDiffusionCurrentN", "LabelDiffusionCurrentP",
                                    "Label27", "Label28"})
            QVERIFY2(!feedback->geometry().intersects(window_->findChild<QWidget*>(formula)->geometry()), formula);
    }

    void saveIntoAnImpossibleFolderLeavesNoFile()
    {
        // Tests run as root, whom permissions do not stop: a file standing in
        // the folder's path makes the folder impossible.
        const QString blocker = scratch_.filePath("blocker");
        {
            // Creates an empty file. The block closes it before the path is used.
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString folder = blocker + "/charts";
        try {
            window_->Results().SaveEverythingInto(folder);
            // QFAIL leaves the test, so a save that reports success does not get as far as the
            // checks after the catch.
            QFAIL("no error");
        } catch (const WriteError& error) {
            QCOMPARE(error.Path(), folder);
            // ENOTDIR: part of the path exists but is not a folder. The expected reason is the
            // system's own text for that code, whatever language it is in.
            QCOMPARE(error.Reason(), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
            // The path of the error is the folder that was asked for, while the message also names
            // the file that stands in the way.
            QVERIFY(QString::fromStdString(error.Message()).contains(blocker));
        }
        QVERIFY(QFileInfo(blocker).isFile());
        // Still empty, so nothing was written into the file in the way either.
        QCOMPARE(QFileInfo(blocker).size(), 0);

        // A file path inside a missing folder: nothing is created.
        const QString missing = scratch_.filePath("missing/deeper/a.csv");
        try {
            // Unlike SaveEverythingInto(), SaveBytes() does not create missing folders and reports
            // ENOENT.
            SaveBytes(missing, "x");
            QFAIL("no error");
        } catch (const WriteError& error) {
            QCOMPARE(error.Path(), missing);
            QCOMPARE(error.Reason(), QString::fromLocal8Bit(std::strerror(ENOENT)));
        }
        // Looks at the topmost missing folder, so even a partly created path would show.
        QVERIFY(!QFileInfo::exists(scratch_.filePath("missing")));
    }

    void ctrlSFailureShowsTheErrorBoxAndKeepsTheWindow()
    {
        // The chosen folder exists, but a folder stands where the first file
        // should go: nothing is written and the error box names that path.
        const QString folder = scratch_.filePath("chosen");
        const QString blocked = folder + "/current-voltage.csv";
        // Makes a folder with the name of the first CSV file, which then cannot be written as a
        // file.
        QVERIFY(QDir().mkpath(blocked));

        QString shown;
        int boxes = 0;
        // The key press returns only after the dialogs it opens have been closed, hence the
        // helper.
        WithDialogs([this] { QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier); },
                    [&](QWidget* modal) {
                        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                            // Typed into the name field: selectFile() takes
                            // only once the dialog has listed the folder.
                            dialog->setDirectory(folder);
                            // "fileNameEdit" is the object name inside Qt's own file dialog. A
                            // dialog of the platform would have no such child.
                            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder);
                            // accept() is protected in QFileDialog, so it is called by name
                            // through the meta-object system.
                            QMetaObject::invokeMethod(dialog, "accept");
                        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                            // Counted, because the text alone would not show whether several boxes
                            // came up.
                            ++boxes;
                            shown = box->text();
                            box->button(QMessageBox::Ok)->click();
                        }
                    });
        // Exactly one: the failure is reported once and not for each file that could not be
        // written.
        QCOMPARE(boxes, 1);
        QVERIFY2(shown.contains(blocked), qPrintable(shown));
        // Hidden files are listed too, so a temporary file left behind would also be found.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 0);
        // The window keeps its state.
        QCOMPARE(window_->Field(TextId::LabelBias).Text(), std::string("-1"));
        // The potential curve still has its 6001 points, so the failed save did not disturb the
        // run.
        QCOMPARE(window_->Series(Chart::Voltage, 0).Count(), std::size_t(6001));
        QVERIFY(window_->isVisible());
        // The file dialog kept its history nowhere the next start would read.
        QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/QtProject.conf"));
    }

    // Ctrl+S over an earlier save whose last file cannot be replaced (a
    // folder stands in its place): none of the earlier files is replaced.
    void saveEverythingReplacesAllOrNothing()
    {
        const QString folder = scratch_.filePath("earlier-save");
        window_->Results().SaveEverythingInto(folder);
        // Replaces the last file by a folder of the same name. The files before it can be written,
        // and the failure comes only at the end.
        QVERIFY(QFile::remove(folder + "/values.txt"));
        QVERIFY(QDir().mkpath(folder + "/values.txt"));
        QMap<QString, QByteArray> earlier;
        // Contents are kept by name, hidden files included, so that changed, added and missing
        // files all show in one comparison.
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) earlier[name] = ReadAll(folder + '/' + name);
        // 13 files of a full save less values.txt.
        QCOMPARE(earlier.size(), 12);

        // Another bias gives other contents. With the same run, replaced files could not be told
        // from kept ones.
        window_->findChild<QLineEdit*>("EditBias")->setText("0.2");
        window_->ButtonCalcuationIVClick();
        try {
            window_->Results().SaveEverythingInto(folder);
            QFAIL("saved");
        } catch (const WriteError& error) {
            QCOMPARE(error.Path(), folder + "/values.txt");
            // EISDIR: the target exists and is a folder.
            QCOMPARE(error.Reason(), QString::fromLocal8Bit(std::strerror(EISDIR)));
        }
        QMap<QString, QByteArray> after;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) after[name] = ReadAll(folder + '/' + name);
        // Compares names and bytes. A save that replaced the files one after another would have
        // changed the first twelve by now.
        QVERIFY(after == earlier);
        // The blocking folder is the only one left, so a folder used in passing would show here.
        QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"values.txt"});
    }

    void failedSaveKeepsTheEarlierFile()
    {
        // A folder standing where the file should go: the write fails as a
        // whole and the folder, like any earlier file, stays as it was.
        const QString path = scratch_.filePath("taken.png");
        // The folder is empty, so only its being a folder stands in the way of the file.
        QVERIFY(QDir().mkpath(path));
        QVERIFY_THROWS_EXCEPTION(WriteError, SaveChartImage(Plot(Chart::IV), ImageFormat::Png, path));
        QVERIFY(QFileInfo(path).isDir());
        // The trailing * also finds names made by adding something to the target's name, as
        // temporary files often are.
        QVERIFY(QDir(scratch_.path()).entryList({"taken.png*"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void printingGivesOnePage()
    {
        const QString chartPdf = scratch_.filePath("chart.pdf");
        QPrinter printer(QPrinter::HighResolution);
        // With PDF output the printer object writes a file, and no real printer is needed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chartPdf);
        PrintChart(Plot(Chart::LnIV), printer);
        // Read while `printer` still exists, so PrintChart() has to have finished the document
        // before it returns.
        const QByteArray chart = ReadAll(chartPdf);
        QVERIFY(chart.startsWith("%PDF"));
        QCOMPARE(PdfPageCount(chart), 1);

        const QString windowPdf = scratch_.filePath("window.pdf");
        QPrinter windowPrinter(QPrinter::HighResolution);
        windowPrinter.setOutputFormat(QPrinter::PdfFormat);
        windowPrinter.setOutputFileName(windowPdf);
        // The same for a whole widget, which has to be scaled onto one page and not spread over
        // several.
        PrintWidget(*window_, windowPrinter);
        const QByteArray whole = ReadAll(windowPdf);
        QVERIFY(whole.startsWith("%PDF"));
        QCOMPARE(PdfPageCount(whole), 1);
    }

    void rightClickOpensTheMenuAndRightDragPans()
    {
        // Has no object name, so it appears as the empty text at the end of the expected list.
        QAction extra(QStringLiteral("接合の詳細"));
        window_->Results().AddChartMenuAction(&extra);
        for (Chart chart : AllCharts) {
            QCustomPlot& plot = Plot(chart);
            const QPoint centre = plot.axisRect()->rect().center();
            const QCPRange home = plot.xAxis->range();

            // A click with a small wobble: a menu, the ranges untouched.
            SendMouse(plot, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
            // Only 2 and 1 pixels away from the press, short enough to count as a click and not as
            // a drag.
            SendMouse(plot, QEvent::MouseMove, centre + QPoint(2, 1), Qt::NoButton, Qt::RightButton);
            SendMouse(plot, QEvent::MouseButtonRelease, centre + QPoint(2, 1), Qt::RightButton, Qt::NoButton);
            const QList<QMenu*> menus = OpenMenus();
            // One menu and not two: press, move and release must open it only once between them.
            QCOMPARE(menus.size(), 1);
            QCOMPARE(plot.xAxis->range(), home);
            QStringList names;
            // Separators are written as "|", so the grouping is checked together with the order.
            for (QAction* action : menus.front()->actions())
                names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
            QCOMPARE(names, QStringList({"SaveChartImage", "SaveChartCsv", "CopyChartImage", "CopyChartData",
                                         "PrintChart", "ResetChartRange", "|", "SaveEverything", "PrintWindow",
                                         "CopyEveryValue", "ActionJunctionDetails", "ActionRealDiode", "ActionConditions", "ActionPin",
                                         "ActionUnpin", "ActionLanguage", "ActionHighContrast", ""}));
            // Compared by address, so the entry is the very action that was added and not a copy
            // of it.
            QCOMPARE(menus.front()->actions().back(), &extra);
            // The window-wide entries show their keys.
            const std::pair<const char*, QKeySequence> keyed[] = {
                {"SaveEverything", QKeySequence(Qt::CTRL | Qt::Key_S)},
                {"PrintWindow", QKeySequence(Qt::CTRL | Qt::Key_P)},
                {"CopyEveryValue", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                {"ActionJunctionDetails", QKeySequence(Qt::CTRL | Qt::Key_D)},
                {"ActionPin", QKeySequence(Qt::CTRL | Qt::Key_K)}};
            for (const auto& [name, keys] : keyed) {
                QAction* action = nullptr;
                for (QAction* candidate : menus.front()->actions())
                    if (candidate->objectName() == name) action = candidate;
                // A style may hide shortcuts in context menus, so an action has to ask for them to
                // be shown; having a shortcut is not enough.
                QVERIFY2(action && action->shortcut() == keys && action->isShortcutVisibleInContextMenu(), name);
                QVERIFY2(!action->text().isEmpty(), name);
            }

            // The menu's data and image entries act on this chart.
            menus.front()->findChild<QAction*>("CopyChartData")->trigger();
            // The clipboard has the chart's data as tab-separated text, ready for a spreadsheet,
            // with the same data as in the CSV file.
            QCOMPARE(QApplication::clipboard()->text().toStdString(), TsvText(MainChartData(*window_, chart)));
            menus.front()->findChild<QAction*>("CopyChartImage")->trigger();
            // The copied picture has the same doubled size as the saved PNG.
            QCOMPARE(QApplication::clipboard()->image().size(), plot.size() * 2);
            CloseMenus();

            // A drag pans and opens nothing; the menu entry brings the range back.
            SendMouse(plot, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
            // 30 pixels to the right, well beyond the wobble above, so this counts as a drag.
            SendMouse(plot, QEvent::MouseMove, centre + QPoint(30, 0), Qt::NoButton, Qt::RightButton);
            SendMouse(plot, QEvent::MouseButtonRelease, centre + QPoint(30, 0), Qt::RightButton, Qt::NoButton);
            QVERIFY(OpenMenus().isEmpty());
            // Dragging to the right brings smaller x values into view, so the lower end falls.
            QVERIFY(plot.xAxis->range().lower < home.lower);
            // Opened by a call instead of a click, as the right button has just been used for
            // panning.
            QMenu* menu = window_->Results().OpenChartMenu(chart, plot.mapToGlobal(centre));
            menu->findChild<QAction*>("ResetChartRange")->trigger();
            QCOMPARE(plot.xAxis->range(), home);
            CloseMenus();
        }
    }

    void menuKeyOpensTheMenuOfTheChartUnderTheMouse_data()
    {
        // Key and modifiers travel as plain integers and are cast back when the key is sent.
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
        // The focus stays in an input field: the chart is chosen by the mouse position and not by
        // the focus.
        edit->setFocus();
        QCustomPlot& plot = Plot(Chart::EnergyBand);
        QCursor::setPos(plot.mapToGlobal(plot.rect().center()));
        // Confirms that the mouse really is over the band diagram, so a missing menu cannot be
        // blamed on the position.
        QCOMPARE(window_->Results().ChartAt(QCursor::pos()), std::optional<Chart>(Chart::EnergyBand));
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(OpenMenus().size(), 1);
        CloseMenus();

        // Away from the charts the key keeps its usual meaning.
        QCursor::setPos(window_->mapToGlobal(QPoint(20, 300)));
        // Checks that no chart lies at this spot; otherwise the rest of the test would prove
        // nothing.
        QVERIFY(!window_->Results().ChartAt(QCursor::pos()));
        QTimer::singleShot(50, [] { CloseMenus(); });  // the edit's own menu, if the key opens one
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A menu may be open here, but it must not be a chart's.
        for (QMenu* menu : OpenMenus()) QVERIFY(!menu->findChild<QAction*>("SaveChartImage"));
    }

    // A press that stops at a bad text leaves new echoes beside the curves of
    // the run before; what is saved and copied is that run, and says so.
    void savedFilesDescribeTheLastCompletedRun_data()
    {
        QTest::addColumn<int>("bad");              // the input that is not a number
        QTest::addColumn<QStringList>("differing");  // echoes the window then shows anew
        // The inputs are read as donor, acceptor, area, bias, and reading stops at the bad one.
        // Each echo before it is already new, so a bad donor changes none and a bad area changes
        // two. The bias row adds the diffusion potential, which is worked out before the bias is
        // read.
        QTest::newRow("donor") << 0 << QStringList{};
        QTest::newRow("acceptor") << 1 << QStringList{"donor_density"};
        QTest::newRow("area") << 2 << QStringList{"donor_density", "acceptor_density"};
        QTest::newRow("bias") << 3
                              << QStringList{"donor_density", "acceptor_density", "junction_area",
                                             "diffusion_potential"};
    }
    void savedFilesDescribeTheLastCompletedRun()
    {
        QFETCH(int, bad);
        QFETCH(QStringList, differing);
        // The same completed run in a window that never saw the bad press.
        TFormBandwell reference;
        // Calculates with the inputs a new window starts with, which must be the ones init() used
        // for `window_`.
        reference.ButtonCalcuationIVClick();

        // All four differ from the defaults, so an echo that was rewritten always shows another
        // text.
        QStringList inputs = {"3E16", "3E16", "2", "0.3"};
        inputs[bad] = "abc";
        const char* names[] = {"EditDonorDensity", "EditAcceptorDensity", "EditJunctionArea", "EditBias"};
        for (int i = 0; i < 4; ++i) window_->findChild<QLineEdit*>(names[i])->setText(inputs[i]);
        // The press must stop, leaving the curves of the first run beside the new echoes.
        QVERIFY_THROWS_EXCEPTION(BandwellError, window_->ButtonCalcuationIVClick());

        const QString folder = scratch_.filePath(QStringLiteral("after-bad-%1").arg(bad));
        window_->Results().SaveEverythingInto(folder);
        // The record is made from the reference window's parameters, since those of `window_` are
        // partly rewritten.
        const RunRecord run = RunRecordOf(reference.Model().Parameters, ProgramVersion());
        // Each note gives the text the window shows now and the one of the
        // saved run, as the two windows' labels show them.
        const std::map<QString, const char*> labels = {{"donor_density", "LabelDonorDensity"},
                                                       {"acceptor_density", "LabelAcceptorDensity"},
                                                       {"junction_area", "LabelJunctionArea"},
                                                       {"diffusion_potential", "LabelDiffusionPotential"}};
        QStringList expectedNotes;
        QStringList copiedNotes;
        for (const QString& key : differing) {
            const QString shown = window_->findChild<QLabel*>(labels.at(key))->text();
            const QString ran = reference.findChild<QLabel*>(labels.at(key))->text();
            // If both windows showed the same text, a note about a difference would make no sense,
            // and the test would expect the wrong thing.
            QVERIFY2(shown != ran, qPrintable(key));
            // The English form is the one for the files, where it is a comment line starting with
            // "#". The Japanese one below is for the clipboard.
            expectedNotes << QStringLiteral("# the window shows %1 %2, this run %3").arg(key, shown, ran);
            copiedNotes << QStringLiteral(" は %1 ですが、この計算では %2 です").arg(shown, ran);
        }
        for (const ExportChart& chart : reference.Results().ExportCharts()) {
            // The list of charts comes from the reference window, the files from the window under
            // test.
            const QString path = folder + '/' + QString::fromStdString(chart.Data.FileStem) + ".csv";
            QStringList notes;
            QByteArray withoutNotes;
            for (const QByteArray& line : ReadAll(path).split('\n')) {
                // Splitting at the newline leaves the CR of a CSV line in place, so it is cut off
                // before the notes are compared.
                if (line.startsWith("# the window shows "))
                    notes << QString::fromUtf8(line).chopped(line.endsWith('\r') ? 1 : 0);
                else
                    withoutNotes += line + '\n';
            }
            // Each piece got a newline back, including the empty one after the last line. "a\nb\n"
            // becomes "a\nb\n\n", and dropping one character restores it.
            withoutNotes.chop(1);
            // Apart from the notes, the file must be the one a window without the bad press would
            // write.
            QCOMPARE(withoutNotes.toStdString(), CsvText(chart.Data, run));
            QCOMPARE(notes, expectedNotes);
        }
        std::string expectedValues = ValueLines(reference.Results().ShownValues());
        const std::string values = ReadAll(folder + "/values.txt").toStdString();
        // Has to hold before the next line: if the file were shorter than the expected part, the
        // subtraction there would wrap round.
        QVERIFY2(values.ends_with(expectedValues), values.c_str());
        // What is left in front of the values, which must be the notes and nothing else.
        const QString valueNotes = QString::fromStdString(values.substr(0, values.size() - expectedValues.size()));
        QCOMPARE(valueNotes, expectedNotes.isEmpty() ? QString() : expectedNotes.join('\n') + '\n');

        window_->Results().CopyEveryValue();
        const QString copied = QApplication::clipboard()->text();
        // On the clipboard too the notes stand before the table, so the end has to match in full.
        QVERIFY(copied.endsWith(QString::fromStdString(ValueTable(reference.Results().ShownValues()))));
        const QStringList copiedLines = copied.split('\n').filter(QStringLiteral("この計算では"));
        // Checked before the loop, whose index is also used for `copiedNotes`.
        QCOMPARE(copiedLines.size(), differing.size());
        for (qsizetype i = 0; i < copiedLines.size(); ++i)
            QVERIFY2(copiedLines[i].endsWith(copiedNotes[i]), qPrintable(copiedLines[i] + " against " + copiedNotes[i]));
    }

    void typedSuffixDecidesTheFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");
        // The formats go through the table as integers, like the keys above.
        const int png = int(SaveFormat::Png), svg = int(SaveFormat::Svg), pdf = int(SaveFormat::Pdf),
                  csv = int(SaveFormat::Csv);
        // A known suffix wins over the chosen file type, and the path stays as typed.
        QTest::newRow("svg under PNG") << "a.svg" << png << "a.svg" << svg;
        QTest::newRow("bare under SVG") << "a" << svg << "a.svg" << svg;
        // The suffix is recognised in capitals as well, but the name keeps its spelling.
        QTest::newRow("upper-case PDF") << "a.PDF" << png << "a.PDF" << pdf;
        QTest::newRow("csv under PNG") << "a.csv" << png << "a.csv" << csv;
        QTest::newRow("png under CSV") << "a.png" << csv << "a.png" << png;
        QTest::newRow("bare under CSV") << "/tmp/a" << csv << "/tmp/a.csv" << csv;
        // An unknown suffix is taken as part of the name, so the suffix of the chosen type is
        // added: "a.txt" becomes "a.txt.pdf" and nothing typed is lost.
        QTest::newRow("unknown suffix") << "a.txt" << pdf << "a.txt.pdf" << pdf;
        // Only the last part of the path counts. The ".svg" of the folder does not decide the
        // format.
        QTest::newRow("suffix of a folder") << "x.svg/a" << png << "x.svg/a.png" << png;
        // An empty suffix is unknown too, so the typed full stop stays and ".svg" follows it,
        // which gives two.
        QTest::newRow("a full stop only") << "a." << svg << "a..svg" << svg;
    }
    void typedSuffixDecidesTheFormat()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, path);
        QFETCH(int, format);
        const SaveTarget target = ResolveSavePath(typed, SaveFormat(filter));
        QCOMPARE(target.Path, path);
        QCOMPARE(int(target.Format), format);
    }

    // Through the menu and its dialog: an SVG under the PNG file type.
    void svgTypedUnderThePngFilterIsWrittenAsSvg()
    {
        // The name is typed with its suffix, so the dialog's file type and the name disagree.
        const QString path = scratch_.filePath("typed.svg");
        QCustomPlot& plot = Plot(Chart::EnergyBand);
        QMenu* menu = window_->Results().OpenChartMenu(Chart::EnergyBand, plot.mapToGlobal(plot.rect().center()));
        QAction* save = menu->findChild<QAction*>("SaveChartImage");
        WithDialogs([save] { save->trigger(); },
                    [&](QWidget* modal) {
                        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                            // Selects PNG explicitly, so the test does not depend on which type
                            // the dialog starts with.
                            dialog->selectNameFilter(QStringLiteral("PNG 画像 (*.png)"));
                            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                            QMetaObject::invokeMethod(dialog, "accept");
                        }
                    });
        CloseMenus();
        // The suffix of the selected type must not have been added after ".svg".
        QVERIFY(!QFile::exists(path + ".png"));
        // Also proves that the contents follow the suffix: PNG bytes under this name would not
        // load as SVG.
        QVERIFY(QSvgRenderer(ReadAll(path)).isValid());
    }

    void svgNamesTheDrawnFaceAndTheCaption()
    {
        QCustomPlot& plot = Plot(Chart::EnergyBand);
        const QString svg = QString::fromUtf8(ChartImageBytes(plot, ImageFormat::Svg));
        QVERIFY(svg.contains(QStringLiteral("<title>エネルギーバンド図</title>")));
        // The font a label asks for may not be installed. QFontInfo gives the face that is really
        // used, and the file has to name that one.
        const QString drawn = QFontInfo(plot.xAxis->labelFont()).family();
        QVERIFY2(svg.contains(QStringLiteral("font-family=\"'%1', sans-serif\"").arg(drawn)), qPrintable(drawn));
        // The requested family must not stand alone in the attribute, without the generic one
        // after it.
        QVERIFY(!svg.contains(QStringLiteral("font-family=\"%1\"").arg(plot.xAxis->labelFont().family())));
    }

    // Every text a chart draws in one piece is one <text> of its SVG, in the
    // face it was drawn with, then a generic one: a renderer with other
    // fonts cannot overlap its pieces.
    void svgWritesEachTitleAsOneText_data()
    {
        QTest::addColumn<int>("chart");  // 0–3 the main window's, 4–7 the details'
        QTest::addColumn<QString>("acceptor");
        QTest::addColumn<int>("wholeTexts");  // titles, notes and marks drawn on it
        const char* names[] = {"current-voltage", "current-voltage log", "band diagram", "potential",
                               "space charge", "field", "capacitance"};
        // Two texts on each: the titles of the x and y axes.
        for (int k = 0; k < 7; ++k) QTest::newRow(names[k]) << k << "1E15" << 2;
        // One more than the others, for the mark at the intercept.
        QTest::newRow("inverse capacitance squared and its intercept") << 7 << "1E15" << 3;
        // With acceptor 1E14 a depletion edge lies outside the range, and the chart draws its note
        // as a third text.
        QTest::newRow("band diagram and its edge note") << 2 << "1E14" << 3;
        QTest::newRow("potential and its edge note") << 3 << "1E14" << 3;
    }
    void svgWritesEachTitleAsOneText()
    {
        QFETCH(int, chart);
        QFETCH(QString, acceptor);
        QFETCH(int, wholeTexts);
        Calculate({"1E15", acceptor, "1", "-1"});
        // Needed by rows 4 to 7, whose charts exist only in the details window; harmless for the
        // others.
        window_->JunctionDetails().Open();
        // Rows 4 to 7 map to the details' charts 0 to 3.
        QCustomPlot& plot =
            chart < 4 ? Plot(AllCharts[chart]) : window_->JunctionDetails().Window()->ChartPlot(chart - 4);
        plot.replot();
        QList<std::pair<QString, QFont>> whole;
        // Hidden axes and empty labels draw nothing and so cannot be expected in the file.
        for (QCPAxis* axis : plot.axisRect()->axes())
            if (axis->visible() && !axis->label().isEmpty()) whole.push_back({axis->label(), axis->labelFont()});
        // Notes and marks are text items of the plot. Hidden ones are left out as well.
        for (int i = 0; i < plot.itemCount(); ++i)
            if (auto* item = qobject_cast<QCPItemText*>(plot.item(i)); item && item->visible() && !item->text().isEmpty())
                whole.push_back({item->text(), item->font()});
        // Checked against the row, as the loop below would pass without a single check on an empty
        // list.
        QCOMPARE(whole.size(), wholeTexts);

        QString error;
        const QList<SvgText> texts = SvgTexts(ChartImageBytes(plot, ImageFormat::Svg), error);
        // Comes before the search: after a reading error the list is empty, and the cause would be
        // hidden behind a missing text.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const auto& [text, font] : whole) {
            QList<SvgText> found;
            // Looks for elements that contain the text and not only for equal ones. A title that
            // had been joined to its neighbour is then found here and fails the comparison below.
            for (const SvgText& written : texts)
                if (written.Text.contains(text)) found << written;
            // None means that the text was left in pieces, more than one that it was written
            // twice.
            QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1 in %2 elements").arg(text).arg(found.size())));
            QCOMPARE(found.front().Text, text);
            QCOMPARE(found.front().Family, QStringLiteral("'%1', sans-serif").arg(QFontInfo(font).family()));
        }
    }

    // Pieces QSvgGenerator writes side by side in one group, "x|y|text"
    // each, and what is left of them ("x:text").
    void svgPiecesJoinOnlyIntoWholeTexts_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("whole");
        QTest::addColumn<QStringList>("written");
        // The title that several rows share. Its Latin and Japanese parts can come from different
        // fonts, which is why the generator writes them apart.
        const QStringList title{QStringLiteral("エネルギー　[eV]")};
        // The joined text takes the x of its first piece, here 79; the 150 of the second is
        // dropped.
        QTest::newRow("two scripts") << QStringList{"79|10|エネルギー　[", "150|10|eV]"} << title
                                     << QStringList{"79:エネルギー　[eV]"};
        QTest::newRow("three scripts") << QStringList{"161|295|距離　[", "200|295|μ", "212|295|m]"}
                                       << QStringList{"距離　[μm]"} << QStringList{"161:距離　[μm]"};
        QTest::newRow("one piece already") << QStringList{"5|10|エネルギー　[eV]"} << title
                                           << QStringList{"5:エネルギー　[eV]"};
        // Joining stops where a whole text is complete, so the tick label on the same baseline
        // stays by itself.
        QTest::newRow("a title then a tick label") << QStringList{"10|20|電圧　[", "50|20|V]", "90|20|0.0"}
                                                   << QStringList{"電圧　[V]", "0.0"}
                                                   << QStringList{"10:電圧　[V]", "90:0.0"};
        // "1" and "2" begin the text "12 3" but do not complete it, so they stay as they are.
        QTest::newRow("tick labels that spell nothing") << QStringList{"0|5|1", "9|5|2"} << QStringList{"12 3"}
                                                        << QStringList{"0:1", "9:2"};
        QTest::newRow("a beginning only") << QStringList{"10|20|電圧　[", "50|20|V"} << QStringList{"電圧　[V]"}
                                          << QStringList{"10:電圧　[", "50:V"};
        // The y values 10 and 11 differ by one, which is enough for the pieces not to belong
        // together.
        QTest::newRow("other baselines") << QStringList{"79|10|エネルギー　[", "150|11|eV]"} << title
                                         << QStringList{"79:エネルギー　[", "150:eV]"};
        QTest::newRow("the longest whole text") << QStringList{"0|5|電流 ", "30|5|I", "36|5|　[A]"}
                                                << QStringList{"電流 I", "電流 I　[A]"}
                                                << QStringList{"0:電流 I　[A]"};
    }
    void svgPiecesJoinOnlyIntoWholeTexts()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, whole);
        QFETCH(QStringList, written);
        // Built by hand in the shape the generator writes, so each row controls positions and
        // texts exactly.
        QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<svg xmlns=\"http://www.w3.org/2000/svg\"><g font-family=\"Sans\">\n");
        for (const QString& piece : pieces) {
            const QStringList parts = piece.split('|');
            // A family that is not installed, so the face written to the output can only come from
            // font matching.
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"Bandwell No Such Face\" font-size=\"12\" "
                                  "xml:space=\"preserve\">%3</text>\n")
                       .arg(parts[0], parts[1], parts[2]);
        }
        svg += QStringLiteral("</g></svg>\n");

        const QByteArray out = WithWholeSvgTexts(svg.toUtf8(), whole);
        QStringList found;
        QXmlStreamReader reader(out);
        // The face Qt falls back on differs between machines, so it is asked for here instead of
        // being written down.
        const QString face = QFontInfo(QFont(QStringLiteral("Bandwell No Such Face"))).family();
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("text")) continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            QCOMPARE(attributes.value(QStringLiteral("font-family")), QStringLiteral("'%1', sans-serif").arg(face));
            // Without this attribute a reader may collapse blanks, and a text such as "電流 I"
            // depends on its blanks.
            QCOMPARE(attributes.value(QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("space")),
                     QStringLiteral("preserve"));
            // Position and text in one string, the form the rows use.
            found << attributes.value(QStringLiteral("x")).toString() + ':' + reader.readElementText();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(found, written);
        // The document ends in 11 characters of closing tags and newline. Cutting off 8 leaves
        // "</g", an unfinished tag, which must raise an error instead of returning half a picture.
        QVERIFY_THROWS_EXCEPTION(BandwellError, WithWholeSvgTexts(svg.left(svg.size() - 8).toUtf8(), whole));
    }

    void ctrlSReportsWhatItWroteAndAsksBeforeReplacing()
    {
        const QString folder = scratch_.filePath("twice");
        QVERIFY(QDir().mkpath(folder));
        int questions = 0;
        // Read by the lambda at the moment a box appears, so changing it between two saves changes
        // the user's answer.
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        const auto save = [&] {
            // Shortcuts need the active window, and the dialog of the save before took the
            // activation away.
            window_->activateWindow();
            (void)QTest::qWaitForWindowActive(window_.get());
            WithDialogs([this] { QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier); },
                        [&](QWidget* modal) {
                            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(folder);
                                QMetaObject::invokeMethod(dialog, "accept");
                            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                                // Counts question boxes, not saves. A box closes with its click,
                                // so the timer does not meet it a second time.
                                ++questions;
                                box->button(answer)->click();
                            }
                        });
        };
        // The report line is made by the first save, not at start.
        QVERIFY(!window_->findChild<QLabel*>("SaveFeedback"));
        save();
        // The folder exists but is empty. Nothing would be replaced, so nothing is asked.
        QCOMPARE(questions, 0);
        auto* feedback = window_->findChild<QLabel*>("SaveFeedback");
        QVERIFY(feedback && feedback->isVisible());
        QVERIFY2(feedback->text().contains(QDir::toNativeSeparators(folder)), qPrintable(feedback->text()));
        // The line has to give the number of files as well as the folder.
        QVERIFY(feedback->text().contains(QString::number(QDir(folder).entryList(QDir::Files).size())));

        // Marked, then saved over: kept when cancelled, replaced when agreed.
        const QString values = folder + "/values.txt";
        {
            // The block closes the file, so "marked" is on disk before the next save looks at it.
            QFile file(values);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("marked");
        }
        save();
        // One question for the whole save, although each file of the earlier one is in the way.
        QCOMPARE(questions, 1);
        // Cancel leaves the old contents alone.
        QCOMPARE(ReadAll(values), QByteArray("marked"));
        answer = QMessageBox::Yes;
        save();
        QCOMPARE(questions, 2);
        // After Yes the mark is gone and the file holds the current numbers again.
        QCOMPARE(ReadAll(values).toStdString(), ValueLines(window_->Results().ShownValues()));
    }

    // WCAG contrast of two colours.
    static double Contrast(const QColor& a, const QColor& b)
    {
        // Each channel is made linear before the weighted sum, so the luminance runs from 0 for
        // black to 1 for white.
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        // The lighter colour goes on top whichever argument it is, so the order does not matter.
        // White and black give 1.05 / 0.05 = 21, equal colours give 1.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    void pinnedRunIsVisibleAndNamed()
    {
        window_->PinCurves();
        QCustomPlot& band = Plot(Chart::EnergyBand);
        // The pinned Fermi levels are level lines like those of the grid, so their pen is compared
        // with the grid's.
        const QPen grid = band.xAxis->grid()->pen();
        int fermi = 0;
        for (int i = 0; i < band.plottableCount(); ++i) {
            // Pinned curves are the QCPCurve objects of the plot; the live graphs are passed over.
            auto* curve = qobject_cast<QCPCurve*>(band.plottable(i));
            if (!curve) continue;
            QVERIFY2(Contrast(curve->pen().color(), ChartPanelColour(band)) >= 3.0, qPrintable(curve->name()));
            if (curve->name().contains("Fermi")) {
                ++fermi;
                // A difference in either style or colour is enough to tell the line from the grid.
                QVERIFY(curve->pen().style() != grid.style() || curve->pen().color() != grid.color());
            }
        }
        // Makes sure that both Fermi levels were found by name, as the checks in the loop do not
        // run for curves that are absent.
        QCOMPARE(fermi, 2);
        // The menu and the readout name the pinned run's inputs.
        QVERIFY(window_->UnpinAction()->text().contains(QStringLiteral("ドナー密度 1E15")));
        ChartValueTracer& tracer = ChartValueTracer::Of(Plot(Chart::IV), Chart::IV);
        tracer.MoveTo(Plot(Chart::IV).axisRect()->rect().center());
        // The bias appears in the readout only through the pinned run's description, so it shows
        // that the run is named.
        QVERIFY2(tracer.ShownText().contains(QStringLiteral("印加電圧 -1 V")), qPrintable(tracer.ShownText()));
        window_->UnpinCurves();
        tracer.MoveTo(Plot(Chart::IV).axisRect()->rect().center());
        QVERIFY(!tracer.ShownText().contains(QStringLiteral("灰色")));
    }

    // Ctrl+P: the window's texts stay text, its charts are vectors, the
    // page is filled within its margins.
    void printedWindowIsVectorsOnTheWholePage()
    {
        // The page is prepared for the window's size before printing starts, since its shape is
        // fixed by what goes on it. Returns the finished file's bytes.
        const auto print = [this](const QString& name) {
            const QString pdf = scratch_.filePath(name);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            PreparePage(printer, window_->size());
            window_->Results().PrintWindow(printer);
            return ReadAll(pdf);
        };
        const auto images = [](const QByteArray& pdf) {
            // Counts image objects in the file by their subtype, with or without a blank in
            // between.
            return QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image")));
        };
        const QByteArray whole = print("window-vector.pdf");
        QCOMPARE(PdfPageCount(whole), 1);
        QVERIFY2(whole.contains("/FontFile2") || whole.contains("/FontFile3"), "texts are text");
        // The charts add no bitmap: as many images as the window without them.
        for (Chart chart : AllCharts) Plot(chart).hide();
        // The same window without its charts gives the number of images that belong to the rest,
        // such as the formula pictures.
        const QByteArray withoutCharts = print("window-without-charts.pdf");
        // Shown again, so that the window is complete for whatever follows.
        for (Chart chart : AllCharts) Plot(chart).show();
        QCOMPARE(images(whole), images(withoutCharts));
        // Nothing drawn as a bitmap of the page: the pictures are the only images.
        for (const QString& width : QString::fromLatin1(whole).split(QStringLiteral("/Width ")).mid(1))
            QVERIFY2(width.section(QRegularExpression("\\D"), 0, 0).toInt() <= 2 * window_->width() / 3, qPrintable(width.left(8)));
        // The charts must still add something. Leaving them out of the print altogether would also
        // give equal image counts.
        QVERIFY(whole.size() > withoutCharts.size());
    }

    // What is printed or written as PDF keeps its texts as text, each at one
    // scale with the others (controls, charts' ticks, titles and captions
    // alike), on a page in the shape of what is printed, inside its margins,
    // which it fills.
    void printedTextsKeepOneScaleInsideTheMargins_data()
    {
        QTest::addColumn<int>("way");  // 0 the window printed, 1 a chart printed, 2 a chart's PDF file
        QTest::addColumn<double>("margin");  // points
        // 12 mm in points: 12 / 25.4 × 72 ≈ 34.0.
        QTest::newRow("window printed") << 0 << 12 / 25.4 * 72;
        QTest::newRow("chart printed") << 1 << 12 / 25.4 * 72;
        // A chart's PDF file has no margin, its page being the chart itself.
        QTest::newRow("chart written as PDF") << 2 << 0.0;
    }
    void printedTextsKeepOneScaleInsideTheMargins()
    {
        QFETCH(int, way);
        QFETCH(double, margin);
        QCustomPlot& band = Plot(Chart::EnergyBand);
        // What is printed, under its common base class, for its size and its labels. Rows 1 and 2
        // use the chart alone.
        QWidget& printed = way == 0 ? static_cast<QWidget&>(*window_) : band;
        QByteArray bytes;
        if (way < 2) {
            const QString path = scratch_.filePath(QStringLiteral("printed-%1.pdf").arg(way));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            // Gets the size of the printed widget, as the page takes its shape from it.
            PreparePage(printer, printed.size());
            if (way == 0) window_->Results().PrintWindow(printer);
            else PrintChart(band, printer);
            bytes = ReadAll(path);
        } else {
            bytes = ChartImageBytes(band, ImageFormat::Pdf);
        }
        // The document goes on reading from this buffer after load(), so buffer and bytes are
        // declared before it and outlive it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&buffer);
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        QCOMPARE(pdf.pageCount(), 1);
        const QSizeF page = pdf.pagePointSize(0);
        // A wide widget needs a landscape page and a tall one a portrait page.
        QCOMPARE(page.width() > page.height(), printed.width() > printed.height());

        // Texts of every kind the page draws, with the fonts they show in.
        const auto label = [&printed](const QString& text) {
            // Takes the first label with this text, for its font. If none is found, a default font
            // stands in, and the search on the page decides whether the text is there.
            for (QLabel* found : printed.findChildren<QLabel*>())
                if (found->text() == text) return std::pair{text, found->font()};
            return std::pair{text, QFont()};
        };
        // These occur on the band diagram, so they can be looked for in all three rows.
        QList<std::pair<QString, QFont>> texts{label("EC"), label("EV"), {"距離", band.xAxis->labelFont()},
                                                {"-2.0", band.xAxis->tickLabelFont()}};
        // These lie outside the band diagram and can be expected only when the whole window is
        // printed.
        if (way == 0)
            texts << label(QStringLiteral("シリコン半導体")) << label(QStringLiteral("拡散電位"))
                  << std::pair{QStringLiteral("1E-10"), Plot(Chart::LnIV).yAxis->tickLabelFont()};
        // The page's characters without the breaks a reader puts between
        // the glyphs it does not see as one word, each with its index.
        const QString all = pdf.getAllText(0).text();
        QString glyphs;
        // Gives for each kept character its place in the full text. "E C" becomes "EC" with the
        // indices 0 and 2.
        QList<int> indices;
        for (int i = 0; i < all.size(); ++i)
            if (!all[i].isSpace()) {
                glyphs += all[i];
                indices << i;
            }
        // The page less its margin on each side; with a margin of 0 this is the whole page.
        const QRectF printable = QRectF(QPointF(), page).adjusted(margin, margin, -margin, -margin);
        QList<double> scales;
        for (const auto& [text, font] : texts) {
            const qsizetype at = glyphs.indexOf(text);
            // A text drawn as a bitmap or as outlines would not be found here.
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 is not text").arg(text)));
            // `end` is one past the last character in the full text, so blanks between the glyphs
            // are covered. For "E C" the range is 0 to 3.
            const int first = indices[at], end = indices[at + text.size() - 1] + 1;
            const QRectF box = pdf.getSelectionAtIndex(0, first, end - first).boundingRectangle();
            QVERIFY2(printable.adjusted(-1, -1, 1, 1).contains(box), qPrintable(text));
            // Points on the page for one pixel on the screen. A text 100 pixels wide that takes up
            // 60 points gives 0.6.
            scales << box.width() / QFontMetricsF(font).tightBoundingRect(text).width();
        }
        const auto [smallest, largest] = std::minmax_element(scales.begin(), scales.end());
        // Up to 20 % apart, which leaves room for rounding in font sizes and boxes but not for a
        // chart or a control at a scale of its own.
        QVERIFY2(*largest / *smallest < 1.2, qPrintable(QStringLiteral("scales %1 … %2").arg(*smallest).arg(*largest)));
        // Filled: the whole, at the texts' scale, spans the page's width or height.
        const QSizeF whole = QSizeF(printed.size()) * *smallest;
        QVERIFY2(whole.width() > 0.85 * printable.width() || whole.height() > 0.85 * printable.height(),
                 qPrintable(QStringLiteral("%1 × %2 on %3 × %4").arg(whole.width()).arg(whole.height())
                                .arg(printable.width()).arg(printable.height())));
    }

    void numbersCanBeSelectedButTakeNoFocus()
    {
        for (const char* name : {"LabelDonorDensity", "LabelAcceptorDensity", "LabelJunctionArea", "LabelBias",
                                 "LabelDiffusionPotential", "LabelDiffusionCurrentN", "LabelDiffusionCurrentP"}) {
            auto* label = window_->findChild<QLabel*>(name);
            // Selecting by mouse makes a label an interactive widget, and that must not bring
            // keyboard focus with it.
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            // The focus then stays in the input field while a number is being selected.
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
        auto* label = window_->findChild<QLabel*>("LabelDiffusionPotential");
        label->setSelection(0, 3);
        // The default value begins with 0.5, and three characters take in the separator, which may
        // be a comma in other locales.
        QCOMPARE(label->selectedText(), QString("0") + QString::fromStdString(DecimalSeparator()) + "5");
    }

    void ctrlShiftCCopiesEveryNumberAndCtrlCStaysWithTheEdit()
    {
        auto* edit = window_->findChild<QLineEdit*>("EditDonorDensity");
        edit->setFocus();
        // Sent to the field that has the focus, yet the shortcut must reach the window and copy
        // all the numbers.
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text().toStdString(), ValueTable(window_->Results().ShownValues()));
        // The first line fixes the layout of name, value and unit, and the value is the input as
        // typed.
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("ドナー密度（入力）\t1E15\tcm^-3\n")));

        // Selects "1E" of "1E15", so a copy of the whole field could be told apart from a copy of
        // the selection.
        edit->setSelection(0, 2);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C alone still belongs to the field and has replaced the table on the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1E"));
    }
};

int main(int argc, char** argv)
{
    // The user's settings folder, where Qt's file dialog would keep its history.
    QTemporaryDir config;
    // Set before the application object exists, so that Qt sees this folder from the start.
    // `config` is declared first and so removed last, after the application has gone.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    BandwellApplication app(argc, argv);
    ResultsOutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ResultsOutTest.moc"
