// The critical curve window: the critical point of H2O-NaCl from its temperature, pressure or
// composition, with the properties of the critical fluid.
#pragma once

#include "kit/kit.h"

class CriticalCurveWindow : public kit::Window {
public:
    CriticalCurveWindow();

    // The given quantity, chosen by the mode buttons TempRadioButton, PresRadioButton and
    // XRadioButton; the window keeps it in those buttons alone.
    enum class ParameterMode { TemperatureInput, PressureInput, CompositionInput };

private:
    void Kelvin_Action();
    void Celsius_Action();
    void Clear_Action();
    void TempRadioButton_Action();
    void PresRadioButton_Action();
    void XRadioButton_Action();
    void dataEntry_TextChange();
    void Limitations_Action();
    void Calculate_Action();
    void Event_Activate();

    // The steps that several handlers share.
    ParameterMode parameterMode() const;
    void selectMode(ParameterMode mode);
    void showTemperatureUnit(kit::TemperatureUnit unit);
    void emptyInput();
    void emptyResults();
    void placeUnitGroup(int groupTop);

    // The critical point of one press: K, MPa, mole fraction NaCl; 0 where none was found.
    struct CriticalPoint {
        double T = 0.0, P = 0.0, x = 0.0;
    };
    CriticalPoint fromTemperature(double typed);
    CriticalPoint fromPressure(double typed);
    CriticalPoint fromComposition(double typed);
    void showCriticalTemperature(double T);
    void showComposition(double x);
    void showNoComposition();
    void showProperties(const CriticalPoint& point);

    // The critical temperature (K) that Result2 shows as this window's own result of the pressure
    // or composition mode, so that a change of unit can show it again; 0 while Result2 shows none.
    double shownCriticalTemperature_ = 0.0;
};
