#include "UnitLabelPlacement.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr int UnitLabelGap = 4;

}  // namespace

UnitLabelPlacement::UnitLabelPlacement(const QWidget& value, QWidget& unit)
    : value_(value), unit_(unit), design_(unit.pos())
{
}

void UnitLabelPlacement::Place()
{
    const int valueEnd = value_.x() + value_.width();
    unit_.move(std::max(design_.x(), valueEnd + UnitLabelGap), design_.y());
}
