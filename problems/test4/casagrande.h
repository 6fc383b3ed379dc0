#pragma once
// Casagrande's construction (the log(t)-method) carried out on a consolidation test record, row by
// row, the way a student does it on paper: the start of primary consolidation from the first readings,
// its end where the steepest tangent meets the creep line, and cv from the time half-way between.
#include <optional>
#include <span>

namespace qv::test4 {

struct RecordRow {
    double time;        // s
    double settlement;  // mm
};

struct CasagrandeConstruction {
    double d0;    // settlement at the start of primary consolidation, mm
    double d100;  // settlement at its end, mm
    double t50;   // time at which half of it has occurred, s
    double cv;    // consolidation coefficient, mm²/s
};

// The construction on `rows` (times positive and increasing) of a sample `thickness` mm thick that
// drains at both faces. Between rows the record is taken as straight in log t. Nothing where the record
// does not allow it: fewer than three rows, no reading at four times the first, a steepest segment no
// steeper than the last one, or a half-way settlement the record never reaches.
std::optional<CasagrandeConstruction> casagrande(double thickness, std::span<const RecordRow> rows);

}  // namespace qv::test4
