#pragma once
// The problems posed on the triaxial cell: the figure is the cell, taller than the figure
// area, and on most of them the sample is compressed for twelve seconds after the question.
#include "figures/triaxialcell.h"
#include "frame/problem.h"

namespace qv::test5 {

class CellProblem : public Problem {
public:
    Figure figureKind() const override { return Figure::OffScreen; }
    QSize figureSize(const LayoutMetrics& m) const override {
        const TriaxialCell cell(m.FigureWidth, m.FigureHeight);
        return {cell.W, cell.height()};
    }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        drawTriaxialCell(c, TriaxialCell(m.FigureWidth, m.FigureHeight), compression_.state(sample_));
    }

protected:
    explicit CellProblem(Color sample) : sample_(sample) {}

    TriaxialCompression compression_;

private:
    Color sample_;
};

// A cell whose sample is compressed from the moment the question is asked.
class CompressedCellProblem : public CellProblem {
public:
    int timerInterval() const override { return TriaxialCompression::kInterval; }
    void restartAnimation() override { compression_.restart(); }
    bool tick() override { return compression_.tick(); }

protected:
    using CellProblem::CellProblem;
};

}  // namespace qv::test5
