// The pure NaCl window: properties at the triple point, on the melting, boiling and sublimation
// curves and in the liquid and solid fields of pure NaCl.
#pragma once

#include "kit/kit.h"
#include "procedures/pure_nacl/pure_nacl_solution.h"

#include <initializer_list>

class PureNaClWindow : public kit::Window {
public:
    PureNaClWindow();

private:
    // The six check boxes that run the selection, in the order of the table of their texts.
    enum class SelectionBox { Solid, Liquid, Vapour, Temperature, Pressure, MolarVolume };

    void Clear_Action();
    void dataEntry1a_TextChange();
    void Kelvin_Action();
    void Celsius_Action();
    void Calculate_Action();
    void dataEntry2a_TextChange();
    void CheckBoxSolid_Action();
    void CheckBoxLiquid_Action();
    void CheckBoxVapour_Action();
    void CheckBox1_Action();
    void CheckBox2_Action();
    void CheckBox3_Action();
    void Event_Activate();

    // The selection routine of every phase and parameter box; the box that ran it chooses the
    // form of a few texts.
    void UpdatePhaseSelection(SelectionBox sender);
    void showCurve(SelectionBox sender);
    void showField(SelectionBox sender);
    void showTriplePoint();
    void markInputsUnused();

    PureNaClSelection selection() const;
    void showTemperatureUnit(kit::TemperatureUnit unit);
    void showSolution(const PureNaClSolution& solution);
    void showVolume(const char* result, const char* densityLabel, double V);
    void emptyEditedResults();
    void emptyResults();
    void emptyLabels(std::initializer_list<const char*> names);
};
