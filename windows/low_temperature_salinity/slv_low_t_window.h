// The low-temperature salinity window: salinity from ice or hydrohalite dissolution and back,
// by eight published equations at once.
#pragma once

#include "kit/kit.h"

// A kit::Window. Only its constructor is public, so the private handlers below run only through
// the window's own event wiring.
class SLVlowTWindow : public kit::Window {
public:
    SLVlowTWindow();

private:
    // Handlers for the window's controls and its activation, each named after the control and the
    // event it answers.
    void RadioButtonIce_Action();
    void RadioButtonHH_Action();
    void RadioButtonT_Action();
    void RadioButtonSw_Action();
    void RadioButtonSx_Action();
    void Celsius_Action();
    void Kelvin_Action();
    void Calculate_Action();
    void PushButton1_Action();
    void DataEntryQ_TextChange();
    void Event_Activate();

    // Helpers shared by the handlers: switching captions and units, and emptying or filling the
    // results. Captions and parameter texts arrive ready-made as QString.
    void phaseChanged();
    void salinityModeChosen(const char* button, const QString& parameterText);
    void showTemperatureUnit(kit::TemperatureUnit unit);
    void emptyInput();
    void clearResults();
    void setResultUnits(const QString& unit);
    void setAllResults(const QString& text);
    void showTemperatureCaptions(const QString& resultCaption);
    void showSalinityCaptions(const QString& parameterText, const QString& resultCaption);
};
