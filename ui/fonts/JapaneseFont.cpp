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
    // One family name, not a list: with a second name Qt asks fontconfig to
    // sort every installed font into a fallback list for each script a text
    // uses, at start-up. Where fontconfig lists IPA Gothic first under its
    // Japanese name, Qt finds this one among the font's other names.
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(pixelSize);
    return font;
}
