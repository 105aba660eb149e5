#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The four pictures of the main window: Image1 to Image4, drawn
// black on white and stored as resources under ":/pictures/". Each exists at
// its logical size and at twice that size ("@2x") for high-density screens.
// Image1 to Image3 are 24-bit BMP files, Image4 a JPEG decoded with libjpeg.

// The logical size of picture 1 to 4: 259 x 76, 255 x 70, 146 x 137,
// 208 x 39. Throws BandwellError for any other number.
QSize PictureSize(int number);

// The resource path of picture 1 to 4 at ratio 1 or 2, e.g.
// ":/pictures/Image1@2x.bmp". Throws BandwellError for any other number or
// ratio.
QString PicturePath(int number, int ratio);

// The pixmap of picture 1 to 4 for a screen of the given device pixel ratio:
// the 2x file when the ratio is above 1, else the 1x file. The pixmap's
// devicePixelRatio is set (1 or 2) so that its logical size is
// PictureSize(number) either way; a QLabel shows it at that size. Throws
// BandwellError for a number outside 1..4, a ratio that is not a positive
// number, or a picture that cannot be read or has the wrong size, and
// LibjpegLoadError (JpegLibrary.h) for Image4 when libjpeg cannot be loaded.
QPixmap LoadPicture(int number, qreal devicePixelRatio);
