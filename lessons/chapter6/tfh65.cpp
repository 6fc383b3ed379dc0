// `TFH65` "Coulomb Passive": a wall pushed into the soil, the wedge behind it pushed up.
#include "lessons/chapter6/walllesson.h"

namespace qv {

namespace {

// Shows the passive case, in which the wall goes into the soil and the wedge is pushed up. The
// animation comes from WallLesson, which restarts the shift at an activation or a paint, advances
// it on timer ticks and passes it to drawScene for the frame. What belongs to this page is the
// choice of wedge, the description and the text, whose signs are the reverse of those in the
// active lesson.
class TFH65 : public WallLesson {
public:
    explicit TFH65(const LessonContext& context)
        : WallLesson({QStringLiteral("TFH65"), QStringLiteral("Coulomb Passive"), QStringLiteral("Passive state"),
                      QStringLiteral("Coulomb Passive"), TextBoxHeight::pageFraction(0.84),
                      TextBoxHeight::pageFraction(0.84)},
                     context) {}

    QString figureDescription() const override {
        return QStringLiteral("A wall is pushed a little into the soil behind it and the wedge between the wall and a "
                              "straight slip line is pushed up, with the forces on the wedge drawn as arrows: the "
                              "passive case.");
    }

protected:
    // The base class counts the shift the same way for this wall as for the active one, so the
    // direction of the move has to come from the values given to the wedge and not from the sign
    // of wallShift.
    void drawScene(Canvas& c, int wallShift) const override {
        const int W = metrics().FigureWidth, H = metrics().FigureHeight;
        const CoulombWedge wedge{CoulombWedge::Pressure::Passive, 0, 0, 3};
        wedge.draw(c, W, H, wallShift);
        wedge.drawForces(c, W, H, wallShift);
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Coulomb's method for passive lateral stresses."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "If a vertical wall is pushed into the soil the lateral stress increases, until it reaches its largest "
            "possible value, the passive lateral stress."));
        t.line(QStringLiteral(
            "Coulomb's method assumes that in this state a wedge of soil behind the wall slides up along a "
            "straight slip line. Along the slip line a shear stress then develops, now acting downwards, which is "
            "related to the normal stress by Coulomb's formula "));
        // The pieces chain into one formula, with the Greek letters going through greek(): t is
        // the shear stress, s the normal stress and f the friction angle. With c = 5, a normal
        // stress of 100 and 30 degrees it gives 5 + 57.7 = 62.7.
        t.greek(QStringLiteral("t")).add(QStringLiteral(" = c + ")).greek(QStringLiteral("s"));
        t.add(QStringLiteral(" tan ")).greek(QStringLiteral("f"));
        t.add(QStringLiteral(", in which c is the cohesion and ")).greek(QStringLiteral("f"));
        t.add(QStringLiteral(" the friction angle."));
        t.line(QStringLiteral(
            "For a given slope of the slip line the force on the wall follows from the equilibrium of the wedge. "
            "The critical slip line is now the one that gives the smallest force; it makes an angle "));
        // The minus sign makes the slip line flatter than in the active case: 30 degrees of
        // friction gives 45 - 15 = 30 degrees.
        t.greek(QStringLiteral("p")).add(QStringLiteral("/4 - ")).greek(QStringLiteral("f"));
        t.add(QStringLiteral(
            "/2 with the horizontal direction. For a smooth vertical wall of height h, with a horizontal soil "
            "surface, the horizontal force on the wall is found to be :"));
        // Here the cohesion term is added, as cohesion resists the push. With K = 4, a unit weight
        // of 20, h = 4 and c = 5 the force is 640 + 80 = 720.
        t.line(QStringLiteral("    Q = ½ K")).index(QStringLiteral("p")).greek(QStringLiteral("g"));
        t.add(QStringLiteral("h² + 2 c h ")).greek(QStringLiteral("Ö")).add(QStringLiteral("K"));
        t.index(QStringLiteral("p")).add(QStringLiteral("."));
        t.line(QStringLiteral("For other cases, with an inclined wall, a sloping surface or a rough wall, the "
                              "coefficient of passive earth pressure K"));
        t.index(QStringLiteral("p")).add(QStringLiteral(" can often be found in tables."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH65(const LessonContext& context) { return std::make_unique<TFH65>(context); }

}  // namespace qv
