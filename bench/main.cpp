/*
 * Measures the figures named on the command line, or all of them when none is named, and prints
 * each median, its floor and their ratio.
 */
#include "Figures.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

using namespace orvalt::bench;

int main(int argc, char** argv)
try {
    constexpr std::pair<const char*, Comparison (*)()> figures[] = {
        {"pass-local", passLocal},
        {"pass-remote", passRemote},
        {"pass-growth", passGrowth},
        {"lookup-open", lookupOpen},
        {"lookup-key", lookupKey},
        {"company-change", companyChange},
        {"start", start},
        {"memory", memory},
    };

    const QApplication app(argc, argv);
    // QApplication adopts the user's locale on Unix, so this must follow it to keep a point as the
    // decimal sign.
    std::setlocale(LC_NUMERIC, "C");
    const QStringList chosen = QApplication::arguments().sliced(1);
    // Checks the names before measuring, so a misspelt one fails at once.
    for (const QString& name : chosen) {
        if (std::ranges::none_of(figures, [&name](const auto& figure) { return name == figure.first; }))
            throw std::runtime_error("There is no figure named " + name.toStdString());
    }
    for (const auto& [name, measure] : figures) {
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        const auto [measured, floor, unit] = measure();
        // A measured 3 ms over a floor of 2 ms prints a ratio of 1.50.
        std::printf("%-14s %8.3f%-3s %8.3f%-3s %5.2f\n", name, measured, unit, floor, unit, measured / floor);
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "orvalt-bench: %s\n", failure.what());
    return EXIT_FAILURE;
}
