// Problem 9: the consolidation coefficient read from the record of a consolidation test, which stands
// in a table beside the question and as a curve on logarithmic time.
#include <array>
#include <cmath>
#include <optional>

#include "figures/logtimegrid.h"
#include "problems/test4/casagrande.h"
#include "problems/test4/test4.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

constexpr double kPi = 3.1415926;
constexpr std::array<int, 12> kTimes = {10, 20, 30, 40, 60, 120, 240, 600, 1200, 1800, 3600, 7200};  // s

class ConsolidationRecord : public Problem {
public:
    void drawData(Rng& rng) override {
        h_ = (rng.random(10) + 38) * 0.1;
        immediate_ = (rng.random(4) + 2) * 0.001;
        primary_ = (rng.random(20) + 30) * 0.001;
        secondary_ = (rng.random(2) + 3) * 0.001;
        cv_ = (rng.random(7) + 6) * 0.001;
        for (std::size_t j = 0; j < kTimes.size(); ++j) {
            const double t = kTimes[j];
            settlement_[j] = h_ * (secondary_ * std::log10(t / 10) + primary_ * degree(t) + immediate_);
        }
        construction_ = casagrande(h_, shownRows());
    }

    QStringList question() const override {
        return {QStringLiteral("The results of a consolidation test on a sample of ") + fmt(h_, 3, 1) +
                    QStringLiteral(" mm thickness are recorded in the table."),
                QStringLiteral(" "), QStringLiteral("Determine the consolidation coefficient of the clay, in mm²/s."),
                QStringLiteral(" "), QStringLiteral("(In this case the permissible error is 10 %.)")};
    }

    // The time column is laid out for the page's proportional font: the narrower the number, the wider its field.
    QStringList record() const {
        QStringList lines{QStringLiteral("     time   settlement"), QStringLiteral("      (s)        (mm)")};
        for (std::size_t j = 0; j < kTimes.size(); ++j) {
            const int t = kTimes[j];
            const int width = t < 100 ? 6 : t < 1000 ? 5 : 4;
            lines << QStringLiteral("  ") + fmt(t, width) + QStringLiteral("       ") + shownSettlement(j);
        }
        return lines;
    }

    QStringList dataTable() const override { return record(); }

    double correctAnswer() const override { return cv_; }
    double tolerancePercent() const override { return 10.0; }
    // The record is drawn with creep from the first reading on, which shifts both ends of Casagrande's
    // construction: a student who carries it out as asked lands above the drawn cv, so that counts too.
    bool isCorrect(double answer) const override {
        return Problem::isCorrect(answer) ||
               (construction_ && withinTolerance(answer, construction_->cv, construction_->cv, tolerancePercent()));
    }
    QStringList response() const override {
        QStringList lines = Problem::response();
        if (construction_)
            lines.insert(1, QStringLiteral("Casagrande's construction on this record gives about ") +
                                fmt(construction_->cv, 5, 3) + QStringLiteral(" mm²/s."));
        return lines;
    }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(cv_, 5, 3) + QStringLiteral(" mm²/s.");
    }
    QStringList explanation() const override {
        return {QStringLiteral(
            "This requires a careful graphical analyis, using Casagrande's procedure (the log(t)-method).")};
    }
    // Only the drainage path is named. Casagrande's construction on this record reads a cv some way above
    // the drawn one, and that spread would let other slips (T50 left out, say) pass for each other; and a
    // value near the construction's own reading is no slip at all.
    QList<Slip> slips() const override {
        return {{4 * cv_, QStringLiteral("This takes the whole sample thickness as the drainage path; the sample "
                                         "drains at both faces, so the path is half its thickness.")}};
    }

    // The record stands under the figure, empty until the question is first asked.
    void attach(PageHost& host) override {
        const LayoutMetrics& m = host.metrics();
        MemoList = new Memo(host.pageWidget(), QStringLiteral("MemoList"));
        MemoList->setAccessibleName(QStringLiteral("Test record"));
        MemoList->setGeometry(m.FigureLeft + m.FigureWidth / 2, m.FigureTop + m.FigureHeight + m.FigureHeight / 30,
                              m.FigureWidth / 2, m.FigureHeight + 20);
    }
    void entered(PageHost&) override {
        if (!MemoList) return;
        MemoList->clearLines();
        for (const QString& line : record()) MemoList->addLine(line);
        MemoList->moveCursor(QTextCursor::Start);
    }

    QString figureDescription() const override {
        return QStringLiteral("A grid with the logarithm of time across three decades, from 10 to 10 000 seconds, and "
                              "settlement downwards, on which the test record is drawn as a red curve.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const LogTimeGrid grid{idiv(W, 10), idiv(H, 10), idiv(W, 4), H - 2 * idiv(H, 10)};
        grid.draw(c);
        // 400 pixels per mm of settlement, downwards from the top line.
        std::vector<QPoint> curve;
        for (std::size_t j = 0; j < kTimes.size(); ++j)
            curve.push_back({grid.x(kTimes[j] / 10.0), grid.top + int(roundEven(400 * settlement_[j]))});
        c.setPen(clRed, 2);
        c.polyline(curve);
    }

private:
    QString shownSettlement(std::size_t j) const { return fmt(settlement_[j], 5, 3); }
    // The record as the student reads it from the table, rounded as it is shown.
    std::array<RecordRow, kTimes.size()> shownRows() const {
        std::array<RecordRow, kTimes.size()> rows{};
        for (std::size_t j = 0; j < kTimes.size(); ++j) rows[j] = {double(kTimes[j]), shownSettlement(j).toDouble()};
        return rows;
    }

    // The sample drains at both faces; a term whose exponent reaches 20 adds nothing a record could show.
    double degree(double t) const {
        double sum = 0;
        for (int k = 1;; k += 2) {
            const double exponent = k * k * kPi * kPi * cv_ * t / (h_ * h_);
            if (exponent >= 20) break;
            sum += 8 / (kPi * kPi) / (k * k) * std::exp(-exponent);
        }
        return 1 - sum;
    }

    double h_ = 0;          // sample thickness, mm
    double immediate_ = 0;  // strains
    double primary_ = 0;
    double secondary_ = 0;  // per decade of time
    double cv_ = 0;         // mm²/s
    std::array<double, kTimes.size()> settlement_{};  // mm
    std::optional<CasagrandeConstruction> construction_;  // on the record as shown
    Memo* MemoList = nullptr;
};

}  // namespace

std::unique_ptr<Problem> makeTFP49() { return std::make_unique<ConsolidationRecord>(); }

}  // namespace qv::test4
