#pragma once

#include "numbers/NumbersPanel.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <qcustomplot.h>

// The texts of a window drawn narrower than they need, so cut: a chart's
// legend entry squeezed below its size, a numbers panel's label narrower
// than its text. Each named with its chart or panel and its text.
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
    for (NumbersPanel* panel : window.findChildren<NumbersPanel*>())
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->width() < label->sizeHint().width())
                cut << panel->parentWidget()->objectName() + QStringLiteral(" panel: ") + label->text();
    return cut;
}
