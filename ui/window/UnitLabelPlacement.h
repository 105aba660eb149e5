#pragma once

#include <QPoint>

class QWidget;

// A unit label beside the label of its value. The layout leaves each value a
// fixed room up to its unit; a longer value text pushes the unit to the right
// so that it starts 4 pixels after the text, and the unit returns to its own
// place when the text is short again. Nothing else moves and the value is
// never cut.
class UnitLabelPlacement {
public:
    // Takes the unit's present position as its place in the layout.
    UnitLabelPlacement(const QWidget& value, QWidget& unit);

    // After each write of the value: the value label is already sized to its text.
    void Place();

    // With the window shown at a scale: the unit's place and the gap times
    // the scale, the place moved by the offset of the window's content.
    void SetScale(double scale, const QPoint& offset);

private:
    const QWidget& value_;
    QWidget& unit_;
    QPoint design_;
    QPoint place_;
    int gap_;
};
