#include "MainWindowScale.h"

#include "Bandwell.h"
#include "PictureAtSize.h"
#include "WidgetTextFields.h"
#include "WindowScale.h"

#include <QLabel>

namespace {

constexpr TextId ValueLabels[] = {
    TextId::LabelDonorDensity,      TextId::LabelAcceptorDensity,   TextId::LabelJunctionArea,
    TextId::LabelBias,              TextId::LabelDiffusionPotential, TextId::LabelDiffusionCurrentN,
    TextId::LabelDiffusionCurrentP,
};

// Image1 to Image4 by their object names.
QPixmap PictureOf(const QLabel& label, const QSize& size, qreal ratio)
{
    const int number = label.objectName().mid(5).toInt();
    return LoadPictureAtSize(number, size, ratio);
}

}  // namespace

WindowScale& AttachMainWindowScale(TFormBandwell& window)
{
    WindowScale::Hooks hooks;
    hooks.Picture = PictureOf;
    hooks.Applied = [&window](double scale, const QPoint& offset) {
        for (TextId id : ValueLabels)
            if (auto* field = dynamic_cast<LabelField*>(&window.Field(id))) field->SetScale(scale, offset);
    };
    return *new WindowScale(window, std::move(hooks));
}
