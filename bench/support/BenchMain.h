#pragma once

namespace benchsupport {

class RatioPrinter;

// Defined by each benchmark program: prints its figures after the runs.
void PrintFigures(const RatioPrinter& printer);

}  // namespace benchsupport
