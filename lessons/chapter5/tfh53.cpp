// `TFH53` "Triaxial Test": the apparatus set up part by part at each "Next ", then the test run.
#include <QTextCursor>
#include <QTextDocument>
#include <array>

#include "figures/triaxialcell.h"
#include "lessons/lessonpage.h"
#include "toolkit/notation.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

// The line each phase adds to the text, after the bottom plate's of the opening lines.
const std::array<QString, TriaxialTest::kLastPhase> kPhaseLines = {
    QStringLiteral("2. Placement of the soil sample."),       QStringLiteral("3. Placement of the top cap."),
    QStringLiteral("4. Application of the rubber membrane."), QStringLiteral("5. Application of the O-rings."),
    QStringLiteral("6. Placement of the cell."),              QStringLiteral("7. Filling the cell with water."),
    QStringLiteral("8. Lowering the piston."),                QStringLiteral("9. Performing the test."),
};

class TFH53 : public LessonPage {
public:
    explicit TFH53(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH53"), QStringLiteral("Triaxial Test"), QStringLiteral("Triaxial Test"),
                      QStringLiteral("Triaxial Test")},
                     context),
          cell_(metrics().FigureWidth, metrics().FigureHeight),
          test_(cell_) {
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, TriaxialTest::kInterval);
    }

    QString figureDescription() const override {
        return QStringLiteral("A triaxial apparatus built up part by part at each press of Next, from the sample on "
                              "its pedestal to the cell and the piston; then water rises in the cell, the piston comes "
                              "down and the sample is compressed.");
    }

    void buildLesson() override {
        const LayoutMetrics& m = metrics();
        ButtonNext = new Button(this, QStringLiteral("ButtonNext"), QStringLiteral("Next "));
        // Placed by one and a half figure heights, which rounds a pixel apart from the bitmap's height.
        ButtonNext->setGeometry((m.FigureWidth - m.ButtonWidth) / 2 + m.FigureLeft,
                                int(roundEven(1.5 * m.FigureHeight)) + m.FigureTop + 10, m.ButtonWidth,
                                m.ButtonHeight);
        connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
    }

    void ButtonNextClick() { test_.next(); }

    void TimerTimer() {
        test_.step();
        // A hidden page draws nothing; the lines of phases reached meanwhile wait for the next drawing.
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        for (int phase : test_.takeUnwrittenPhases()) writePhase(phase);
        drawOffScreen([&](Canvas& c) { drawTriaxialCell(c, cell_, test_.state()); }, clWhite, cell_.height());
    }

    qv::Button* ButtonNext = nullptr;
    qv::Timer* Timer;

protected:
    // The text is written when the page is activated, not at creation.
    LessonText text() const override { return {}; }

    void formActivate() override {
        test_.reset();
        Timer->setInterval(TriaxialTest::kInterval);
        LessonText t;
        t.line(QStringLiteral("Triaxial test."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("The phases of a triaxial test are : "));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("1. Placement of the bottom plate."));
        setText(t);
        DrawFigure();
    }

private:
    void writePhase(int phase) {
        addLine(kPhaseLines[std::size_t(phase - 1)]);
        if (phase < TriaxialTest::kLastPhase) return;
        addLine(QStringLiteral(" "));
        addLine(QStringLiteral(
            "During the test the pressure in the cell is kept constant, while the piston is pushed down at a "
            "constant velocity. The force in the piston increases, until the sample fails. During the test the "
            "vertical displacement of the piston and the force in it are measured."));
    }

    void addLine(const QString& line) {
        QTextCursor cursor(RichEdit->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertText(line, QTextCharFormat());
    }

    TriaxialCell cell_;
    TriaxialTest test_;
};

}  // namespace

std::unique_ptr<Form> makeTFH53(const LessonContext& context) { return std::make_unique<TFH53>(context); }

}  // namespace qv
