// The isochore export file: a header that describes the inclusion, then one line per temperature
// step of the isochore table, in Windows-1252 with the degree sign as byte 0xB0.
#pragma once

#include "model/isochore/isochore_table.h"

#include <QByteArray>
#include <QString>

#include <span>

// What the header says of the inclusion (K, MPa, cm3/mol, mole fraction NaCl).
struct IsochoreExportHeader {
    double x = 0.0, V = 0.0;
    IsochorePathBounds bounds;  // homogenization point and SLV intersections 1 to 5
};

// The file name of an inclusion of molar volume V: V as the window shows numbers, then ".txt".
QString IsochoreExportFileName(double V);

// The whole file: header lines, then one line per row; lines end with "\n".
QByteArray IsochoreExportFile(const IsochoreExportHeader& header, std::span<const IsochoreTableRow> rows);
