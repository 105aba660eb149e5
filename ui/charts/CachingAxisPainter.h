#pragma once

#include <qcustomplot.h>

#include <QPixmap>

#include <optional>

// QCustomPlot's axis painter with less work at every replot on the screen,
// drawing the same pixels:
// - the axis title comes from a picture drawn once (laying its text out again
//   at every replot cost some 7 % of a Calculate press);
// - the tick marks go to the paint engine in one call per pen (ticks on one
//   axis never touch, so the line stroker draws each as it would alone);
// - the tick labels' parameter text, by which QCustomPlot knows when its
//   label pictures are stale, is rebuilt only when those parameters change;
// - there is a kept picture for every tick label the axis shows.
// Exports (vector output, pictures drawn without caches), antialiased axes,
// scaled or rotated painters and screens of another pixel ratio take
// QCustomPlot's own path.
class CachingAxisPainter : public QCPAxisPainterPrivate {
public:
    explicit CachingAxisPainter(QCustomPlot* plot);

    void draw(QCPPainter* painter) override;

protected:
    QByteArray generateLabelParameterHash() const override;
    void placeTickLabel(QCPPainter* painter, double position, int distanceToAxis, const QString& text,
                        QSize* tickLabelsSize) override;

private:
    bool Caches(const QCPPainter& painter) const;
    QPoint Origin() const;
    void DrawTicks(QCPPainter& painter, const QVector<double>& positions, const QPen& pen, int inward,
                   int outward) const;
    void DrawTitle(QCPPainter& painter);

    struct TitlePicture {
        QString Text;
        QFont Font;
        QColor Colour;
        QCPAxis::AxisType Type = QCPAxis::atBottom;
        int Length = -1;
        QPainter::RenderHints Hints;
        int Dpi = 0;
        int Height = 0;  // of the text's bounds, as the axis places it
        QPixmap Picture;
        QPoint Corner;  // the picture's corner from where the text is placed
    };
    TitlePicture title_;
    QSize tickLabelsSize_;

    struct LabelParameters {
        double Rotation;
        QCPAxis::LabelSide Side;
        bool Exponent;
        bool Cross;
        bool Abbreviate;
        QColor Colour;
        QFont Font;
        bool operator==(const LabelParameters&) const = default;
    };
    LabelParameters Parameters() const;
    mutable std::optional<LabelParameters> hashedParameters_;
    mutable QByteArray hash_;
};

// Gives the axis `painter` (which it then owns) with every setting of its
// present one.
void ReplaceAxisPainter(QCPAxis& axis, QCPAxisPainterPrivate* painter);

// Gives the axis a CachingAxisPainter; nothing when it has one already.
void UseCachingAxisPainter(QCPAxis& axis);
