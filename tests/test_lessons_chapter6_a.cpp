// Chapter 6 lessons on elastic stresses, layered soil and Rankine: opened from both programs with each
// program's captions, title lines and text boxes; the Rankine formulas' runs on their letters; the
// figures, the point load shared with its problem and Rankine's two pictures.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "lessons/lesson.h"
#include "problems/test6/test6.h"
#include "programs/program.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"

using namespace qv;
using namespace qv::testing;

namespace {

const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 6 ");

// A lesson page of Test 6 or of the summary, on a menu of its own.
struct LessonFixture : LessonOnMenu {
    explicit LessonFixture(const QString& cls, bool inTestProgram = true) : LessonOnMenu(cls, inTestProgram, kPrefix) {}
    // Opened as the menu opens it, before the window system asks for any paint.
    void activate() {
        menu.hide();
        page->open(page->openingControl());
    }
    // w × h pixels of the page's surface from the figure area's corner, down by `below`.
    QImage area(int w, int h, int below = 0) const {
        return page->surface().copy(metrics.FigureLeft, metrics.FigureTop + below, w, h);
    }
};

}  // namespace

class LessonsChapter6Q6b : public QObject {
    Q_OBJECT
    Harness harness;

private slots:
    void openFromEitherProgramWithItsCaptions_data();
    void openFromEitherProgramWithItsCaptions();
    void rankineFormulasCarryTheirRuns();
    void elasticStressesTextKeepsItsLines();

    void pointLoadIsTheProblemsFigure();
    void stripLoadOnLayeredSoil();
    void rankineDrawsTwoPicturesAtActivationAndPaint_data();
    void rankineDrawsTwoPicturesAtActivationAndPaint();
};

void LessonsChapter6Q6b::openFromEitherProgramWithItsCaptions_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("boxHeight");
    const QString test = "Quarvel6", summary = "QuarvelSummary";
    // Test 6: LastRowTop − round(k·FigureTop) with k = 0.6 or 1.2; the summary: 2·FigureHeight.
    QTest::newRow("TFH61 in Quarvel6") << test << "ButtonLesson61" << "TFH61" << "Stress Distribution"
                                       << kPrefix + "- Elastic stresses" << "Elastic stresses." << 443;
    QTest::newRow("TFH62 in Quarvel6") << test << "ButtonLesson62" << "TFH62" << "Layered Soil"
                                       << kPrefix + "- Layered Soil" << "Layered soil." << 413;
    QTest::newRow("TFH63 in Quarvel6") << test << "ButtonLesson63" << "TFH63" << "Rankine" << kPrefix + "- Rankine"
                                       << "Rankine." << 413;
    QTest::newRow("TFH61 in the summary") << summary << "ButtonLesson61" << "TFH61" << "Stress Distribution"
                                          << "Continua" << "Stress distributions." << 432;
    QTest::newRow("TFH62 in the summary") << summary << "ButtonLesson62" << "TFH62" << "Layered Soil"
                                          << "Layered Soil" << "Layered soil approximation." << 432;
    QTest::newRow("TFH63 in the summary") << summary << "ButtonLesson63" << "TFH63" << "Rankine" << "Rankine"
                                          << "Rankine." << 432;
}

void LessonsChapter6Q6b::openFromEitherProgramWithItsCaptions() {
    QFETCH(QString, program);
    QFETCH(QString, button);
    QFETCH(QString, cls);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(QString, title);
    QFETCH(int, boxHeight);
    auto started = startedProgram(program);
    for (const char* back : {"ReturnButton", "ReturnSpeed"}) {
        Form* page = openFromMenu(*started, button);
        QVERIFY(page);
        QCOMPARE(page->formClass(), cls);
        expectLessonFrame(*page, program == QLatin1String("Quarvel6") ? 49 : 42, window, panel, boxHeight);
        QCOMPARE(page->findChild<RichEdit*>(QStringLiteral("RichEdit"))->document()->firstBlock().text(), title);
        QVERIFY(returnsToMenu(*started, *page, QString::fromLatin1(back)));
    }
}

void LessonsChapter6Q6b::rankineFormulasCarryTheirRuns() {
    LessonFixture lesson(QStringLiteral("TFH63"));
    lesson.page->ensureControls();
    auto* box = lesson.page->findChild<RichEdit*>(QStringLiteral("RichEdit"));
    const QStringList shown = notation(box->document());
    const QStringList expected = {
        "Rankine.",
        " ",
        "",  // the paragraph, in the lesson's own words
        " ",
        "The radius of the circle is ({σ}_1-{σ}_3)/2, and the distance from the vertex to the center of the circle "
        "is c cot {φ} + ({σ}_1+{σ}_3)/2. This means that :",
        "  sin {φ} = ({σ}_1-{σ}_3)/({σ}_1+{σ}_3 + 2 c cot {φ}).",
        "It follows that :    {σ}_3 = Ka {σ}_1 - 2 c {√}Ka,",
        "where Ka = (1-sin {φ})/(1+sin {φ}), the coefficient of active earth pressure.",
        "Conversely :       {σ}_1 = Kp {σ}_3 + 2 c {√}Kp,",
        "where Kp = (1+sin {φ})/(1-sin {φ}), the coefficient of passive earth pressure.",
    };
    QCOMPARE(shown.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        if (!expected[i].isEmpty()) QCOMPARE(shown[i], expected[i]);
    QVERIFY(shown[2].contains(QLatin1String("Mohr's circle")));

    // Greek in the Symbol stand-in at 10 points, the indices in Garamond at 8; nothing bold.
    int greek = 0, indices = 0;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString logical = f.property(QTextFormat::UserProperty).toString();
            if (logical == kSymbolFont) {
                ++greek;
                QCOMPARE(f.fontFamilies().toStringList().value(0), actualFamily(kSymbolFont));
                QCOMPARE(int(f.fontPointSize()), 10);
            } else if (logical == kGaramondFont) {
                ++indices;
                QCOMPARE(f.fontFamilies().toStringList().value(0), actualFamily(kGaramondFont));
                QCOMPARE(int(f.fontPointSize()), 8);
                QVERIFY(f.fontWeight() == QFont::Normal);
            }
        }
    QVERIFY(greek > 0 && indices > 0);
}

void LessonsChapter6Q6b::elasticStressesTextKeepsItsLines() {
    LessonFixture lesson(QStringLiteral("TFH61"));
    lesson.page->ensureControls();
    const QStringList shown = notation(lesson.page->findChild<RichEdit*>(QStringLiteral("RichEdit"))->document());
    QCOMPARE(shown.mid(0, 7), QStringList({"Elastic stresses.", " ", "The stresses in a soil mass must satisfy : ",
                                           "1. Equilibrium conditions.",
                                           "2. Compatibility of strains and displacements. ",
                                           "3. The stress-strain relations.", " "}));
    // Three paragraphs parted by single blanks; no Greek, no indices.
    QCOMPARE(shown.size(), 12);
    QCOMPARE(shown[8], QStringLiteral(" "));
    QCOMPARE(shown[10], QStringLiteral(" "));
    for (const QString& line : shown) QVERIFY(!line.contains(QLatin1Char('{')) && !line.contains(QLatin1Char('_')));
}

void LessonsChapter6Q6b::pointLoadIsTheProblemsFigure() {
    LessonFixture lesson(QStringLiteral("TFH61"));
    lesson.open();
    const QImage fromLesson = lesson.area(332, 209);

    PageOnMenu problem(6, 1, QStringLiteral("TFP61"), test6::makeProblem(1));
    problem.page->DrawFigure();
    const LayoutMetrics& m = testMetrics();
    QCOMPARE(fromLesson, problem.page->surface().copy(m.FigureLeft, m.FigureTop, 332, 209));
    expectPixels(fromLesson, {{0, 0, clBlack}, {100, 69, clBlack}, {100, 70, clOlive}, {166, 40, clBlack}});
}

void LessonsChapter6Q6b::stripLoadOnLayeredSoil() {
    LessonFixture lesson(QStringLiteral("TFH62"));
    lesson.open();
    const QImage f = lesson.area(332, 209);
    // Olive from H div 3 = 69, the yellow layer from 69 + 34 = 103 to 209 − 41 = 168.
    expectPixels(f, {{20, 50, clWhite}, {20, 69, clBlack}, {20, 80, clOlive}, {20, 103, clBlack},
                      {20, 130, clYellow}, {20, 167, clBlack}, {20, 190, clOlive}, {331, 208, clBlack}});
    // Nine arrows 5 pixels apart about the middle, their tails joined at y1 − 20 = 49.
    for (int i = -4; i <= 4; ++i) QCOMPARE(f.pixel(166 + 5 * i, 58), clBlack);
    QCOMPARE(f.pixel(166 + 23, 58), clWhite);
    QCOMPARE(countPixels(f, QRect(146, 49, 40, 1), clBlack), 40);
    QCOMPARE(f.pixel(145, 49), clWhite);
}

void LessonsChapter6Q6b::rankineDrawsTwoPicturesAtActivationAndPaint_data() {
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("h");  // round(0.9·H)
    QTest::newRow("Quarvel6") << true << 209 << 188;
    QTest::newRow("summary") << false << 216 << 194;
}

void LessonsChapter6Q6b::rankineDrawsTwoPicturesAtActivationAndPaint() {
    QFETCH(bool, inTest);
    QFETCH(int, H);
    QFETCH(int, h);
    LessonFixture lesson(QStringLiteral("TFH63"), inTest);
    // Activation alone draws both, before any paint.
    lesson.activate();
    for (int pass = 0; pass < 2; ++pass) {
        const QImage element = lesson.area(332, h);
        const QImage mohr = lesson.area(332, h, H);
        // Each bitmap framed all round; the page shows between them.
        for (const QImage* f : {&element, &mohr})
            expectPixels(*f, {{0, 0, clBlack}, {331, 0, clBlack}, {0, h - 1, clBlack}, {331, h - 1, clBlack}});
        QCOMPARE(lesson.page->surface().pixel(lesson.metrics.FigureLeft + 100, lesson.metrics.FigureTop + h + 5),
                 lesson.page->surface().pixel(5, lesson.metrics.FigureTop + h + 5));
        QVERIFY(lesson.page->surface().pixel(lesson.metrics.FigureLeft + 100, lesson.metrics.FigureTop + h + 5) !=
                clWhite);

        // The element: soil from h div 3, the yellow square xL = 158 .. 173, yT = h div 3 + 41.
        const int yT = h / 3 + 41, yM = yT + 8;
        expectPixels(element, {{20, h / 3 - 1, clWhite}, {20, h / 3, clBlack}, {20, h / 3 + 5, clYellow},
                                {158, yM, clBlack}, {173, yM, clBlack}, {165, yM, clYellow}, {166, yT - 16, clBlack},
                                {166, yT + 16 + 19, clBlack}, {140, yM, clBlack}, {192, yM, clBlack}});

        // Mohr's diagram about (166, h div 2), R = 55: the circle through (221, yA) and (111, yA), its
        // top at yA − 55; the failure lines from the vertex (56, yA) touch it where the dotted radii end.
        const int yA = h / 2;
        expectPixels(mohr, {{41, yA, clBlack}, {56, yA, clBlack}, {166, yA - 55, clBlack}, {166, yA + 55, clBlack},
                             {166, yA - 30, clWhite}});
        for (int sign : {-1, 1}) {
            const int ty = yA + sign * 48;
            QVERIFY2(countPixels(mohr, QRect(138, ty - 1, 3, 3), clBlack) >= 3, qPrintable(QString::number(ty)));
            // Further out along the line, away from the circle, the line runs alone.
            QCOMPARE(countPixels(mohr, QRect(56 + 110, yA + sign * 63 - 2, 3, 5), clBlack) > 0, true);
        }
        // The labels σ1 and σ3 beside the circle's ends on the axis, which they leave whole.
        QVERIFY(countPixels(mohr, QRect(217, yA - 13, 14, 11), clBlack) > 3);
        QVERIFY(countPixels(mohr, QRect(107, yA - 13, 14, 11), clBlack) > 3);
        QCOMPARE(countPixels(mohr, QRect(60, yA, 225, 1), clBlack), 225);

        // A paint draws them again.
        lesson.page->surface().fill(clBtnFace);
        lesson.page->invalidate();
        lesson.page->grab();
    }
}

QTEST_MAIN(LessonsChapter6Q6b)
#include "test_lessons_chapter6_a.moc"
