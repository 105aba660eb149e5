#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <qcustomplot.h>

// The texts of a window drawn narrower than they need, so cut: a chart's
// legend entry squeezed below its size, a label shown on one line narrower
// than its text. Each named with its chart or label and its text.
inline QStringList CutTexts(QWidget& window)
{
    QStringList cut;
    for (QCustomPlot* plot : window.findChildren<QCustomPlot*>()) {
        if (!plot->legend->visible()) continue;
        plot->replot();
        for (int i = 0; i < plot->legend->itemCount(); ++i) {  // a grid's cells, the last ones empty
            const QCPAbstractLegendItem* item = plot->legend->item(i);
            if (item && item->outerRect().width() < item->minimumOuterSizeHint().width())
                cut << plot->objectName() + QStringLiteral(" legend entry ") + QString::number(i);
        }
    }
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty() && label->width() < label->sizeHint().width())
            cut << label->objectName() + QStringLiteral(": ") + label->text();
    return cut;
}
