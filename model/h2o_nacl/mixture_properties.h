// A mixture of bulk composition x at T and P split into its stable phases: the phase field, the
// composition and molar fraction of each phase by the lever rule, each phase's property column
// and the bulk molar volume, the phase volumes weighted by their molar fractions. Without Qt.
#pragma once

#include <optional>

#include "model/h2o_nacl/phase_properties.h"

struct MixturePropertiesResult {
    int field = PhaseField::VapourField;  // PhaseField of (T, P, x)
    // Compositions, mole fraction NaCl; 0 for a phase that is absent (halite: 1 when present).
    double xV = 0.0, xL = 0.0, xS = 0.0;
    // Molar fractions: the share of the amount of substance H2O + NaCl in each phase. Where the
    // two compositions of a pair coincide the lever rule has no answer: fractionsDefined is false
    // and the fractions stay 0. Outside the pair's compositions they fall below 0 or above 1.
    double fV = 0.0, fL = 0.0, fS = 0.0;
    bool fractionsDefined = true;
    // Whether the split into phases is an answer: every phase composition and every molar fraction
    // a fraction in [0, 1]. Where it is none, no phase contributes a volume and there is no bulk
    // molar volume.
    bool splitValid = true;
    // A bulk that the phase field puts beside halite below the SLV pressure, where the vapour beside
    // halite (the vapour limb there, whose x grows as 1/P at low pressure and passes 1 below the
    // sublimation pressure of halite) holds more NaCl than the bulk: no lever rule puts the bulk
    // between that vapour and halite. Halite does not saturate such a vapour: the mixture is one
    // vapour of the bulk's x (field VapourField), as the phase field gives a bulk of x up to 0.098998
    // below the vapour that halite saturates at its x.
    bool haliteUnsaturatedVapour = false;
    // Property columns of the phases whose composition is positive and at most 1 (halite: when
    // present).
    std::optional<PhasePropertyRow> vapour, liquid;
    std::optional<HalitePropertyRow> halite;
    // Volume contributions fraction * molar volume of the phases with a positive fraction, and
    // their sum, the bulk molar volume; cm3/mol.
    double cV = 0.0, cL = 0.0, cS = 0.0, S = 0.0;
    // Whether every phase with a positive fraction has a molar volume of its own (hasPhaseVolume;
    // halite a positive one). Where one has none, S is the sum of the others and no bulk molar volume.
    bool volumesFound = true;
};

// A mole fraction of a phase or a molar fraction of the amount of substance: a number in [0, 1].
bool isFraction(double value);

// The stable phases of a mixture at T (K), P (MPa) and bulk composition x, whose liquid volumes
// are those at a given temperature and pressure (Eq17Test::PressureTest). The caller checks the
// input range of Field_Definition first; `digits` is that of Field_Definition.
MixturePropertiesResult MixtureProperties(double T, double P, double x, int digits);
