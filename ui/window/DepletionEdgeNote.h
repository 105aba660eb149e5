#pragma once

#include <QString>

class QCustomPlot;

// The one-line note a position chart shows while a depletion edge lies
// beyond its fixed range, so that flat bands missing at the edge are not
// taken for the junction's: "空乏層の端がグラフの範囲外です". Created on
// first need as an item of the chart (so saved images carry it), kept
// hidden otherwise; one queued replot when it changes.
void ShowDepletionEdgeNote(QCustomPlot& plot, bool edgeOutside);

// The note's text while shown, else empty; for tests.
QString DepletionEdgeNoteText(const QCustomPlot& plot);
