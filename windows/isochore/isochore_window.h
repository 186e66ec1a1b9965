// The isochore window: an inclusion of bulk composition x and molar volume V, its homogenization,
// its intersections with the SLV curve, the molar volumes of the invariant points of x, and its
// isochore over a temperature range, optionally corrected for the quartz host, with its export.
#pragma once

#include "kit/kit.h"
#include "procedures/isochore/quartz_reference.h"

#include <array>
#include <cstdint>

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
    void showTemperatureUnit(kit::TemperatureUnit unit);
    QString temperatureText(double T) const;  // K, shown in the unit that is on

    // What an isochore table is calculated from: the inclusion and range as the fields give them,
    // the correction, the path code and the kept homogenization point and SLV crossings.
    struct TableSource {
        double x = 0.0, V = 0.0, L = 0.0, U = 0.0, delta = 0.0;
        QuartzCorrection correction = QuartzCorrection::None;
        std::int64_t code = 0;
        double Th = 0.0, Ph = 0.0;
        std::array<double, 5> T{}, P{};
        bool operator==(const TableSource&) const = default;
    };
    TableSource currentTableSource() const;
    QuartzCorrection quartzCorrection() const;
    void emptyTableIfStale();

    // Whether Globals::Exports holds the isochore of tableSource_, which the list shows: set by a
    // calculation, cleared with the list by every change that makes the table out of date.
    bool tableCurrent_ = false;
    TableSource tableSource_;
};
