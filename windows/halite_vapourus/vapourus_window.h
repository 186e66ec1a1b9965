// The halite vapourus window: the composition of the vapour saturated with halite at a given
// temperature and pressure, or the one or two pressures at which vapour of a given composition is
// saturated with halite at a given temperature, with the properties of the vapour and of halite.
#pragma once

#include "kit/kit.h"

class VapourusWindow : public kit::Window {
public:
    VapourusWindow();

    // The given quantities, chosen by the mode buttons TPRadioButton and XTRadioButton; the window
    // keeps the mode in those buttons alone.
    enum class ParameterMode { TemperaturePressure, CompositionTemperature };

private:
    void XTRadioButton_Action();
    void TPRadioButton_Action();
    void Clear_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void PushButton1_Action();
    void dataEntry2_TextChange();
    void Calculate_Action();
    void dataEntry1_TextChange();
    void Kelvin_Action();
    void Celsius_Action();
    void Event_Activate();

    // The steps that several handlers share.
    ParameterMode parameterMode() const;
    void selectMode(ParameterMode mode);
    void showTemperatureUnit(kit::TemperatureUnit unit);
    void emptySolutionValues();
    void emptyPropertyTable();
    // The typed temperature (K) and the typed pressure (MPa) or composition, the ends of the
    // temperature range and the SLV pressure, typed back as printed, taken as the limit itself.
    struct Inputs {
        double T, second;
    };
    Inputs typedInputs() const;
    void showPropertyTable(int solution);
};
