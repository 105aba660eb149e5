#pragma once

#include <QString>

// What a chart's file is written as.
enum class SaveFormat { Png, Svg, Pdf, Csv };

struct SaveTarget {
    QString Path;
    SaveFormat Format = SaveFormat::Png;
};

// The file a typed name stands for: a suffix png, svg, pdf or csv (any case)
// decides the format and the name is kept; any other name takes the chosen
// filter's format with its suffix appended ("a" under SVG → "a.svg",
// "a.svg" under PNG → an SVG named "a.svg").
SaveTarget ResolveSavePath(const QString& typed, SaveFormat filterFormat);

// "png", "svg", "pdf", "csv".
QString SaveSuffix(SaveFormat format);
