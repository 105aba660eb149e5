#pragma once

#include "Conditions.h"
#include "DeviceModels.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

// The real junction's choice of physical models: textbook (the default, the
// textbook's constants), physical (every model) or custom (one check box a
// model), the lifetimes τn and τp (0: those the diffusion lengths imply) and
// the dopant species of the material.
class ModelsGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit ModelsGroup(QWidget* parent = nullptr);

    DeviceModels Models() const;
    // Shows the models (custom where they are neither set).
    void SetModels(const DeviceModels& models);
    // The material the choice is for: its species, and velocity saturation
    // for silicon only.
    void SetMaterial(Material material);
    void Retranslate();

signals:
    // Whenever the choice changed.
    void ModelsChanged();

private:
    void ShowChoice();
    void FillSpecies();

    Material material_ = Material::Silicon;
    bool showing_ = false;  // while the widgets are set from a choice: no signal
    QRadioButton* textbook_;
    QRadioButton* physical_;
    QRadioButton* custom_;
    QCheckBox* mobility_;
    QCheckBox* lifetime_;
    QCheckBox* auger_;
    QCheckBox* bandGapNarrowing_;
    QCheckBox* ionisation_;
    QCheckBox* fermiDirac_;
    QCheckBox* fieldMobility_;
    QDoubleSpinBox* lifetimeN_;
    QDoubleSpinBox* lifetimeP_;
    QLabel* speciesLabel_;
    QComboBox* donor_;
    QComboBox* acceptor_;
};
