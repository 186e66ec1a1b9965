// The SLV curve window: points of the halite-liquid-vapour curve above 0.1 °C from a temperature,
// a pressure or the composition of the liquid or of the vapour, with the properties of the three
// coexisting phases at the point the user picks.
#pragma once

#include "kit/kit.h"
#include "kit/solution_list.h"
#include "procedures/slv_curve/slv_solutions.h"

#include <array>

class SLVWindow : public kit::Window {
public:
    SLVWindow();

private:
    void Clear_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void dataEntry_TextChange();
    void solut1_Action();
    void solut2_Action();
    void solut3_Action();
    void Calculate_Action();
    void Limitations_Action();
    void TempRadioButton_Action();
    void XliqRadioButton_Action();
    void XvapRadioButton_Action();
    void PresRadioButton_Action();
    void Event_Activate();

    // The steps that several handlers share.
    bool parameterSelected() const;
    // The given quantity; the window keeps it in its four mode radio buttons alone.
    SlvParameterMode parameterMode() const;
    void selectMode(SlvParameterMode mode);
    void showTemperatureUnit(kit::TemperatureUnit unit);
    void emptyResults();
    void emptySolutionList();
    void emptyTable();
    void zeroKeptValues();

    void listSolutions(SlvParameterMode mode, const SlvSolutions& solutions);
    double shownTemperature(double T) const;
    void showTemperature(const kit::SolutionRow& row, double T);

    // The property table of solution k (0, 1, 2).
    void showSolutionTable(std::size_t k);
    void showPoint(const SlvPoint& point);
    void showNoPoint();

    // The solutions that the list shows as this window's own: the temperature (K) of each listed
    // point, 0 where the list shows none, and the pressure (MPa) given in the pressure mode. The
    // shared kept values may have been changed by other windows since; these are emptied with the
    // list.
    std::array<double, 3> listedTemperatures_{};
    double listedPressure_ = 0.0;
};
