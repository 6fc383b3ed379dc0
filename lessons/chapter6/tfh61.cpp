// `TFH61` "Continua": what a stress field must satisfy, and why elastic solutions are the usual first
// approximation; beside it the point load on a half space.
#include "figures/pointload.h"
#include "lessons/lessonpage.h"

namespace qv {

namespace {

// Shows a still figure beside a text and keeps no drawing state. The page's paint hook goes
// through `FormPaint`, which renders `drawPointLoad` into the off-screen picture at the current
// figure size. There is no timer, so drawing depends on that hook. The flag copied from the
// context at construction affects the title line of the text and nothing in the figure.
class TFH61 : public LessonPage {
public:
    explicit TFH61(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH61"), QStringLiteral("Stress Distribution"), QStringLiteral("Continua"),
                      QStringLiteral("Elastic stresses"), TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(0.6)},
                     context),
          inTestProgram_(context.inTestProgram) {}

    QString figureDescription() const override {
        return QStringLiteral("A point load P pressing down on the surface of an olive elastic half space, the "
                              "simplest case of the stresses spreading through a continuum.");
    }

    // The size is read inside the drawing function, so every drawing follows the metrics in force
    // at that moment.
    void FormPaint() {
        drawOffScreen([this](Canvas& c) { drawPointLoad(c, metrics().FigureWidth, metrics().FigureHeight); });
    }

protected:
    // The two names differ in case alone: this one overrides the hook of the base class, and the
    // public one does the drawing.
    void formPaint() override { FormPaint(); }

private:
    LessonText text() const override {
        LessonText t;
        // Both programs show the same paragraphs below this title, so a change to them reaches
        // both.
        t.line(inTestProgram_ ? QStringLiteral("Elastic stresses.") : QStringLiteral("Stress distributions."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("The stresses in a soil mass must satisfy : "));
        t.line(QStringLiteral("1. Equilibrium conditions."));
        t.line(QStringLiteral("2. Compatibility of strains and displacements. "));
        t.line(QStringLiteral("3. The stress-strain relations."));
        t.line(QStringLiteral(" "));
        // Superposition rests on linearity: the stresses of two loads may be added because each is
        // proportional to its load. With a nonlinear stress-strain relation that would no longer
        // hold.
        t.line(QStringLiteral(
            "Because the behaviour of soil is very complicated, the solutions of linear elasticity are often used "
            "as a first approximation: the solutions of Boussinesq for a point load and of Flamant for a line load "
            "on a half space, and the solutions for other loads obtained by superposition of these. Such "
            "solutions satisfy at least the conditions of equilibrium and compatibility."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Much is ignored in such an analysis: the stiffness of soil increases with depth, and soil creeps under "
            "a constant load. The results can therefore be no more than a first approximation."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("More realistic computations can be made by a numerical method."));
        return t;
    }

    bool inTestProgram_;  // the title line differs between the programs
};

}  // namespace

std::unique_ptr<Form> makeTFH61(const LessonContext& context) { return std::make_unique<TFH61>(context); }

}  // namespace qv
