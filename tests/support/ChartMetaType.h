#pragma once

#include "Curves.h"

#include <QMetaType>

// Lets QtTest data tables carry a chart.
Q_DECLARE_METATYPE(Chart)
