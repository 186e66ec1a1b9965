// Microthermometry: the bulk composition and molar volume of an inclusion from the phases observed at
// the observation state and the homogenization temperature, along the homogenization path of its
// mode, with the verdict on the bulk found.
// Conventions as in model/water/water.h.
#pragma once

#include <array>
#include <optional>

#include "model/isochore/homogenization.h"

// Microthermometry: the homogenization path of Th_Tm_calculationSLV.
namespace ThTmMode {
inline constexpr int Bubble = 0;    // liquid + vapour homogenize into the liquid
inline constexpr int Dew = 1;       // liquid + vapour homogenize into the vapour
inline constexpr int Liquidus = 2;  // liquid + halite homogenize by halite dissolution
}  // namespace ThTmMode

// The boundary on which the bulk of the mode's path homogenizes.
int ThTm_Boundary(int mode);

// Homogenization temperature and pressure of the bulk (x, V) along the mode's path, searched as by
// Th_Tm_calculationSLV for each trial (strict 0); all zeros where the search finds no point of the
// bulk (homogenization::fillsInclusion) and for any other mode. By halite dissolution in a quartz
// host the point is the first dissolution on heating: the lowest crossing of the liquidus isopleth
// of x by the inclusion's volume, where that lies below the point of
// Homogenization_Liquidus_Correction; in a host or not, that crossing where the point of
// Homogenization_Liquidus_Correction is not where the inclusion's isochore meets the isopleth of x
// (meetsIsochoreOnHaliteLiquidus: beside the fold of the liquidus). Th and Ph are shown to `digits`
// significant digits
// (BubbleHomogenizationSearch, DewHomogenizationSearch).
HomogenizationPoint ThTm_Homogenization(int mode, double x, double V, double Vq_ref, int digits);

// [0] bulk mole fraction NaCl, [1] bulk molar volume at the observation state (cm3/mol),
// [2] liquid volume fraction there (0 to 1), [3] homogenization pressure (MPa), 0 where the search
// of the bulk's homogenization found no point of it; zeros on failure.
using ThTmSolution = std::array<double, 4>;
namespace ThTmSlot {
inline constexpr int Composition = 0;
inline constexpr int MolarVolume = 1;
inline constexpr int LiquidFraction = 2;
inline constexpr int Pressure = 3;
}  // namespace ThTmSlot

// How far the homogenization temperature of a microthermometric bulk, fed back into the homogenization
// of its path, may lie from the observed one (K). Bulks that the search has converged on homogenize
// within 1e-4 K of it, within 0.04 K at the model's upper temperature; half the 0.1 K resolution of a
// heating stage separates them from bulks that homogenize elsewhere.
inline constexpr double kThTmHomogenizationTolerance = 0.05;

// Bulk composition and molar volume of an inclusion whose liquid (VL, xL) and second phase (V2, x2;
// halite in mode Liquidus, x2 not read) at the observation state homogenize at Th by the mode's path.
// Tm, the dissolution temperature, is read in mode Bubble only. With strict 0, where the bracketed
// search of the liquid fraction ends on a bulk that does not homogenize within
// kThTmHomogenizationTolerance of Th, or whose homogenization point is no state of it (the path's
// phase there lacks the bulk's quartz-corrected volume), the fractions that its bracket leaves out
// are searched too, and the first bulk found there that is such a state is returned instead. The
// dew-point homogenizations of these searches take the limit points of the reference volume only;
// where they find no bulk in a quartz host, the searches are made again with those of the volume at
// the critical point as well (kDewAttempts). In a quartz host, by halite dissolution the
// solution is a bulk whose halite dissolves first at Th (ThTm_Homogenization); into the vapour it
// lies on the branch of the dew-point curve of the bulk without the host: where the searches find no
// bulk, or one less dense than the bracket's dew point at the dew-point limit curve (or at 1473.15 K),
// the bracket and the denser bulks beyond it are searched in pieces. Without a host, dew points of
// brine whose liquid holds more salt than kNearlyPureWater are searched in pieces as well where the
// bracketed search ends on no accepted bulk: only a bulk whose dew-point search finds no point counts
// as homogenizing above the model's range there. Th and Ph of the homogenizations
// are shown to `digits` significant digits (ThTm_Homogenization).
ThTmSolution Th_Tm_calculationSLV(int mode, double Th, double Tm, double VL, double xL, double V2, double x2,
                                  double Vq_ref, int strict, int digits);

// Whether the liquid (VL, xL) and halite (molar volume VH) of the observation state make no bulk
// that dissolves its halite at Th below 600 MPa because the homogenization pressure would lie above:
// the bulk that has the composition of the halite-saturated liquid at Th and 600 MPa, with the
// volume the quartz host (Vq_ref, 0 for none) gives it there, is denser than that liquid. False
// where the mixture has no such bulk.
bool ThTm_LiquidusAbove600MPa(double Th, double VL, double xL, double VH, double Vq_ref);

// How close to the observed Th the homogenization of a microthermometric bulk comes. Closed: within
// half a unit of the last of the shown significant digits of Th in degrees Celsius, or, where the
// searches close no nearer, at Th as the bulk's shown digits allow or between two bulks of the
// closing that cross Th steadily. Otherwise the bulk of the observed phases that homogenizes nearest
// Th, and why none comes nearer:
// - AcrossBreak: beside a break of the model, where the homogenization temperature jumps across Th
//   as the liquid fraction changes (the parts of the critical curve join at 600 degrees C, the
//   boiling pressure of water changes its equation above 365 degrees C): two bulks closer in the
//   fraction than the closing resolves homogenize on either side of Th farther apart than the
//   searches close, or the closing's steps cross Th onto bulks beyond the model's range;
// - NoneNearer: no jump across Th was measured: the closing ends on one side of Th (at an extremum
//   of the homogenization temperature in the liquid fraction, or where its steps reach a bulk whose
//   search reaches no temperature or that homogenizes more than a heating stage's 0.1 K from Th),
//   or its trials cross Th between two bulks that it neither resolves nor finds both homogenizing;
// - AtUpperLimit: at the model's upper temperature, where the searches of the bulk end.
enum class ThTmReach { Closed, AcrossBreak, NoneNearer, AtUpperLimit };

// Half a unit of the last of `digits` significant digits of the temperature T (K) shown in degrees
// Celsius (K).
double ThTm_ShownTemperatureResolution(double T, int digits);

// Th_Tm_calculationSLV (strict 0) with the verdict on its bulk: the homogenization point of the bulk
// along the mode's path as a heating stage shows it (ThTm_Homogenization), and whether that lies
// within kThTmHomogenizationTolerance of Th and is the homogenization of the bulk (IsHomogenization).
// An accepted bulk is closed to Th along the liquid fraction to ThTm_ShownTemperatureResolution, its
// x, V, fraction and pressure those of that one evaluation, but for the pressure of a bubble point:
// the bulk's bubble pressure closed in on to its last bits at its bubble point, itself closed in on
// beside the one its search found (ClosedBubblePoint). Where no bulk of the observed phases comes
// that close, the bulk that homogenizes nearest Th among those the closing reached, and `reach` says
// why. Where the search of the fraction closes across a jump of the homogenization
// temperature (at the quartz host's alpha-beta transition the first homogenization jumps by kelvins
// between bulks closer than it resolves) on a trial beyond the jump, the bulk beside the jump on the
// near side is taken where it first homogenizes within kThTmHomogenizationTolerance of Th (below Th
// holding no liquid + vapour at Th), the jump measured between the two.
// At that kink the homogenization search of a bulk can close on a later bubble point than the first
// on heating, and the two part: where the closing measures a jump of the search's point across Th,
// the bulk whose first homogenization on heating lies within the resolution of Th, one fluid a
// heating stage's 0.01 K past it, is shown instead where the closing on the first homogenization
// finds one; where the bulk of the search's point at Th homogenized first below it, the bulks beside
// it are closed on their first homogenization, and the one that first homogenizes within the
// resolution of Th, or the one nearer Th of the two across a measured jump of the first
// homogenization within kThTmHomogenizationTolerance of Th, is shown. Where that finds none either
// and the host folds the path, the bulk at an end of a jump of the first homogenization beside the
// bulk turned back (or the one the search settled on) is shown where it first homogenizes within
// kThTmHomogenizationTolerance of Th: at the lower end where its stretch of one fluid comes to last,
// at the upper end where it first homogenizes at the kink.
// In a quartz host, where that search finds no bulk homogenizing at Th (the host's alpha-beta
// transition can fold the path of a bulk, whose boundary then meets the inclusion at several
// temperatures), the bulk is sought on its boundary at Th itself: the one whose second phase
// disappears there on heating, its point that homogenization. Where the isotherm holds a bulk on
// its boundary at Th that is not the homogenization a heating stage shows there, `fold` says why:
// on heating its second phase comes back at Th, or just past it where the bulk only touches its
// boundary at Th (its first homogenization, ThTm_Homogenization, lies above Th), or it homogenized
// first below Th, at `firstHomogenization` (K) where the homogenization search of that bulk gives it
// (0 where not).
// In a quartz host where no bulk of the observed phases meets the mode's boundary near Th (above the
// melting temperature of halite at 600 MPa, or the dew-point limit curve's temperature of the richest
// observed phase), none homogenizes at Th and the bulk is not sought: the refusal carries none, but on
// the halite liquidus that of the first search of the liquid fraction where its bracket reaches
// fractions the observed phases make.
// Where the bulk is refused, `homogenization` is its point where the search of the bulk found one
// that is not at Th, zeros where that search found none. `closedAt` is where the homogenization search
// of the bulk's own search closed: its homogenization point, or, where it found none, the point it
// ended on, which is no homogenization; none where it closed on no temperature or no bulk was found.
enum class ThTmFold { None, SecondPhaseReturns, HomogenizedBelow };
struct ThTmSearch {
    ThTmSolution solution{};
    HomogenizationPoint homogenization{};
    bool homogenizesAtTh = false;
    ThTmReach reach = ThTmReach::Closed;
    ThTmFold fold = ThTmFold::None;
    double firstHomogenization = 0.0;
    std::optional<HomogenizationPoint> closedAt;
};
ThTmSearch ThTm_Search(int mode, double Th, double Tm, double VL, double xL, double V2, double x2, double Vq_ref,
                       int digits);

// The inclusion that is the liquid of composition x at its bubble point at Th (K), below the
// temperatures at which microthermometry mixes the observed liquid and vapour (a liquid that is one
// liquid at room temperature shows its bubble only on cooling): its bubble pressure P (MPa) and the
// liquid's molar volume there, which the inclusion has at Th in the host of reference volume Vq_ref
// (0 for none), and V, its volume at the host's reference state. Its first homogenization on heating
// from the triple point of water, sought up to T_hi (K) along its bubble-point curve
// (firstHomogenizationAbout), to half a unit of the last of `digits` significant digits of Th in
// degrees Celsius: firstHomogenization (K, 0 where none was found up to T_hi); oneLiquidBelow where the
// inclusion is one liquid at and below Th; undecided where the walk down the curve could not close on
// a homogenization below Th. hasLiquid false (and nothing else set) where the liquid of x has no
// bubble point at Th. firstHomogenizationP: the bubble pressure of x at its first homogenization,
// closed in on to its last bits (LV_ClosedBubblePressure), the pressure at which it turns one fluid.
struct ThTmLiquidAtTh {
    bool hasLiquid = false;
    double P = 0.0, VL = 0.0, V = 0.0;
    double firstHomogenization = 0.0, firstHomogenizationP = 0.0;
    bool oneLiquidBelow = false;
    bool undecided = false;
};
ThTmLiquidAtTh ThTm_BubbleLiquidAtTh(double Th, double x, double Vq_ref, double T_hi, int digits);
// The least fill of its bubble-point curve by the inclusion of composition x and volume V (cm3/mol, at
// the reference state of the host of reference volume Vq_ref, 0 for none) in its stretch of liquid +
// vapour that ends at T_hi (K), where it turns one liquid, sought down to T_lo: the liquid of x at its
// bubble pressure over the inclusion's volume there, least where it holds liquid + vapour most
// clearly (leastFillBelow); none where the curve has no point of x there.
std::optional<double> ThTm_LeastBubbleFill(double x, double V, double Vq_ref, double T_lo, double T_hi);
