// The microthermometry window: bulk composition, molar volume and homogenization pressure from
// dissolution and homogenization temperatures or a volume fraction.
#pragma once

#include "kit/kit.h"
#include "procedures/microthermometry/th_tm_calculation.h"

class ThTmWindow : public kit::Window {
public:
    ThTmWindow();

private:
    void RadioButtonSLV1_Action();
    void RadioButtonSLV2_Action();
    void RadioButtonSLV3_Action();
    void Tmelt_TextChange();
    void RadioButtonSLV4_Action();
    void RadioButtonSLV5_Action();
    void RadioButton2b_Action();
    void RadioButton2a_Action();
    void RadioButton2c_Action();
    void RadioButton2d_Action();
    void Thomo_TextChange();
    void calculation_Action();
    void Celsius_Action();
    void Kelvin_Action();
    void Limitation_Action();
    void RadioButtonHom_Action();
    void RadioButtonVol_Action();
    void VolFrac_TextChange();
    void RadioButtonQtzNo_Action();
    void RadioButtonQtzYes_Action();
    void Event_Activate();

    // The steps that several handlers share.
    void selectDissolution(ThTm::DissolutionMode mode);
    void selectHomogenization(ThTm::HomogenizationMode mode);
    void showTemperatureUnit(kit::TemperatureUnit unit);
    void switchHomogenizationOff();
    void showHomogenizationPicture(bool shown);
    void emptyOutputs();
    void removeLimitRows();

    // The modes and inputs as the radio buttons and fields hold them; temperatures in kelvin.
    ThTm::DissolutionMode dissolutionMode() const;
    ThTm::HomogenizationMode homogenizationMode() const;
    double typedTemperature(const char* field) const;

    void showResults(const ThTm::Outcome& outcome);
};
