// A student who cannot see the figures hears what they show: every page that draws a figure has an
// accessible graphic over it that says so in one sentence of its own, animated figures say what
// moves, pages without a figure have none, and none of it changes a pixel or takes a click or the focus.
#include <QAccessible>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "problems/test1/test1.h"
#include "programs/program.h"
#include "summary/summarymenu.h"
#include "tests/support.h"
#include "toolkit/figurearea.h"
#include "toolkit/radiogroup.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Words that say something moves; an animated figure's sentence uses at least one.
const QRegularExpression kMotion(
    QStringLiteral("\\b(mov|rise|rises|rising|fall|falls|sink|sinks|pour|pours|poured|turn|rotat|spin|flow|flows|"
                   "drop|drops|grow|grows|shrink|swing|swings|rock|rocks|slide|slides|fill|fills|drain|drains|"
                   "shak|push|pushed|sprinkl|settl|spread|appear|climb|lower|lowered|rais|slip|compress|squeez|"
                   "press|pressed|run|runs|travel|roll|rolls|tilt|bounc|shift|sway|expand|pump)\\w*"),
    QRegularExpression::CaseInsensitiveOption);

// One sentence: a capital first, a full stop last, and no second sentence in between.
bool isOneSentence(const QString& s) {
    static const QRegularExpression secondSentence(QStringLiteral("[.!?]\\s+[A-Z]"));
    return !s.isEmpty() && s.at(0).isUpper() && s.endsWith(QLatin1Char('.')) && !s.contains(QLatin1Char('\n')) &&
           !secondSentence.match(s).hasMatch();
}

// Where the page has drawn anything on its surface (its figure; the controls lie on top of it).
QRect drawnArea(Form& form) {
    const QImage& surface = form.surface();
    const QRgb face = QColor(form.color() & 0xFFFFFF).rgb();
    QRect area;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if ((surface.pixel(x, y) | 0xFF000000) != (face | 0xFF000000)) area |= QRect(x, y, 1, 1);
    const qreal dpr = surface.devicePixelRatio();
    return dpr == 1.0 ? area : QRect((QPointF(area.topLeft()) / dpr).toPoint(), (QSizeF(area.size()) / dpr).toSize());
}

// Runs the page's animation for a while, as its timers would.
void animate(Form& page, int ticks) {
    for (int i = 0; i < ticks; ++i)
        for (Timer* t : page.timers())
            if (t->running()) t->fire();
}

struct Described {
    QString program;
    QString description;
    QImage figure;
};

}  // namespace

class FigureDescriptionTest : public QObject {
    Q_OBJECT
private slots:
    void everyFigureIsDescribed();
    void problemPageFigureIsAGraphicOverTheFigure();
    void lessonFigureObjectCoversWhatIsDrawn();
    void switchedFigureSaysWhatItShowsNow();
    void pageWithoutFigureHasNoGraphic();
    void menuPicturesAreDescribedGraphics();
};

void FigureDescriptionTest::everyFigureIsDescribed() {
    Harness h;
    std::map<QString, Described> byPage;  // page class -> what its figure is said to show
    for (const QString& name : programNames()) {
        auto program = buildProgram(name);
        QVERIFY(program);
        program->menu->hide();
        program->makeAllPages();
        for (const auto& page : program->pages) {
            const QString where = name + QLatin1Char(' ') + page->formClass();
            page->open(page->openingControl());
            page->grab();
            // A few lessons draw their figure only at their timer's ticks.
            if (drawnArea(*page).isEmpty()) animate(*page, 1);
            const QImage shown = page->grab().toImage();
            const QRect drawn = drawnArea(*page);
            auto* figure = page->findChild<FigureArea*>();
            QVERIFY2(drawn.isEmpty() == (figure == nullptr),
                     qPrintable(where + (figure ? " has a graphic but no figure" : " has a figure but no graphic")));
            if (!figure) {
                page->hide();
                continue;
            }
            const QString description = figure->description();
            QVERIFY2(isOneSentence(description), qPrintable(where + ": \"" + description + '"'));
            // The graphic lies exactly over the figure and paints nothing of its own.
            QVERIFY2(figure->geometry() == drawn, qPrintable(where));
            figure->hide();
            QVERIFY2(page->grab().toImage() == shown, qPrintable(where + ": the graphic changes pixels"));
            figure->show();

            const QImage still = page->surface().copy(drawn);
            animate(*page, 60);
            if (page->surface().copy(drawn) != still)
                QVERIFY2(kMotion.match(description).hasMatch(),
                         qPrintable(where + " moves, but does not say what moves: " + description));

            const auto seen = byPage.find(page->formClass());
            if (seen != byPage.end()) {
                // A lesson shown by two programs says the same in both.
                QCOMPARE(description, seen->second.description);
            } else {
                byPage[page->formClass()] = {name, description, still};
            }
            page->hide();
        }
    }
    // Where two pages draw different figures, neither borrows the other's sentence.
    for (auto a = byPage.begin(); a != byPage.end(); ++a)
        for (auto b = std::next(a); b != byPage.end(); ++b)
            if (a->second.description == b->second.description)
                QVERIFY2(a->second.figure == b->second.figure,
                         qPrintable(a->first + " and " + b->first + " draw different figures but both say: " +
                                    a->second.description));
}

void FigureDescriptionTest::problemPageFigureIsAGraphicOverTheFigure() {
    Harness h;
    PageOnMenu p(1, 1, QStringLiteral("TFP11"), test1::makeProblem(1));
    p.menu->hide();
    p.page->open(p.page->openingControl());
    p.page->grab();
    const LayoutMetrics& m = testMetrics();
    auto* figure = p.page->findChild<FigureArea*>(QStringLiteral("Figure"));
    QVERIFY(figure);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(figure);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), p.page->problem().figureDescription());
    // Drawn straight on the page, the figure's frame reaches to W and H.
    QCOMPARE(figure->geometry(), QRect(m.FigureLeft, m.FigureTop, m.FigureWidth + 1, m.FigureHeight + 1));
    // The page's window lists it among its children, as a screen reader walks them.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(p.page.get());
    QVERIFY(window->indexOfChild(face) >= 0);

    // Tab goes from the answer box to the Menu button and back, never to the figure.
    QCOMPARE(figure->focusPolicy(), Qt::NoFocus);
    // A click on the figure reaches the page beneath, as before.
    QVERIFY(figure->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(p.page->childAt(figure->geometry().center()), nullptr);
}

void FigureDescriptionTest::lessonFigureObjectCoversWhatIsDrawn() {
    Harness h;
    // The Mohr's circle lesson draws a figure twice the usual height: the graphic covers all of it.
    LessonOnMenu lesson(QStringLiteral("TFH51"), true, QStringLiteral("SOIL MECHANICS EXERCISES - 5 "));
    lesson.open();
    auto* figure = lesson.control<FigureArea>("Figure");
    QVERIFY(figure);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(figure);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QVERIFY(!face->text(QAccessible::Name).isEmpty());
    const LayoutMetrics& m = lesson.metrics;
    QCOMPARE(figure->geometry(), QRect(m.FigureLeft, m.FigureTop, m.FigureWidth, 2 * m.FigureHeight));
    QCOMPARE(figure->focusPolicy(), Qt::NoFocus);
    QVERIFY(figure->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A figure drawn straight on the page covers its frame, right and bottom lines included.
    LessonOnMenu direct(QStringLiteral("TFH21"), false, QString());
    direct.open();
    auto* framed = direct.control<FigureArea>("Figure");
    QVERIFY(framed);
    const LayoutMetrics& s = direct.metrics;
    QCOMPARE(framed->geometry(), QRect(s.FigureLeft, s.FigureTop, s.FigureWidth + 1, s.FigureHeight + 1));
}

void FigureDescriptionTest::switchedFigureSaysWhatItShowsNow() {
    Harness h;
    // The compression lesson shows the oedometer or the test results, as the student chooses.
    LessonOnMenu lesson(QStringLiteral("TFH41"), false, QString());
    lesson.open();
    auto* figure = lesson.control<FigureArea>("Figure");
    auto* choice = lesson.control<RadioGroup>("RadioGroup1");
    QVERIFY(figure && choice);
    QStringList said{figure->description()};
    for (int item = 1; item < choice->count(); ++item) {
        QTest::mouseClick(choice->item(item), Qt::LeftButton);
        said << figure->description();
        QVERIFY2(!said.last().isEmpty(), qPrintable(QString::number(item)));
    }
    said.removeDuplicates();
    QCOMPARE(said.size(), choice->count());
    // Back to the first item, the first sentence again.
    QTest::mouseClick(choice->item(0), Qt::LeftButton);
    QCOMPARE(figure->description(), said.first());
}

void FigureDescriptionTest::pageWithoutFigureHasNoGraphic() {
    // A problem whose page draws nothing, even if it had words for a figure, gets no graphic.
    struct Plain : Problem {
        void drawData(Rng&) override {}
        QStringList question() const override { return {QStringLiteral("?")}; }
        double correctAnswer() const override { return 1; }
        QString correctAnswerLine() const override { return {}; }
        QStringList explanation() const override { return {}; }
        QString figureDescription() const override { return QStringLiteral("A figure that is not drawn."); }
    };
    Harness h;
    PageOnMenu p(1, 1, QStringLiteral("TFP11"), std::make_unique<Plain>());
    QCOMPARE(p.page->findChild<FigureArea*>(), nullptr);
}

void FigureDescriptionTest::menuPicturesAreDescribedGraphics() {
    Harness h;
    QStringList sentences;
    for (const QString& name : programNames()) {
        auto program = buildProgram(name);
        auto* picture = program->menu->findChild<Picture*>(QStringLiteral("Image"));
        QVERIFY2(picture, qPrintable(name));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(face->role(), QAccessible::Graphic);
        QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(name));
        const QString description = face->text(QAccessible::Description);
        QVERIFY2(isOneSentence(description), qPrintable(name + ": \"" + description + '"'));
        sentences << description;
    }
    // Seven pictures, one sentence each; the summary shows test 1's picture and says the same.
    sentences.removeDuplicates();
    QCOMPARE(sentences.size(), 7);
}

QTEST_MAIN(FigureDescriptionTest)
#include "test_figure_descriptions.moc"
