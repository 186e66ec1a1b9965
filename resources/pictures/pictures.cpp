/*
 * Builds the table of every picture that the build step writes, pairing each file name and canvas
 * size with a function that draws onto a white image of that size. Equations are made into formula
 * trees only when drawn and fitted to the canvas by formula::drawFitted at a preferred font size.
 * Inclusion sketches take their phase letters from their own name, and phase-change strips carry
 * the before and after assemblages. Diagrams, the logo and the arrow are given their drawing
 * functions directly.
 */
#include "resources/pictures/pictures.h"

#include <QPainter>

namespace pictures {

// Hinting is turned off so glyphs keep their outline shapes instead of being snapped to the pixel
// grid.
QFont sans(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Both hints are needed: Antialiasing covers lines and filled shapes, and TextAntialiasing covers
// glyphs. Each painter must get them before it draws.
void smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

namespace {

// The lambda keeps only the function pointer and the size, so the formula tree is built each time
// the picture is drawn, not when the table is made.
Picture equation(const char* name, int width, int height, formula::Formula (*make)(), int preferredSize)
{
    return {QString::fromLatin1(name), width, height,
            [make, preferredSize](QImage& image) { formula::drawFitted(image, make(), preferredSize); }};
}

// Every inclusion sketch gets a 40 by 40 canvas. The name minus its last letter is what
// drawInclusion reads: phase letters followed by 0 or 1.
Picture inclusion(const char* name)
{
    const QString phases = QString::fromLatin1(name).chopped(1);  // "LV0a" -> "LV0"
    return {QString::fromLatin1(name), 40, 40, [phases](QImage& image) { drawInclusion(image, phases); }};
}

// The two assemblage names are converted once and copied into the lambda, which draws them on a
// 110 by 52 canvas.
Picture phaseChange(const char* name, const char* before, const char* after)
{
    const QString from = QString::fromLatin1(before), to = QString::fromLatin1(after);
    return {QString::fromLatin1(name), 110, 52, [from, to](QImage& image) { drawPhaseChange(image, from, to); }};
}

}  // namespace

std::vector<Picture> allPictures()
{
    // Each name becomes "<name>.jpg" in the output folder, so its case must match what the windows
    // load. Entries given with braces and a function name use that diagram or sketch function as
    // it stands.
    return {
        {QStringLiteral("Logo10"), 354, 74, drawLogo},
        // Molar volume window and molar-volume notes
        equation("Vm0", 207, 30, molarVolume, 17),
        equation("TV0", 125, 24, scaledVolumeTemperature, 17),
        {QStringLiteral("Vex0"), 485, 250, drawBoilingIsobar},
        equation("o1a", 240, 50, eq17Slope, 17),
        equation("o0a", 255, 25, eq17Intercept, 17),
        {QStringLiteral("exam10"), 485, 310, drawHighTemperatureLiquid},
        equation("o4a", 254, 80, eq18LogTerm, 16),
        equation("o5a", 198, 45, eq18LinearTerm, 17),
        equation("o3a", 259, 25, eq18Constant, 17),
        // Liquid-branch notes
        equation("def10", 430, 28, liquidBranch, 17),
        equation("def20", 549, 30, liquidBranchBelowWaterCritical, 17),
        equation("def30", 452, 55, g0BelowWaterCritical, 17),
        equation("def40", 403, 55, g0BelowNaClTriple, 17),
        equation("def50", 355, 55, g0AboveNaClTriple, 17),
        // Vapour-branch notes
        equation("defvap10", 253, 45, vapourBranch, 18),
        equation("defvap20", 266, 45, distributionCoefficient, 17),
        equation("defvap30", 205, 45, haliteLiquidusAtNaClPressure, 17),
        equation("defvap40", 292, 50, normalizedCoefficient, 16),
        equation("defvap50", 127, 45, reducedPressure, 16),
        equation("defvap60", 191, 25, liquidBelowSlv, 17),
        // Enthalpy notes
        equation("enthal0", 224, 30, scaledEnthalpyTemperature, 17),
        equation("EnthalpyChange0", 471, 50, molarEnthalpy, 17),
        // SLV-curve notes and the phase diagram below 0 °C
        {QStringLiteral("quellmar2019a"), 400, 276, drawSingleCrossing},
        {QStringLiteral("Quellmar2019b"), 400, 274, drawMultipleCrossings},
        {QStringLiteral("H2O_NaCl"), 400, 358, drawPhaseDiagramBelowZero},
        // Phase-change strip of the isochore window
        {QStringLiteral("arrow0"), 30, 26, drawArrow},
        inclusion("L0a"),
        inclusion("LV0a"),
        inclusion("LV1a"),
        inclusion("V1a"),
        inclusion("SL0a"),
        inclusion("SV1a"),
        inclusion("SLV0a"),
        inclusion("SLV1a"),
        // Microthermometry: homogenization and dissolution
        phaseChange("t2ax", "LV0", "L0"),
        phaseChange("t2bx", "LV1", "V1"),
        phaseChange("t2cx", "SL0", "L0"),
        phaseChange("t2dx", "SV1", "V1"),
        phaseChange("SLV1ax", "ILV0", "LV0"),
        phaseChange("SLV2ax", "HLV0", "LV0"),
        phaseChange("SLV3ax", "SLV0", "LV0"),
        phaseChange("SLV4ax", "SLV0", "SL0"),
        phaseChange("SLV5ax", "SLV1", "SV1"),
    };
}

}  // namespace pictures
