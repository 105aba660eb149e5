#pragma once

#include <qcustomplot.h>

// How deep a zoom may go on one axis: as long as the axis still shows at least
// two labels (its own ticker's, not cut by the widget's border) and no two
// neighbouring labels read the same. Below that the labels stop telling one
// place from another.

// Whether the axis, showing `range` in its current plot area, is labelled
// that way.
bool RangeLabelledReadably(QCPAxis& axis, const QCPRange& range);

// `wanted` when it is labelled readably; otherwise the smallest range around
// the same centre (the middle on a linear axis, the geometric middle on a
// logarithmic one) that is, to within 1 % of its size; `fallback` when there
// is none.
QCPRange LimitZoomRange(QCPAxis& axis, const QCPRange& wanted, const QCPRange& fallback);
