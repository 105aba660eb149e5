#include "language/ModelTexts.h"

#include <QCoreApplication>

QString TranslatedMessage(const BandwellError& error)
{
    if (!error.Pattern()) return QString::fromStdString(error.Message());
    // Filled in one pass, as the model fills it: QString::arg, applied once
    // for each text, would also replace a "%2" inside the first text.
    const QString pattern = QCoreApplication::translate("Messages", error.Pattern());
    return QString::fromStdString(BandwellError::Fill(pattern.toStdString(), error.Quoted()));
}

std::vector<ShownValue> WithTranslatedNames(std::vector<ShownValue> values)
{
    for (ShownValue& value : values)
        value.Name = QCoreApplication::translate("ValueNames", value.Name.c_str()).toStdString();
    return values;
}

std::vector<ShownValue> WithTranslatedNotes(std::vector<ShownValue> values)
{
    for (ShownValue& value : values)
        if (value.Key.starts_with("note_"))
            value.Text = QCoreApplication::translate("Notes", value.Text.c_str()).toStdString();
    return values;
}
