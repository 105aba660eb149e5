#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "BandwellError.h"
#include "scaling/ChartLook.h"
#include "charts/ChartPanels.h"
#include "conditions/ConditionsDialog.h"
#include "conditions/ConditionsLink.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "export/ResultsOut.h"
#include "scaling/ScaleSetting.h"
#include "scaling/ScreenFit.h"
#include "scaling/WindowScale.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <map>

namespace {

const QSize Design(1088, 713);
// The frame of a usual desktop: 1096 x 757 with the window.
const QMargins Frame(4, 40, 4, 4);

ScreenRoom Screen(int width, int height, int panel)
{
    return {QRect(0, 0, width, height - panel), Frame};
}

// The controls of the window by name, each as placed at 100 %. Labels take the
// size of their text, so only their top-left corner is the window's.
struct DesignedControl {
    QRect Rect;
    bool SizedByText;
    QString Parent;
};

std::map<QString, DesignedControl> DesignOf(const QWidget& window)
{
    std::map<QString, DesignedControl> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->isWindow() || widget->objectName().startsWith("qt_")) continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        controls[widget->objectName()] = {widget->geometry(), label && label->pixmap().isNull(),
                                          widget->parentWidget()->objectName()};
    }
    return controls;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool Near(int a, int b) { return std::abs(a - b) <= 1; }

// The text of a label, edit or button fits inside the control.
bool TextFits(const QWidget& widget, QString* why)
{
    QString text;
    int room = widget.width();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        text = label->text();
        room = label->contentsRect().width();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        text = edit->text();
        room = edit->width() - 4;  // the frame on each side
    } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        text = button->text();
    }
    const int width = widget.fontMetrics().horizontalAdvance(text);
    const int height = widget.fontMetrics().height();
    *why = QStringLiteral("%1: \"%2\" needs %3x%4 in %5").arg(widget.objectName(), text).arg(width).arg(height).arg(Describe(widget.rect()));
    return text.isEmpty() || (width <= room && height <= widget.height());
}

// Value labels and the units after them.
const std::pair<const char*, const char*> ValueUnits[] = {
    {"LabelDiffusionPotential", "Label8"}, {"LabelDonorDensity", "Label11"}, {"LabelAcceptorDensity", "Label12"},
    {"LabelJunctionArea", "Label20"},      {"LabelBias", "Label18"},         {"LabelDiffusionCurrentN", "Label27"},
    {"LabelDiffusionCurrentP", "Label28"},
};

QAction* ActionOf(const QWidget& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

void Calculate(TFormBandwell& window, const QString& donor)
{
    window.findChild<QLineEdit*>("EditDonorDensity")->setText(donor);
    window.ButtonCalcuationIVClick();
}

}  // namespace

Q_DECLARE_METATYPE(ScreenRoom)

class WindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each case starts with nothing kept and no --scale.
        QFile::remove(SettingsFile());
        SetScaleArgument(std::nullopt);
    }

    // The largest scale that fits, in whole hundredths, worked out by hand from
    // the room left by the frame: width (W - 8) / 1088, height (H - 44) / 713,
    // with the scaled size rounded.
    void fitScale_data()
    {
        QTest::addColumn<ScreenRoom>("room");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("start");
        QTest::newRow("1024x768 with a panel") << Screen(1024, 768, 32) << 0.93 << 0.93;   // 1016 / 1088
        QTest::newRow("1280x720 with a panel") << Screen(1280, 720, 32) << 0.90 << 0.90;   // 644 / 713
        QTest::newRow("1366x768 with a panel") << Screen(1366, 768, 32) << 0.97 << 0.97;   // 692 / 713
        QTest::newRow("1920x1080") << Screen(1920, 1080, 0) << 1.45 << 1.0;                // 1036 / 713
        // 3840 x 2160 at device ratio 2: 1920 x 1080 logical pixels.
        QTest::newRow("3840x2160 at ratio 2") << Screen(1920, 1080, 0) << 1.45 << 1.0;
        QTest::newRow("no frame yet, 800x600") << ScreenRoom{QRect(0, 0, 800, 600), QMargins()} << 0.73 << 0.73;
    }

    void fitScale()
    {
        QFETCH(ScreenRoom, room);
        QFETCH(double, largest);
        QFETCH(double, start);
        QCOMPARE(LargestFittingScale(Design, room), largest);
        QCOMPARE(StartScale(1.0, Design, room), start);
        QCOMPARE(StartScale(1.5, Design, room), std::min(1.5, largest));
        QCOMPARE(SmallestKeyScale(Design, room), std::min(1.0, largest));
        // Placed whole on the screen: a panel at the top pushes it down.
        ScreenRoom top = room;
        top.Available.translate(0, 32);
        const QSize client = ScaledSize(Design, start);
        const QRect frame(PlaceOnScreen(QPoint(180, 4), client, top), client.grownBy(room.Frame));
        QVERIFY2(top.Available.contains(frame), qPrintable(Describe(frame)));
    }

    void placeOnScreen()
    {
        const ScreenRoom room = Screen(1920, 1080, 0);
        // Where it fits, the window stays where it was asked to be.
        QCOMPARE(PlaceOnScreen(QPoint(180, 4), Design, room), QPoint(180, 4));
        // Too far right or down: moved back just enough.
        QCOMPARE(PlaceOnScreen(QPoint(1000, 500), Design, room), QPoint(1920 - 1096, 1080 - 757));
        // Larger than the screen: its top-left corner, so the title bar stays reachable.
        QCOMPARE(PlaceOnScreen(QPoint(180, 4), QSize(3000, 2000), room), QPoint(0, 0));
    }

    // A follower starts beside the main window where the screen has room on
    // its right, else on its left, else at the screen's right edge, covering
    // as little of it as it can; always whole on the screen. Frames are
    // 8 pixels wider and 44 higher than their client areas.
    void placeBeside_data()
    {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("expected");
        // The details (about 880 wide) beside the main window on 1920 × 1080.
        QTest::addRow("right of the main window") << QRect(0, 0, 1096, 757) << QSize(800, 700) << QSize(1920, 1080)
                                                  << QPoint(1096, 0);
        // The main window moved to the right: the follower on its left.
        QTest::addRow("left of the main window") << QRect(900, 20, 1016, 757) << QSize(800, 700) << QSize(1920, 1080)
                                                 << QPoint(900 - 808, 20);
        // The real junction (1340 wide) has room on neither side: at the right edge.
        QTest::addRow("no room: at the right edge") << QRect(0, 0, 1096, 757) << QSize(1340, 884) << QSize(1920, 1080)
                                                    << QPoint(1920 - 1348, 0);
        // Level with the main window, but moved up to stay on the screen.
        QTest::addRow("moved onto the screen") << QRect(0, 400, 1096, 757) << QSize(800, 700) << QSize(1920, 1080)
                                               << QPoint(1096, 1080 - 744);
        // 1024 × 768, the follower fitted to the screen: at its right edge.
        QTest::addRow("small screen") << QRect(0, 0, 1024, 768) << QSize(1000, 700) << QSize(1024, 768)
                                      << QPoint(1024 - 1008, 0);
    }
    void placeBeside()
    {
        QFETCH(QRect, mainFrame);
        QFETCH(QSize, client);
        QFETCH(QSize, screen);
        QFETCH(QPoint, expected);
        const ScreenRoom room = Screen(screen.width(), screen.height(), 0);
        const QPoint placed = PlaceBeside(mainFrame, client, room);
        QCOMPARE(placed, expected);
        QVERIFY(room.Available.contains(QRect(placed, client.grownBy(room.Frame))));
    }

    void steps_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("smallest");
        QTest::addColumn<double>("expected");
        QTest::newRow("up from 100 %") << 1.0 << 1 << 1.0 << 1.1;
        QTest::newRow("up from the fit") << 0.93 << 1 << 0.93 << 1.0;
        QTest::newRow("down to the fit") << 1.0 << -1 << 0.93 << 0.93;
        QTest::newRow("not below the fit") << 0.93 << -1 << 0.93 << 0.93;
        QTest::newRow("not below 100 % where it fits") << 1.0 << -1 << 1.0 << 1.0;
        QTest::newRow("not above 200 %") << 2.0 << 1 << 1.0 << 2.0;
        QTest::newRow("from --scale 1.95 up") << 1.95 << 1 << 1.0 << 2.0;
        QTest::newRow("from --scale 1.25 down") << 1.25 << -1 << 1.0 << 1.2;
        QTest::newRow("down a tenth") << 1.5 << -1 << 1.0 << 1.4;
    }

    void steps()
    {
        QFETCH(double, current);
        QFETCH(int, direction);
        QFETCH(double, smallest);
        QFETCH(double, expected);
        QCOMPARE(SteppedScale(current, direction, smallest), expected);
    }

    // The window itself in each room: whole inside it, every control at its
    // 100 % place times the scale, every text inside its control, every unit
    // clear of its number; pictures drawn at the size shown; charts' texts,
    // lines and markers scaled.
    void windowInRoom_data()
    {
        QTest::addColumn<ScreenRoom>("room");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<double>("scale");
        QTest::newRow("1024x768 with a panel") << Screen(1024, 768, 32) << 1.0 << 0.93;
        QTest::newRow("1280x720 with a panel") << Screen(1280, 720, 32) << 1.0 << 0.90;
        QTest::newRow("1366x768 with a panel") << Screen(1366, 768, 32) << 1.0 << 0.97;
        QTest::newRow("1920x1080") << Screen(1920, 1080, 0) << 1.0 << 1.0;
        QTest::newRow("1920x1080 at 150 % asked") << Screen(1920, 1080, 0) << 1.5 << 1.45;
        QTest::newRow("3840x2160 at ratio 2, 140 %") << Screen(1920, 1080, 0) << 1.4 << 1.4;
        QTest::newRow("large screen, 200 %") << Screen(3000, 2000, 0) << 2.0 << 2.0;
    }

    void windowInRoom()
    {
        QFETCH(ScreenRoom, room);
        QFETCH(double, wanted);
        QFETCH(double, scale);
        // The design: a window at rest. The one shown and one at 100 % for
        // comparison hold long numbers, so that texts are at their widest.
        const std::map<QString, DesignedControl> design = DesignOf(TFormBandwell());
        TFormBandwell reference;
        TFormBandwell window;
        Calculate(reference, "1.23456789E15");
        Calculate(window, "1.23456789E15");

        WindowScale::Of(window)->Start(wanted, room);
        QCOMPARE(WindowScale::Of(window)->Scale(), scale);
        const QRect frame(window.pos(), window.size().grownBy(room.Frame));
        QVERIFY2(room.Available.contains(frame), qPrintable(Describe(frame)));
        QCOMPARE(window.size(), QSize(std::lround(1088 * scale), std::lround(713 * scale)));

        QStringList wrong;
        for (const auto& [name, control] : design) {
            const QWidget* widget = window.findChild<QWidget*>(name);
            const QRect expected = ScaledRect(control.Rect, scale);
            const QRect shown = widget->geometry();
            const bool placed = Near(shown.x(), expected.x()) && Near(shown.y(), expected.y());
            const bool sized = Near(shown.width(), expected.width()) && Near(shown.height(), expected.height());
            // A unit may stand further right, after a long number.
            const bool unit = std::any_of(std::begin(ValueUnits), std::end(ValueUnits),
                                          [&](const auto& pair) { return name == pair.second; });
            const bool unitPlaced = unit && shown.x() >= expected.x() - 1 && Near(shown.y(), expected.y());
            if (!(placed || unitPlaced) || (!control.SizedByText && !sized))
                wrong << name + ": " + Describe(shown) + " not " + Describe(expected);
            // What holds at 100 % holds at every scale: inside the window, texts inside their controls.
            const QWidget* at100 = reference.findChild<QWidget*>(name);
            QString why;
            if (at100->parentWidget()->rect().contains(at100->geometry()) && !widget->parentWidget()->rect().contains(shown))
                wrong << name + " outside " + control.Parent;
            if (TextFits(*at100, &why) && !TextFits(*widget, &why)) wrong << why;
        }
        for (const auto& [value, unit] : ValueUnits) {
            const QWidget* number = window.findChild<QWidget*>(value);
            const QWidget* after = window.findChild<QWidget*>(unit);
            if (number->geometry().right() >= after->x()) wrong << QString(value) + " reaches " + unit;
            if (!Near(after->y(), std::lround(design.at(unit).Rect.y() * scale))) wrong << QString(unit) + " moved down";
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        // Pictures at the device pixels of their shown size.
        const qreal ratio = window.devicePixelRatioF();
        for (const char* name : {"Image1", "Image2", "Image3", "Image4"}) {
            const auto* label = window.findChild<QLabel*>(name);
            QCOMPARE(label->pixmap().size(), QSize(std::lround(label->width() * ratio), std::lround(label->height() * ratio)));
        }
        // Chart texts, curves and markers in proportion; curves smoothed where
        // a pixel of the design takes more than one device pixel.
        QCustomPlot& band = window.ChartPanel(Chart::EnergyBand);
        QCOMPARE(band.xAxis->tickLabelFont().pixelSize(), static_cast<int>(std::lround(12 * scale)));
        QCOMPARE(band.graph(0)->pen().widthF(), 2 * scale);
        QCOMPARE(band.graph(2)->pen().style(), Qt::DashDotLine);
        QCOMPARE(window.ChartPanel(Chart::IV).graph(1)->scatterStyle().size(), 8 * scale);
        QCOMPARE(band.antialiasedElements().testFlag(QCP::aePlottables), scale * ratio > 1.0);
    }

    // At 100 % nothing differs from a window never scaled, also after other
    // scales and high contrast; the keys step as they should.
    void keysAndBackToTheSamePixels()
    {
        TFormBandwell window;
        Calculate(window, "2E15");
        WindowScale& scaler = *WindowScale::Of(window);
        scaler.Start(1.0, Screen(1920, 1080, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QImage before = window.grab().toImage();

        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(scaler.Scale(), 1.1);
        QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(scaler.Scale(), 1.2);
        QCOMPARE(window.size(), QSize(std::lround(1088 * 1.2), std::lround(713 * 1.2)));
        QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(scaler.Scale(), 1.1);
        scaler.HighContrastAction()->setChecked(true);
        QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(scaler.Scale(), 1.0);
        QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(scaler.Scale(), 1.0);  // 100 % fits: the keys go no lower
        scaler.HighContrastAction()->setChecked(false);
        QCOMPARE(window.size(), QSize(1088, 713));
        for (Chart chart : AllCharts) window.ChartPanel(chart).replot();
        QCOMPARE(window.grab().toImage(), before);

        // Tab order and focus are untouched by the scale.
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        window.findChild<QWidget*>("ButtonHTML")->setFocus();
        QStringList order;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({"EditDonorDensity", "EditAcceptorDensity", "ButtonCalcuationIV", "EditBias",
                                     "EditJunctionArea", "ButtonReset", "ButtonHTML"}));
        // Ctrl+Enter still calculates at another scale.
        Calculate(window, "1E15");
        window.findChild<QLineEdit*>("EditBias")->setText("0.5");
        QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window.findChild<QLabel*>("LabelBias")->text(), QStringLiteral("0.5"));
    }

    void smallScreenKeys()
    {
        TFormBandwell window;
        WindowScale& scaler = *WindowScale::Of(window);
        scaler.Start(1.0, Screen(1024, 768, 32));
        QCOMPARE(scaler.Scale(), 0.93);
        scaler.Step(+1);
        QCOMPARE(scaler.Scale(), 1.0);
        scaler.Step(+1);
        QCOMPARE(scaler.Scale(), 1.1);
        // Ctrl+0: back to the fit, as 100 % does not fit.
        scaler.Reset();
        QCOMPARE(scaler.Scale(), 0.93);
        scaler.Step(-1);
        QCOMPARE(scaler.Scale(), 0.93);
    }

    // F11: the design scaled to fill the screen, centred; F11 again returns.
    void fullScreen()
    {
        TFormBandwell window;
        WindowScale& scaler = *WindowScale::Of(window);
        scaler.Start(1.0, Screen(3000, 2000, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F11);
        QVERIFY(scaler.IsFullScreen());
        const QSize screen = window.screen()->geometry().size();
        QTRY_COMPARE(window.size(), screen);
        const double filling = std::min(screen.width() / 1088.0, screen.height() / 713.0);
        QCOMPARE(scaler.Scale(), filling);
        QRect content;
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisible()) content |= child->geometry();
        // Centred with the aspect kept: equal margins on opposite sides.
        QVERIFY2(std::abs(content.left() - (screen.width() - 1 - content.right())) <= 1, qPrintable(Describe(content)));
        QVERIFY2(std::abs(content.top() - (screen.height() - 1 - content.bottom())) <= 1, qPrintable(Describe(content)));
        QVERIFY(content.width() >= std::lround(1088 * filling) - 2 || content.height() >= std::lround(713 * filling) - 2);
        // Keys of the window still work in full screen.
        QVERIFY(window.findChild<QPushButton*>("ButtonCalcuationIV")->isVisible());

        QTest::keyClick(&window, Qt::Key_F11);
        QVERIFY(!scaler.IsFullScreen());
        QCOMPARE(scaler.Scale(), 1.0);
        QTRY_COMPARE(window.size(), QSize(1088, 713));
        QCOMPARE(window.findChild<QWidget*>("ChartIV")->geometry(), QRect(688, 0, 400, 361));
    }

    // The scale chosen by hand returns at the next start; --scale wins over
    // it for one run and is not kept; nothing is written until a key is pressed.
    void rememberedScale()
    {
        QVERIFY(SettingsFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        {
            TFormBandwell window;
            WindowScale::Of(window)->Start(WantedScale(), Screen(1920, 1080, 0));
            QVERIFY(!QFile::exists(SettingsFile()));
            WindowScale::Of(window)->Step(+1);
            WindowScale::Of(window)->Step(+1);
            WindowScale::Of(window)->Step(+1);
        }
        QVERIFY(QFile::exists(SettingsFile()));
        {
            TFormBandwell window;
            WindowScale::Of(window)->Start(RememberedScale().value_or(1.0), Screen(1920, 1080, 0));
            QCOMPARE(WindowScale::Of(window)->Scale(), 1.3);
            // The same, on a screen where 130 % does not fit: the fit.
            TFormBandwell small;
            WindowScale::Of(small)->Start(RememberedScale().value_or(1.0), Screen(1280, 720, 32));
            QCOMPARE(WindowScale::Of(small)->Scale(), 0.90);
        }
        // --scale wins, exactly as given, and is not kept.
        SetScaleArgument(1.5);
        QCOMPARE(WantedScale(), 1.5);
        {
            TFormBandwell window;
            WindowScale::Of(window)->StartAtWantedScale();
            QCOMPARE(WindowScale::Of(window)->Scale(), 1.5);
            QCOMPARE(window.size(), QSize(1632, 1070));
        }
        QCOMPARE(RememberedScale(), std::optional<double>(1.3));

        // A kept text that is not a scale is left aside.
        {
            QSettings settings(SettingsFile(), QSettings::IniFormat);
            settings.setValue("window/scale", "7");
        }
        QCOMPARE(RememberedScale(), std::nullopt);
    }

    void keptScaleCannotBeWritten()
    {
        QTemporaryDir home;
        const QByteArray kept = qgetenv("XDG_CONFIG_HOME");
        // A file where the folder should be.
        QFile blocker(home.filePath("Bandwell"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        bool thrown = false;
        try {
            RememberScale(1.2);
        } catch (const BandwellError& error) {
            thrown = QString::fromStdString(error.Message()).contains(SettingsFile());
        }
        qputenv("XDG_CONFIG_HOME", kept);
        QVERIFY(thrown);
    }

    // High contrast: an entry of every chart's menu, off at start; twice as
    // wide curves, larger markers, black axes 2 pixels wide, bold labels,
    // the same colours.
    void highContrast()
    {
        TFormBandwell window;
        Calculate(window, "1E15");
        QAction* entry = ActionOf(window, "ActionHighContrast");
        QVERIFY(entry);
        QVERIFY(window.Results().ChartMenuActions().contains(entry));
        QVERIFY(entry->isCheckable() && !entry->isChecked());
        QCustomPlot& band = window.ChartPanel(Chart::EnergyBand);
        QCustomPlot& iv = window.ChartPanel(Chart::IV);
        const QImage before = band.grab().toImage();
        entry->setChecked(true);
        QCOMPARE(band.graph(0)->pen().widthF(), 4.0);
        QCOMPARE(band.graph(2)->pen().widthF(), 2.0);
        QCOMPARE(band.graph(0)->pen().color(), QColor(Qt::red));
        QCOMPARE(band.graph(1)->pen().color(), QColor(Qt::blue));
        QCOMPARE(iv.graph(1)->scatterStyle().size(), 12.0);
        QCOMPARE(iv.graph(1)->scatterStyle().brush().color(), QColor(Qt::green));
        QCOMPARE(band.xAxis->basePen().widthF(), 2.0);
        QCOMPARE(band.xAxis->basePen().color(), QColor(Qt::black));
        QVERIFY(band.yAxis->tickLabelFont().bold());
        // Off again: exactly as before.
        entry->setChecked(false);
        band.replot();
        QCOMPARE(band.grab().toImage(), before);
    }

    // The details window fits the screen and takes the keys the same way.
    void detailsWindow()
    {
        TFormJunctionDetails details;
        auto* scaler = new WindowScale(details);
        const QSize design = details.sizeHint();
        const QFont font = details.findChildren<QLabel*>().front()->font();
        const ScreenRoom room = Screen(1024, 768, 32);
        scaler->Start(1.0, room);
        QVERIFY(scaler->Scale() < 1.0);
        QCOMPARE(scaler->Scale(), LargestFittingScale(design, room));
        const QRect frame(details.pos(), details.size().grownBy(room.Frame));
        QVERIFY2(room.Available.contains(frame), qPrintable(Describe(frame)));
        QCOMPARE(details.findChildren<QLabel*>().front()->font().pixelSize(),
                 static_cast<int>(std::lround(font.pixelSize() * scaler->Scale())));
        QCOMPARE(details.ChartPlot(0).minimumSize(), ScaledSize(QSize(400, 300), scaler->Scale()));
        scaler->Step(+1);
        QCOMPARE(scaler->Scale(), std::ceil(LargestFittingScale(design, room) * 10 + 1e-9) / 10);
        scaler->SetScale(1.0);
        QCOMPARE(details.findChildren<QLabel*>().front()->font(), font);
        QCOMPARE(details.ChartPlot(0).minimumSize(), QSize(400, 300));
    }

    // The conditions dialog takes the keys too: its texts and charts grow
    // with the scale and return exactly at 100 %.
    void conditionsDialog()
    {
        TFormConditions dialog;
        auto* scaler = new WindowScale(dialog);
        const QFont font = dialog.findChildren<QLabel*>().front()->font();
        const QCustomPlot* chart = dialog.findChildren<QCustomPlot*>().front();
        const QSize chartSize = chart->minimumSize();
        scaler->Start(1.0, Screen(3840, 2160, 32));
        scaler->SetScale(1.5);
        QCOMPARE(dialog.findChildren<QLabel*>().front()->font().pixelSize(),
                 static_cast<int>(std::lround(font.pixelSize() * 1.5)));
        QCOMPARE(chart->minimumSize(), ScaledSize(chartSize, 1.5));
        scaler->SetScale(1.0);
        QCOMPARE(dialog.findChildren<QLabel*>().front()->font(), font);
        QCOMPARE(chart->minimumSize(), chartSize);

        // Opened from the main window, the dialog answers the scale keys.
        TFormBandwell window;
        window.Conditions().Open();
        auto* opened = window.findChild<TFormConditions*>();
        QVERIFY(opened);
        WindowScale* keys = WindowScale::Of(*opened);
        QVERIFY(keys);
        QVERIFY(QTest::qWaitForWindowActive(opened));
        const double before = keys->Scale();
        QTest::keyClick(opened, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(keys->Scale() > before);
    }

    // A chart by itself: scaled look, and back to exactly the one at 100 %
    // (on a screen of device ratio 1, the configured one itself).
    void chartLook()
    {
        QCustomPlot plot;
        plot.resize(353, 305);
        ConfigureChartPanel(plot, Chart::EnergyBand);
        ApplyChartLook(plot, 1.0, false);
        plot.replot();
        const QImage before = plot.grab().toImage();
        ApplyChartLook(plot, 1.5, false);
        QCOMPARE(plot.graph(0)->pen().widthF(), 3.0);
        QCOMPARE(plot.graph(2)->pen().widthF(), 1.5);
        QCOMPARE(plot.xAxis->tickLabelFont().pixelSize(), 18);
        QCOMPARE(plot.xAxis->tickLengthOut(), 6);
        QCOMPARE(plot.xAxis->grid()->pen().widthF(), 1.5);
        // Room for the end labels grows with them.
        QCOMPARE(plot.axisRect()->minimumMargins(), QMargins(23, 23, 23, 23));
        // A curve added while scaled (as a pinned run is) takes the look too.
        QCPGraph* added = plot.addGraph();
        added->setPen(QPen(Qt::gray, 1));
        plot.replot();
        QCOMPARE(added->pen().widthF(), 1.5);
        plot.removeGraph(added);
        ApplyChartLook(plot, 1.0, false);
        plot.replot();
        QCOMPARE(plot.grab().toImage(), before);
    }
};

int main(int argc, char** argv)
{
    // The kept scale goes to a folder of this run, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    BandwellApplication app(argc, argv);
    qRegisterMetaType<ScreenRoom>();
    WindowScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowScaleTest.moc"
