// The halite liquidus window: compositions, temperatures and pressures of halite-saturated liquid.
#pragma once

#include "kit/kit.h"
#include "procedures/halite_liquidus/liquidus_solutions.h"

class HaliteLiquidusWindow : public kit::Window {
public:
    HaliteLiquidusWindow();

    // The two given quantities, chosen by RadioButtonTP, RadioButtonPX and RadioButtonTX; the
    // window keeps the mode in those buttons alone.
    enum class ParameterMode { TemperaturePressure, PressureComposition, CompositionTemperature };

private:
    void Clear_Action();
    void dataEntry1_TextChange();
    void Celsius_Action();
    void Kelvin_Action();
    void PushButton1_Action();
    void Calculate_Action();
    void dataEntry2_TextChange();
    void RadioButtonTP_Action();
    void RadioButtonPX_Action();
    void RadioButtonTX_Action();
    void Solution1_Action();
    void Solution2_Action();
    void Event_Activate();

    // The steps that several handlers share.
    ParameterMode parameterMode() const;
    void selectMode(ParameterMode mode);
    void showTemperatureUnit(kit::TemperatureUnit unit);
    double typedTemperature() const;
    void resetSolutionList();
    void emptyTable();
    void emptySolutions();
    void emptyOutputs();
    void showSolutions(ParameterMode mode, const LiquidusSolutions& solutions);
    bool showPoint(double T, double P, double x);
    void showLiquidusTemperature(double listedCelsius);

    // The liquidus temperature (K) of the pressure-composition mode that ResultT shows as this
    // window's own result, so that a change of unit can show it again; 0 while it shows none.
    double shownSolutionTemperature_ = 0.0;
};
