// The pictures of the program's canvases, drawn with QPainter: each one's name (the file name
// without ".jpg", in its exact case), its canvas size and how it is drawn.
#pragma once

#include <functional>
#include <vector>

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

#include "resources/pictures/formula.h"

namespace pictures {

struct Picture {
    QString name;
    int width, height;
    std::function<void(QImage&)> draw;  // onto a white image of the canvas size
};

// Every picture of the program, 44 of them.
std::vector<Picture> allPictures();

// Fonts of the pictures: Liberation Sans for text and labels; the equations use Liberation Serif.
QFont sans(int pixelSize, bool bold = false);
// Antialiased lines and text.
void smooth(QPainter& painter);

// ---- Equations (equations.cpp) ----
formula::Formula molarVolume();
formula::Formula scaledVolumeTemperature();
formula::Formula scaledEnthalpyTemperature();
formula::Formula molarEnthalpy();
formula::Formula eq17Slope();
formula::Formula eq17Intercept();
formula::Formula eq18LogTerm();
formula::Formula eq18LinearTerm();
formula::Formula eq18Constant();
formula::Formula liquidBranch();
formula::Formula liquidBranchBelowWaterCritical();
formula::Formula g0BelowWaterCritical();
formula::Formula g0BelowNaClTriple();
formula::Formula g0AboveNaClTriple();
formula::Formula vapourBranch();
formula::Formula distributionCoefficient();
formula::Formula haliteLiquidusAtNaClPressure();
formula::Formula normalizedCoefficient();
formula::Formula reducedPressure();
formula::Formula liquidBelowSlv();

// ---- Diagrams (diagrams.cpp) ----
void drawBoilingIsobar(QImage& image);          // Vex0
void drawHighTemperatureLiquid(QImage& image);  // exam10
void drawSingleCrossing(QImage& image);         // quellmar2019a
void drawMultipleCrossings(QImage& image);      // Quellmar2019b
void drawPhaseDiagramBelowZero(QImage& image);  // H2O_NaCl

// ---- Logo, inclusion symbols and arrows (sketches.cpp) ----
void drawLogo(QImage& image);
void drawArrow(QImage& image);
// An inclusion of the phases named by the letters of `phases` (S halite, L liquid, V vapour, I ice,
// H hydrohalite), ending in "0" for a liquid-dominated and "1" for a vapour-dominated inclusion.
void drawInclusion(QImage& image, const QString& phases);
// Two inclusion sketches with an arrow: the assemblage before and after a phase change.
void drawPhaseChange(QImage& image, const QString& before, const QString& after);

}  // namespace pictures
