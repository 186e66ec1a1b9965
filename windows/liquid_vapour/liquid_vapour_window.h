// The liquid-vapour window: bubble points and dew points on the liquid-vapour surface of H2O-NaCl
// from two given quantities, with the valid ranges of the inputs and the properties of the
// coexisting liquid and vapour of a chosen solution.
#pragma once

#include "kit/kit.h"

#include <initializer_list>

struct PhasePropertyRow;

class LiquidVapourWindow : public kit::Window {
public:
    LiquidVapourWindow();

    // The two given quantities, chosen by the buttons TPRadioButton, XTliqRadioButton,
    // PXliqRadioButton and XTvapRadioButton; the window keeps the mode in those buttons alone.
    enum class ParameterMode {
        None,
        TemperaturePressure,
        TemperatureLiquidComposition,
        PressureLiquidComposition,
        TemperatureVapourComposition
    };

private:
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void dataEntry2_TextChange();
    void Calculate_Action();
    void LimitCalculation_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void dataEntry1_TextChange();
    void PXliqRadioButton_Action();
    void TPRadioButton_Action();
    void XTliqRadioButton_Action();
    void XTvapRadioButton_Action();
    void Clear_Action();
    void Event_Activate();

    // The steps that several handlers share.
    ParameterMode parameterMode() const;
    void selectMode(ParameterMode mode);
    void showTemperatureUnit(kit::TemperatureUnit unit);
    void emptyOutputs();
    void emptySolutionPoint();
    double typedTemperature() const;  // K, from dataEntry1 in the unit that is on
    void showPointTemperature(double T);  // T (K) into ResultT, in the unit that is on

    // The calculation of each parameter mode.
    void calculateSingleSolution(ParameterMode mode);
    void calculateDewPoints();

    // The solutions and the property table of the chosen one.
    void ShowDewSolution(const char* radio, const char* value);
    void ShowPropertyTable(double T, double P, double x, int givenPhase, const QString& missing);
    void showTableNote(const QString& note, std::initializer_list<const PhasePropertyRow*> shownRows = {});
};
