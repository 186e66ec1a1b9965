// Isochore tables of salt-rich inclusions (x evenly over 0.2 to 0.95, V over 22 to 30 cm3/mol, drawn
// with a fixed seed) in a quartz host, corrected from the homogenization point and from the SLV
// intersection: each table from 500 to 830 degrees C by 0.1 C, and by 0.01 C over 0.5 K either side
// of every change of assemblage, jump of pressure, end of a branch and crossing of the SLV curve. Every
// row is judged by the state checker, against the SLV pressure at the digits it shows, and against the
// branch the checker traces from the row before; each fault is printed with its input, then the
// counts by kind. 1 to 4 s of one core per inclusion, some 2 to 3 minutes for 100 on three cores:
//   ./build/bench/salt_rich_rows_scan
// SALT_RICH_ROWS_INCLUSIONS=<n> draws n inclusions (300 by default); SALT_RICH_ROWS_SEED=<n> draws
// other inclusions. It exits with 1 where it found a fault.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/model/isochore/salt_rich_rows_scan.h"

int main()
{
    const char* count = std::getenv("SALT_RICH_ROWS_INCLUSIONS");
    const int inclusions = count && *count ? std::max(1, std::atoi(count)) : 300;
    const char* seed = std::getenv("SALT_RICH_ROWS_SEED");
    const std::uint64_t drawn = seed && *seed ? std::strtoull(seed, nullptr, 10) : 20261220;
    const auto start = std::chrono::steady_clock::now();
    const salt_rich_rows::RowsScan scan = salt_rich_rows::ScanDrawn(drawn, inclusions);
    for (const salt_rich_rows::RowFault& fault : scan.faults)
        std::printf("%s\n", salt_rich_rows::Describe(fault).c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seed %llu, %d inclusions: %s\n%.0f s\n", static_cast<unsigned long long>(drawn), inclusions,
                salt_rich_rows::Counts(scan).c_str(), seconds);
    return scan.faults.empty() ? 0 : 1;
}
