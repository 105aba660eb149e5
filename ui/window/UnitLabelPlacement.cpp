#include "UnitLabelPlacement.h"

#include <QWidget>

#include <algorithm>

int UnitLabelLeft(int valueEnd, int designLeft) { return std::max(designLeft, valueEnd + UnitLabelGap); }

UnitLabelPlacement::UnitLabelPlacement(const QWidget& value, QWidget& unit)
    : value_(value), unit_(unit), design_(unit.pos())
{
}

void UnitLabelPlacement::Place()
{
    const int valueEnd = value_.x() + value_.width();
    unit_.move(UnitLabelLeft(valueEnd, design_.x()), design_.y());
}
