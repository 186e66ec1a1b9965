// The molar volume window: stable phases, their compositions, fractions and properties, and the
// bulk molar volume of a mixture at given temperature, pressure and composition.
#pragma once

#include "kit/kit.h"
#include "procedures/molar_volume/volume_calculation.h"

class VolumeWindow : public kit::Window {
public:
    VolumeWindow();

    void Clear_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void calculate_Action();
    void dataEntryX_TextChange();
    void dataEntryT_TextChange();
    void dataEntryP_TextChange();
    void Event_Activate();

private:
    // The steps of calculate_Action, each writing its labels from the calculation.
    void showPhases(const MixturePropertiesResult& mixture);
    void showPropertyColumns(const MixturePropertiesResult& mixture);
    void showOutsideModel(OutsideModel outside, const MixturePropertiesResult& mixture);
    void showBulkVolume(const BulkVolume& bulk, int field);

    void showTemperatureUnit(kit::TemperatureUnit unit);
    // Empties the message, the phase field, the bulk volume and the written cells of the table;
    // the phase compositions too unless told to keep them.
    enum class Compositions { Emptied, Kept };
    void emptyResults(Compositions compositions = Compositions::Emptied);
};
