// The isochore export file.
#include "windows/isochore/isochore_export.h"

#include "kit/number_text.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_table.h"
#include "model/water/water.h"

#include <QStringList>

namespace {


QString number(double value)
{
    return kit::formatNumber(value);
}

// A header line of one point: the label, then T converted from kelvin to degrees Celsius by
// subtracting kCelsiusZero, then P in MPa.
QString conditionsLine(const char* what, double T, double P)
{
    return QString::fromLatin1(what) + number(T - kCelsiusZero) + QStringLiteral(" \u00B0Celsius and ") + number(P) +
           QStringLiteral(" MPa");
}

}  // namespace

QString IsochoreExportFileName(double V)
{
    return kit::formatNumber(V) + QStringLiteral(".txt");
}

QByteArray IsochoreExportFile(const IsochoreExportHeader& header, std::span<const IsochoreTableRow> rows)
{
    const IsochorePathBounds& b = header.bounds;
    // Mean molar mass (g/mol) over molar volume (cm3/mol) gives the density in g/cm3.
    const double density = MeanMolarMass(header.x) / header.V;

    QStringList lines;
    lines << QStringLiteral("H2O-NaCl fluids (liquid, vapour, and solid)")
          << QStringLiteral("reference: Ordalix-NaCl, version 1.0.0")
          << QStringLiteral("Ordalix_NaCl: computer program to calculate p-T-V-x properties in the H2O-NaCl system "
                            "applied to fluid inclusion research and pore fluid calculation")
          << QString() << QStringLiteral("Molar Volume = ") + number(header.V) + QStringLiteral(" cm3/mol")
          << QStringLiteral("Density = ") + number(density) + QStringLiteral(" g/cm3")
          << QStringLiteral("x(NaCl) = ") + number(header.x);
    // The homogenization line needs Th above 0 degrees Celsius in kelvin and a positive Ph; a Th
    // between 0 K and kCelsiusZero writes neither this line nor the next.
    if (b.Th > kCelsiusZero && b.Ph > 0.0) lines << conditionsLine("Homogenization conditions: ", b.Th, b.Ph);
    // A Th of 0 or less means that no homogenization point is kept.
    if (b.Th <= 0.0) lines << QStringLiteral("Homogenization conditions are not included");
    // Each of the five kept intersections is written only with a temperature above the triple
    // point of water and a positive pressure.
    for (int k = 0; k < 5; ++k)
        if (b.T[k] > kWaterTriplePoint && b.P[k] > 0.0)  // an intersection at the search's lower end is none
            lines << conditionsLine("SLV intersection conditions: ", b.T[k], b.P[k]);
    // A first intersection temperature of 0 or less takes the low-temperature note instead.
    if (b.T[0] <= 0.0)
        lines << QStringLiteral("SLV intersection (with ice or hydrohalite) at temperatures below 0.1 \u00B0Celsius");
    lines << QStringLiteral("Definition quartz phase: 0 = alpha; 1 = beta") << QString()
          << QStringLiteral("Temperature, Pressure, xNaCl(liq), V(liq), frac(liq), xNaCl(vap), V(vap), frac(vap), "
                            "V(sol), frac(sol), Qtz")
          << QStringLiteral("(\u00B0Celsius), (MPa), (fraction), (cm3/mol), (fraction), (fraction), (cm3/mol), "
                            "(fraction), (cm3/mol), (fraction), (phase)");

    // A step whose solver found no point has pressure 0 and is marked, not skipped.
    for (const IsochoreTableRow& row : rows) {
        if (row[1] == 0.0) {
            // Only the step's temperature, column 0, is written for such a row.
            lines << number(row[0]) + QStringLiteral(", no conversion");
            continue;
        }
        QStringList values;
        // Indices 0 to 10 write the eleven columns named in the header line, in that order.
        for (int i = 0; i <= 10; ++i) values << number(row[i]);
        lines << values.join(QStringLiteral(", "));
    }

    // Every character is ASCII but the degree sign, which Latin-1 and Windows-1252 both write as
    // the single byte 0xB0.
    QByteArray file;
    for (const QString& line : lines) file += line.toLatin1() + '\n';
    return file;
}
