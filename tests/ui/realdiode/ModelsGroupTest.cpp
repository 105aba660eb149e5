// The real junction's models group: the presets and the custom choice, the
// lifetimes in µs, the material's species and velocity saturation for
// silicon only, and the signal on every change.
#include "realdiode/ModelsGroup.h"

#include "DopantRecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

class ModelsGroupTest : public QObject {
    Q_OBJECT

private:
    template <class T>
    static T* Child(ModelsGroup& group, const char* name)
    {
        return group.findChild<T*>(QString::fromLatin1(name));
    }

private slots:
    void textbookAtFirstThenThePresets()
    {
        ModelsGroup group;
        QVERIFY(IsTextbook(group.Models()));
        QVERIFY(!Child<QCheckBox>(group, "CheckAuger")->isEnabled());
        QSignalSpy changed(&group, &ModelsGroup::ModelsChanged);
        Child<QRadioButton>(group, "RadioPhysicalModels")->setChecked(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(group.Models() == PhysicalModels(Material::Silicon));
        QVERIFY(Child<QCheckBox>(group, "CheckFermiDirac")->isChecked());
        Child<QRadioButton>(group, "RadioTextbookModels")->setChecked(true);
        QVERIFY(group.Models() == TextbookModels());
    }

    void customFreesEachModel()
    {
        ModelsGroup group;
        Child<QRadioButton>(group, "RadioCustomModels")->setChecked(true);
        QSignalSpy changed(&group, &ModelsGroup::ModelsChanged);
        auto* auger = Child<QCheckBox>(group, "CheckAuger");
        QVERIFY(auger->isEnabled());
        auger->setChecked(true);
        Child<QCheckBox>(group, "CheckBandGapNarrowing")->setChecked(true);
        QCOMPARE(changed.count(), 2);
        DeviceModels expected;
        expected.Auger = true;
        expected.BandGapNarrowing = true;
        QVERIFY(group.Models() == expected);
        // Shown again, a choice keeps its check boxes and its kind.
        ModelsGroup other;
        other.SetModels(expected);
        QVERIFY(Child<QRadioButton>(other, "RadioCustomModels")->isChecked());
        QVERIFY(other.Models() == expected);
    }

    // τ in µs; 0 is the one the diffusion lengths imply.
    void lifetimesInMicroseconds()
    {
        ModelsGroup group;
        auto* n = Child<QDoubleSpinBox>(group, "EditLifetimeN");
        QCOMPARE(n->text(), QStringLiteral("拡散長から"));
        n->setValue(0.001);
        Child<QDoubleSpinBox>(group, "EditLifetimeP")->setValue(2.5);
        const DeviceModels m = group.Models();
        QVERIFY(qFuzzyCompare(m.ElectronLifetime, 1e-9));
        QVERIFY(qFuzzyCompare(m.HoleLifetime, 2.5e-6));
        QVERIFY(!AnyPhysicalModel(m));
        QVERIFY(!IsTextbook(m));
    }

    // Gallium arsenide: its species, no velocity saturation even in the physical set.
    void theMaterialsSpeciesAndModels()
    {
        ModelsGroup group;
        Child<QRadioButton>(group, "RadioPhysicalModels")->setChecked(true);
        group.SetMaterial(Material::GalliumArsenide);
        QVERIFY(group.Models() == PhysicalModels(Material::GalliumArsenide));
        QVERIFY(!group.Models().FieldMobility);
        auto* acceptors = Child<QComboBox>(group, "ComboAcceptorSpecies");
        QCOMPARE(acceptors->currentText(), QStringLiteral("Be (28 meV)"));
        QCOMPARE(acceptors->count(), 3);
        acceptors->setCurrentIndex(acceptors->findText("Zn (31 meV)"));
        const DeviceModels m = group.Models();
        QVERIFY(m.DopantsChosen);
        QCOMPARE(AcceptorOf(m, Material::GalliumArsenide), materialmodels::Dopant::Zinc);
        QCOMPARE(DonorOf(m, Material::GalliumArsenide), materialmodels::Dopant::Silicon);
        Child<QRadioButton>(group, "RadioCustomModels")->setChecked(true);
        QVERIFY(!Child<QCheckBox>(group, "CheckFieldMobility")->isEnabled());
        group.SetMaterial(Material::Silicon);
        QVERIFY(Child<QCheckBox>(group, "CheckFieldMobility")->isEnabled());
        QCOMPARE(Child<QComboBox>(group, "ComboDonorSpecies")->currentText(), QStringLiteral("P (45 meV)"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ModelsGroupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ModelsGroupTest.moc"
