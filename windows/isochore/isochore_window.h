// The isochore window: an inclusion of bulk composition x and molar volume V, its homogenization,
// its intersections with the SLV curve, the molar volumes of the invariant points of x, and its
// isochore over a temperature range, optionally corrected for the quartz host, with its export.
#pragma once

#include "app/kit/kit.h"

class IsochoreWindow : public kit::Window {
public:
    IsochoreWindow();

private:
    // Inputs: composition, molar volume and temperature range.
    void dataEntryX_TextChange();
    void dataEntryV_TextChange();
    void temperatureRange_TextChange();  // lowerT, upperT and interval

    // The isochore table and its export.
    void calculate_Action();
    void Export_Action();

    // Classification of the inclusion and the invariant points of its composition.
    void homogenization_Action();
    void SLV_Inter_Action();
    void limitations_Action();

    // Quartz correction, temperature unit, clearing, examples and activation.
    void correction_Action();  // RadioButtonNo, RadioButtonYesHom and RadioButtonYesSLV
    void Kelvin_Action();
    void Celsius_Action();
    void clear_Action();
    void triples_Action();
    void Event_Activate();

    // The steps that several handlers share.
    void showDensity(double x, double V);
    void hideStrip();
    void showStrip(std::int64_t pathCode);
    void emptyLabels(std::initializer_list<const char*> names);
    void emptyLabels(std::span<const char* const> names);
    void emptyRangeAndTable();
    void emptyTable();
    void showTemperatureUnit(bool celsius);
    QString temperatureText(double T) const;  // K, shown in the unit that is on

    // Whether Globals::Exports holds the isochore of the inclusion, range and correction shown:
    // set by a calculation, cleared by every change that makes the table out of date.
    bool tableCurrent_ = false;
};
