// `TFH64` "Coulomb Active": a wall moving away from the soil, the wedge behind it sliding down.
#include "lessons/chapter6/walllesson.h"

namespace qv {

namespace {

// Shows the active case of Coulomb's wedge and supplies the text that explains it. WallLesson
// holds the timer and the shift of the wall: an activation or a paint sets the shift back and
// draws, and the ticks after that move it on and draw again. Every such frame reaches drawScene
// through DrawFigure, with the current shift as an argument. The class adds no fields of its own,
// and makeTFH64 hands the page out as a Form because the class is local to its file.
class TFH64 : public WallLesson {
public:
    explicit TFH64(const LessonContext& context)
        : WallLesson({QStringLiteral("TFH64"), QStringLiteral("Coulomb Active"), QStringLiteral("Active state"),
                      QStringLiteral("Coulomb Active"), TextBoxHeight::pageFraction(0.84),
                      TextBoxHeight::pageFraction(0.84)},
                     context) {}

    QString figureDescription() const override {
        return QStringLiteral("A wall moves a little away from the soil behind it and the wedge between the wall and a "
                              "straight slip line slides down after it, with the forces on the wedge drawn as arrows: "
                              "the active case.");
    }

protected:
    // The wedge is built anew for the frame and gets the shift as an argument, so this method has
    // nothing to reset when the wall is put back. Both calls need the same W, H and wallShift to
    // keep the arrows with the moved wedge, and the forces come second so that they are painted
    // over it.
    void drawScene(Canvas& c, int wallShift) const override {
        const int W = metrics().FigureWidth, H = metrics().FigureHeight;
        const CoulombWedge wedge{CoulombWedge::Pressure::Active, 0, 0, 1};
        wedge.draw(c, W, H, wallShift);
        wedge.drawForces(c, W, H, wallShift);
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Coulomb's method for active lateral stresses."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The lateral stress that a soil exerts on a vertical wall depends on the movement of the wall. If the "
            "wall moves away from the soil the lateral stress decreases, until it reaches its smallest possible "
            "value, the active lateral stress."));
        t.line(QStringLiteral(
            "Coulomb's method assumes that in this state a wedge of soil behind the wall slides down along a "
            "straight slip line: the movement of the wedge is a homogeneous downward movement, and the slip line "
            "is a straight line. Along the slip line an upward shear stress then develops, which is related to the "
            "normal stress by Coulomb's formula "));
        t.greek(QStringLiteral("t")).add(QStringLiteral(" = c + ")).greek(QStringLiteral("s"));
        t.add(QStringLiteral(" tan ")).greek(QStringLiteral("f"));
        t.add(QStringLiteral(", in which c is the cohesion and ")).greek(QStringLiteral("f"));
        t.add(QStringLiteral(" the friction angle."));
        t.line(QStringLiteral(
            "For a given slope of the slip line the force on the wall follows from the equilibrium of the wedge. "
            "The critical slip line is the one that gives the largest force; it makes an angle "));
        // With a friction angle of 30 degrees the slip line stands at 45 + 15 = 60 degrees.
        t.greek(QStringLiteral("p")).add(QStringLiteral("/4 + ")).greek(QStringLiteral("f"));
        t.add(QStringLiteral(
            "/2 with the horizontal direction. For a smooth vertical wall of height h, with a horizontal soil "
            "surface, the horizontal force on the wall is found to be :"));
        // The cohesion term is subtracted, as cohesion helps the soil to stand by itself. With K =
        // 1/4, a unit weight of 20, h = 4 and c = 5 the force is 40 - 20 = 20.
        t.line(QStringLiteral("    Q = ½ K")).index(QStringLiteral("a")).greek(QStringLiteral("g"));
        t.add(QStringLiteral("h² - 2 c h ")).greek(QStringLiteral("Ö")).add(QStringLiteral("K"));
        t.index(QStringLiteral("a")).add(QStringLiteral("."));
        t.line(QStringLiteral("For other cases, with an inclined wall, a sloping surface or a rough wall, the "
                              "coefficient of active earth pressure K"));
        t.index(QStringLiteral("a")).add(QStringLiteral(" can often be found in tables."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH64(const LessonContext& context) { return std::make_unique<TFH64>(context); }

}  // namespace qv
