/*
 * Declares the benchmark's figures, which share one signature so that a single table can hold
 * them.
 */
#pragma once

#include "Comparison.h"

namespace orvalt::bench {

// Passes.cpp
Comparison passLocal();
Comparison passRemote();
Comparison passGrowth();

// Windows.cpp
Comparison lookupOpen();
Comparison lookupKey();
Comparison companyChange();

// Processes.cpp
Comparison start();
Comparison memory();

} // namespace orvalt::bench
