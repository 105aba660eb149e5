// Draws the four pictures of the main window into a folder:
// Image1..Image3 as 24-bit BMP files, Image4 as a JPEG, each at its logical
// size and again at twice that size for high-density screens ("@2x").
//
// Built on demand only (CMake target draw_pictures), never by a normal build;
// the pictures it writes are committed under ui/pictures/.
//
//   draw_pictures OUTPUT_FOLDER [--preview]
//
// --preview also writes a PNG of each picture, for looking at the artwork.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

constexpr char16_t Minus = u'\u2212';
constexpr char16_t ThinSpace = u'\u2009';

// ---------------------------------------------------------------------------
// A very small typesetter: a run of text pieces on one baseline. With no
// painter it only measures, so that a layout can be measured before it is
// drawn with the same code.

struct Fonts {
    QFont roman;
    QFont italic;
    QFont subRoman;
    QFont subItalic;
    double size = 0;     // main font size in pixels
    double subDrop = 0;  // how far a subscript's baseline lies below the main one
    double axis = 0;     // height of the math axis (centre of "=" and "−") above the baseline
};

QFont SerifFont(double pixelSize, bool italic)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(qRound(pixelSize));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    return font;
}

Fonts MakeFonts(double size)
{
    Fonts fonts;
    fonts.size = size;
    fonts.roman = SerifFont(size, false);
    fonts.italic = SerifFont(size, true);
    fonts.subRoman = SerifFont(size * 0.7, false);
    fonts.subItalic = SerifFont(size * 0.7, true);
    fonts.subDrop = size * 0.22;
    // The centre of the minus sign: the axis on which fraction bars sit.
    const QRectF minus = QFontMetricsF(fonts.roman).tightBoundingRect(QString(QChar(Minus)));
    fonts.axis = -minus.center().y();
    return fonts;
}

class Run {
public:
    Run(QPainter* painter, const Fonts& fonts, double x, double baseline)
        : painter_(painter), fonts_(fonts), x_(x), baseline_(baseline) {}

    double X() const { return x_; }

    Run& Text(const QString& text, const QFont& font, double dy = 0)
    {
        if (painter_) {
            painter_->setFont(font);
            painter_->drawText(QPointF(x_, baseline_ + dy), text);
        }
        x_ += QFontMetricsF(font).horizontalAdvance(text);
        return *this;
    }
    // Roman (upright) text: digits, operators, brackets, "d".
    Run& R(const QString& text) { return Text(text, fonts_.roman); }
    // Italic symbols.
    Run& I(const QString& text) { return Text(text, fonts_.italic); }
    // Italic subscript.
    Run& Sub(const QString& text) { return Text(text, fonts_.subItalic, fonts_.subDrop); }
    // Space in ems of the main font.
    Run& Space(double ems)
    {
        x_ += ems * fonts_.size;
        return *this;
    }
    // A relation or binary operator with the usual space around it.
    Run& Op(const QString& op, double ems = 0.24)
    {
        return Space(ems).R(op).Space(ems);
    }

private:
    QPainter* painter_;
    const Fonts& fonts_;
    double x_;
    double baseline_;
};

using Piece = std::function<void(Run&)>;

double Width(const Fonts& fonts, const Piece& piece)
{
    Run run(nullptr, fonts, 0, 0);
    piece(run);
    return run.X();
}

// A display fraction centred on the math axis, followed by the vertical
// evaluation bar with its subscript: (numerator / denominator)|_evaluation.
// Returns the x after the whole group.
double DrawEvaluatedDerivative(QPainter* painter, const Fonts& fonts, double x, double baseline,
                               const Piece& numerator, const Piece& denominator,
                               const Piece& evaluation)
{
    const QFontMetricsF metrics(fonts.roman);
    const double overhang = fonts.size * 0.08;  // the bar reaches a little past the texts
    const double numeratorWidth = Width(fonts, numerator);
    const double denominatorWidth = Width(fonts, denominator);
    const double barWidth = std::round(std::max(numeratorWidth, denominatorWidth) + 2 * overhang);
    x = std::round(x);
    // The bar fills one whole pixel row, centred on the math axis.
    const double barY = std::floor(baseline - fonts.axis) + 0.5;
    const double gap = fonts.size * 0.16;
    // Numerator: its descent (of "(x)") sits just above the bar; denominator:
    // the top of its ascenders ("d") just below.
    const double numeratorBaseline = barY - gap - metrics.descent() * 0.55;
    const double denominatorBaseline = barY + gap + metrics.capHeight() * 1.02;

    if (painter) {
        Run top(painter, fonts, x + (barWidth - numeratorWidth) / 2, numeratorBaseline);
        numerator(top);
        Run bottom(painter, fonts, x + (barWidth - denominatorWidth) / 2, denominatorBaseline);
        denominator(bottom);
        painter->fillRect(QRectF(x, barY - 0.5, barWidth, 1.0), Qt::black);
    }
    x = std::round(x + barWidth + fonts.size * 0.12);

    // The evaluation bar spans the whole fraction; its subscript hangs from
    // its lower end.
    const double barTop = std::round(numeratorBaseline - metrics.ascent() * 0.86);
    const double barBottom = std::round(denominatorBaseline + metrics.descent() * 0.6);
    if (painter)
        painter->fillRect(QRectF(x, barTop, 1.0, barBottom - barTop), Qt::black);
    x += 1.0 + fonts.size * 0.06;

    Fonts sub = MakeFonts(fonts.size * 0.7);
    sub.subItalic = SerifFont(fonts.size * 0.5, true);
    sub.subDrop = fonts.size * 0.12;
    Run run(painter, sub, x, barBottom);
    evaluation(run);
    return run.X();
}

// ---------------------------------------------------------------------------
// The pictures. Each is drawn in logical pixels; the painter is already scaled
// for the device pixel ratio.

struct Picture {
    const char* name;
    int width;
    int height;
    const char* format;  // "BMP" or "JPG"
    std::function<void(QPainter&)> draw;
};

// I(−x_p) = S q D_e  dn(x)/dx |_{x=−x_p}  =
void DrawImage1(QPainter& painter)
{
    const Fonts fonts = MakeFonts(21);
    const double axisY = 40;  // level with the value label beside the picture
    const double baseline = axisY + fonts.axis;
    const double right = 259 - 3;

    auto draw = [&](QPainter* p, double x) {
        Run run(p, fonts, x, baseline);
        run.I("I").Space(0.04).R("(").R(QString(QChar(Minus))).I("x").Sub("p").Space(0.03).R(")");
        run.Op("=", 0.26);
        run.I("S").Space(0.14).I("q").Space(0.14).I("D").Sub("e").Space(0.14);
        x = DrawEvaluatedDerivative(
            p, fonts, run.X(), baseline,
            [](Run& r) { r.R("d").I("n").R("(").I("x").Space(0.03).R(")"); },
            [](Run& r) { r.R("d").I("x"); },
            [](Run& r) {
                r.I("x").Space(0.03).Op("=", 0.12).R(QString(QChar(Minus))).I("x").Sub("p");
            });
        Run tail(p, fonts, x, baseline);
        tail.Space(0.26).R("=");
        return tail.X();
    };
    const double width = draw(nullptr, 0);
    draw(&painter, right - width);
}

// I(x_n) = −S q D_h  dp(x)/dx |_{x=x_n}  =
void DrawImage2(QPainter& painter)
{
    const Fonts fonts = MakeFonts(21);
    const double axisY = 34;  // level with the value label beside the picture
    const double baseline = axisY + fonts.axis;
    const double right = 255 - 3;

    auto draw = [&](QPainter* p, double x) {
        Run run(p, fonts, x, baseline);
        run.I("I").Space(0.04).R("(").I("x").Sub("n").Space(0.03).R(")");
        run.Op("=", 0.26);
        run.R(QString(QChar(Minus))).Space(0.04);
        run.I("S").Space(0.14).I("q").Space(0.14).I("D").Sub("h").Space(0.14);
        x = DrawEvaluatedDerivative(
            p, fonts, run.X(), baseline,
            [](Run& r) { r.R("d").I("p").R("(").I("x").Space(0.03).R(")"); },
            [](Run& r) { r.R("d").I("x"); },
            [](Run& r) { r.I("x").Space(0.03).Op("=", 0.12).I("x").Sub("n"); });
        Run tail(p, fonts, x, baseline);
        tail.Space(0.26).R("=");
        return tail.X();
    };
    const double width = draw(nullptr, 0);
    draw(&painter, right - width);
}

// I = I(−x_p) + I(x_n)
void DrawImage4(QPainter& painter)
{
    const Fonts fonts = MakeFonts(23);
    auto draw = [&](QPainter* p, double x, double baseline) {
        Run run(p, fonts, x, baseline);
        run.I("I").Op("=", 0.26);
        run.I("I").Space(0.04).R("(").R(QString(QChar(Minus))).I("x").Sub("p").Space(0.03).R(")");
        run.Op("+", 0.22);
        run.I("I").Space(0.04).R("(").I("x").Sub("n").Space(0.03).R(")");
        return run.X();
    };
    const double width = draw(nullptr, 0, 0);
    const double baseline = 39 / 2.0 + fonts.axis;
    draw(&painter, (208 - width) / 2, baseline);
}

// The circuit sketch.
void DrawImage3(QPainter& painter)
{
    const Fonts fonts = MakeFonts(19);
    QPen pen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.translate(4, 0);  // centres the drawing, "+" and grounds included

    // Half-pixel offsets put one-pixel lines on whole pixels at any ratio.
    auto line = [&](double x1, double y1, double x2, double y2) {
        painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    };
    auto dot = [&](double x, double y) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(x + 0.5, y + 0.5), 2.0, 2.0);
        painter.restore();
    };
    auto ground = [&](double x, double y) {
        line(x - 10, y, x + 10, y);
        line(x - 6, y + 4, x + 6, y + 4);
        line(x - 2, y + 8, x + 2, y + 8);
    };
    auto centredLetter = [&](const QString& letter, const QFont& font, double cx, double cy) {
        const QRectF box = QFontMetricsF(font).tightBoundingRect(letter);
        painter.setFont(font);
        painter.drawText(QPointF(cx - box.center().x(), cy - box.center().y()), letter);
    };

    // Columns of the two side wires and rows of the drawing.
    const double left = 20, right = 125;
    const double blockLeft = 39, blockRight = 106, blockMiddle = 72;
    const double blockTop = 9, blockBottom = 41;
    const double wireY = (blockTop + blockBottom) / 2;
    const double diodeY = 70;
    const double plusPlateY = 89, minusPlateY = 96;
    const double groundY = 117;

    // The pn block.
    painter.drawRect(QRectF(blockLeft + 0.5, blockTop + 0.5, blockRight - blockLeft,
                            blockBottom - blockTop));
    line(blockMiddle, blockTop, blockMiddle, blockBottom);
    centredLetter(QStringLiteral("p"), fonts.italic, (blockLeft + blockMiddle) / 2 + 1, wireY + 0.5);
    centredLetter(QStringLiteral("n"), fonts.italic, (blockMiddle + blockRight) / 2 + 1, wireY + 0.5);

    // p side: to the battery's + plate and the diode's anode.
    line(blockLeft, wireY, left, wireY);
    line(left, wireY, left, plusPlateY);
    // n side: to the diode's cathode and down to ground.
    line(blockRight, wireY, right, wireY);
    line(right, wireY, right, groundY);

    // The diode, pointing right, between the two side wires.
    const double triangleLeft = 64, triangleRight = 80, half = 8;  // centred under the block
    line(left, diodeY, triangleLeft, diodeY);
    line(triangleRight, diodeY, right, diodeY);
    {
        QPainterPath triangle;
        triangle.moveTo(triangleLeft + 0.5, diodeY - half + 0.5);
        triangle.lineTo(triangleRight + 0.5, diodeY + 0.5);
        triangle.lineTo(triangleLeft + 0.5, diodeY + half + 0.5);
        triangle.closeSubpath();
        painter.save();
        painter.setBrush(Qt::black);
        painter.drawPath(triangle);
        painter.restore();
        line(triangleRight, diodeY - half, triangleRight, diodeY + half);
    }
    dot(left, diodeY);
    dot(right, diodeY);

    // The battery: long thin + plate on top, short thick − plate below.
    line(left - 11, plusPlateY, left + 11, plusPlateY);
    painter.fillRect(QRectF(left - 5, minusPlateY - 1, 11, 3), Qt::black);
    line(left, minusPlateY + 2, left, groundY);
    centredLetter(QStringLiteral("V"), fonts.italic, left + 22, (plusPlateY + minusPlateY) / 2 + 1);
    // A small "+" beside the long plate, drawn as two strokes to stay crisp.
    line(left - 17, plusPlateY - 6, left - 11, plusPlateY - 6);
    line(left - 14, plusPlateY - 9, left - 14, plusPlateY - 3);

    ground(left, groundY);
    ground(right, groundY);
}

const Picture Pictures[] = {
    {"Image1", 259, 76, "BMP", DrawImage1},
    {"Image2", 255, 70, "BMP", DrawImage2},
    {"Image3", 146, 137, "BMP", DrawImage3},
    {"Image4", 208, 39, "JPG", DrawImage4},
};

QImage Render(const Picture& picture, int ratio)
{
    QImage image(picture.width * ratio, picture.height * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    picture.draw(painter);
    painter.end();
    return image;
}

void Save(const QImage& image, const QString& path, const char* format)
{
    bool saved = false;
    if (std::string(format) == "JPG") {
        // Black on white: one grey channel, high quality to keep edges clean.
        saved = image.convertToFormat(QImage::Format_Grayscale8).save(path, "JPG", 95);
    } else if (std::string(format) == "BMP") {
        // Qt writes a 32-bit-per-pixel image as a 24-bit BMP.
        saved = image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
    } else {
        saved = image.save(path, format);
    }
    if (!saved)
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("wrote %s\n", qPrintable(path));
}

void CheckFont()
{
    for (bool italic : {false, true}) {
        const QFontInfo info(SerifFont(19, italic));
        if (info.family() != QStringLiteral("Liberation Serif") || info.italic() != italic)
            throw std::runtime_error("the font Liberation Serif is not installed (got " +
                                     info.family().toStdString() + ")");
    }
    if (!QFontMetricsF(SerifFont(19, false)).inFontUcs4(Minus))
        throw std::runtime_error("Liberation Serif has no minus sign");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT_FOLDER [--preview]\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    const bool preview = arguments.contains(QStringLiteral("--preview"));
    try {
        if (!folder.exists())
            throw std::runtime_error("no folder " + folder.path().toStdString());
        CheckFont();
        for (const Picture& picture : Pictures) {
            for (int ratio : {1, 2}) {
                const QImage image = Render(picture, ratio);
                const QString base = QString::fromLatin1(picture.name) +
                                     (ratio == 2 ? QStringLiteral("@2x") : QString());
                const QString extension = std::string(picture.format) == "JPG"
                                              ? QStringLiteral(".jpg")
                                              : QStringLiteral(".bmp");
                Save(image, folder.filePath(base + extension), picture.format);
                if (preview)
                    Save(image, folder.filePath(base + QStringLiteral(".png")), "PNG");
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
