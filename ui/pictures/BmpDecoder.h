#pragma once

#include <QByteArray>
#include <QImage>

// Decodes an uncompressed 24-bit Windows bitmap held in memory, the format of
// the window's pictures, into a Format_RGB888 image. Qt's own reader would
// first look through every image format plugin at the start. Throws
// BandwellError naming what is wrong for anything else: another depth or a
// compression, a header or pixel data cut short.
QImage DecodeBmp(const QByteArray& data);
