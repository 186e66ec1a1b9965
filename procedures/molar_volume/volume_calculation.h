// The molar volume window's "calculate": the stable phases of a mixture at T, P and bulk x, each
// phase's property column, why a column lacks a value of its own, and the bulk molar volume with
// the volume fraction of each phase. Plain computations without Qt.
#pragma once

#include "model/h2o_nacl/mixture_properties.h"

// Why a fluid column of the mixture lacks a value of its own, the pressure first: a pressure below
// kLowestResolvedPressure; a scaled temperature (Driesner 2007) at or below 0 K, of the molar
// volume, of the enthalpy, or of both; else a phase with a share of the bulk and no molar volume
// (hasPhaseVolume; halite none).
enum class OutsideModel {
    None,
    UnresolvedPressure,
    VolumeScaledTemperature,
    EnthalpyScaledTemperature,
    BothScaledTemperatures,
    NoPhaseVolume,
};

// The bulk molar volume S (cm3/mol) and the share of it in each phase. Where the split into phases
// is no answer, or a phase with a share of the bulk has no molar volume of its own, there is none
// (answered false); where the volumes add up to no positive S, there is no S to show and no share.
struct BulkVolume {
    bool answered = false;
    double S = 0.0;
    // Volume fractions cV / S, cL / S, cS / S; 0 where S or the phase's contribution is not positive.
    double vapour = 0.0, liquid = 0.0, halite = 0.0;
    // In a field of two phases S comes from the volume fractions of the phases.
    bool fromTwoPhases = false;
};

struct VolumeCalculation {
    MixturePropertiesResult mixture;
    OutsideModel outside = OutsideModel::None;
    BulkVolume bulk;
};

// The mixture of bulk composition x at T (K) and P (MPa), inside the window's check of its input
// (T above the lowest temperature of the SLV curve, x in (kFieldLowestComposition, 1), P > 0).
VolumeCalculation MolarVolumeCalculation(double T, double P, double x);
