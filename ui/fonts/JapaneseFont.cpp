#include "JapaneseFont.h"

#include <QStringList>

QString JapaneseFontFamily()
{
    return QStringLiteral("ＭＳ Ｐゴシック");
}

void InsertJapaneseFontSubstitution()
{
    static const bool inserted = [] {
        // Both names under which fontconfig lists IPA P Gothic.
        QFont::insertSubstitutions(JapaneseFontFamily(),
                                   {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
        return true;
    }();
    (void)inserted;
}

QFont JapaneseFont(int pixelSize)
{
    InsertJapaneseFontSubstitution();
    QFont font(JapaneseFontFamily());
    font.setPixelSize(pixelSize);
    return font;
}

QFont NumberFont(int pixelSize)
{
    QFont font;
    // Both names under which fontconfig lists IPA Gothic.
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    font.setPixelSize(pixelSize);
    return font;
}
