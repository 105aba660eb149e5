#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG file held in memory with libjpeg (never Qt's JPEG plugin),
// loaded for the decode and unloaded after it (JpegLibrary.h).
// A grey-scale file gives a Format_Grayscale8 image, a colour file a
// Format_RGB888 image. Throws BandwellError carrying libjpeg's message when
// the data is not a complete, valid JPEG file: libjpeg's warnings count as
// errors too, so a truncated file ("Premature end of JPEG file") is refused
// instead of coming back partly grey. Throws BandwellError too when libjpeg
// cannot be loaded.
QImage DecodeJpeg(const QByteArray& data);
