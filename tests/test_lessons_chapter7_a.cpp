// The first three limit-analysis lessons: their formulas with Greek, Greek-index and index runs on
// the right letters and in the right sizes, captions and text boxes in both programs, the strip load
// growing on the two-layer soil, and the bearing-capacity figures with their upright and inclined loads.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "figures/stripload.h"
#include "lessons/lesson.h"
#include "lessons/lessonpage.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/timer.h"

using namespace qv;

namespace {

const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 7 ");

struct LessonFixture : testing::LessonOnMenu {
    explicit LessonFixture(const QString& cls, bool inTestProgram = true) : LessonOnMenu(cls, inTestProgram, kPrefix) {}
};

// The text as the course writes its formulas: {γ} Greek in 10 pt, _{γ} Greek as an index in 6 pt,
// _q an index in Garamond 8 pt. A run in any other font or size shows as <?>.
QStringList notation(const QTextDocument* doc) {
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString font = f.charFormat().property(QTextFormat::UserProperty).toString();
            const int size = int(f.charFormat().fontPointSize());
            if (font == kSymbolFont && size == 10) line += QLatin1Char('{') + f.text() + QLatin1Char('}');
            else if (font == kSymbolFont && size == 6) line += QStringLiteral("_{") + f.text() + QLatin1Char('}');
            else if (font == kGaramondFont && size == 8) line += QLatin1Char('_') + f.text();
            else if (font.isEmpty()) line += f.text();
            else line += QStringLiteral("<?>");
        }
        lines << line;
    }
    return lines;
}

// Prose lines are the lesson's own words: only that they are there, without runs, is checked.
const QString kProse = QStringLiteral("<prose>");

void compareText(const QStringList& shown, const QStringList& expected) {
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (expected[i] == kProse) {
            QVERIFY2(shown[i].size() > 40 && !shown[i].contains('{') && !shown[i].contains('_'), qPrintable(shown[i]));
        } else {
            QVERIFY2(shown[i] == expected[i], qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(shown[i])));
        }
    }
}

}  // namespace

class LimitAnalysisLessonsTest : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void limitAnalysisTextHasNoRuns();
    void bearingCapacityRunsLandOnTheirLetters();
    void brinchHansenRunsLandOnTheirLetters();
    void captionsAndTextBoxes_data();
    void captionsAndTextBoxes();
    void opensAndReturnsInBothPrograms_data();
    void opensAndReturnsInBothPrograms();

    void stripLoadGrowsFromFiveToFiftyAtEveryVisit_data();
    void stripLoadGrowsFromFiveToFiftyAtEveryVisit();
    void bearingCapacityFigure_data();
    void bearingCapacityFigure();
    void inclinedLoadDiffersOnlyInTheStrip();
    void inclinedArrowHeadsLeanWithTheLoad();
};

void LimitAnalysisLessonsTest::limitAnalysisTextHasNoRuns() {
    LessonFixture lesson(QStringLiteral("TFH71"));
    compareText(notation(lesson.control<RichEdit>("RichEdit")->document()),
                {"Limit Analysis", " ", kProse, " ", kProse, " ", kProse});
}

void LimitAnalysisLessonsTest::bearingCapacityRunsLandOnTheirLetters() {
    LessonFixture lesson(QStringLiteral("TFH72"));
    // All three φ of the N_q line are Greek, as the formula shows them.
    compareText(notation(lesson.control<RichEdit>("RichEdit")->document()),
                {"Bearing capacity", " ", kProse,
                 "    p = c N_c + q N_q + ½ {γ} B N_{γ},",
                 "where c is the cohesion, q is the surcharge on the soil next to the load, and {γ} is the unit "
                 "weight of the soil.",
                 " ", "The coefficients are ",
                 "    N_q = (1 + sin {φ})/(1 - sin {φ}) exp({π} tan {φ}),",
                 "    N_c = (N_q - 1) cot {φ},",
                 "    N_{γ} = 2(N_q - 1) tan {φ}."});
}

void LimitAnalysisLessonsTest::brinchHansenRunsLandOnTheirLetters() {
    LessonFixture lesson(QStringLiteral("TFH73"));
    compareText(notation(lesson.control<RichEdit>("RichEdit")->document()),
                {"Brinch Hansen's correction coefficients", " ", kProse,
                 "    p = i_c s_c c N_c + i_q s_q q N_q + ½ {γ} B i_{γ} s_{γ} N_{γ}.",
                 " ", "The inclination factors are usually assumed to be ",
                 "    i_c = 1 - t/(c + p tan {φ}),",
                 "    i_q = i_c²,",
                 "    i_{γ} = i_c³,",
                 "where t and p are the horizontal and the vertical components of the load.",
                 " ", "The shape factors are usually assumed to be ",
                 "    s_c = 1 + 0.2 (B/L) ,",
                 "    s_q = 1 + (B/L) sin {φ},",
                 "    s_{γ} = 1 - 0.3 (B/L) ,",
                 "where B and L are the width and the length of the loaded area, with B < L.",
                 "", "",
                 "These factors are first approximations only."});
}

void LimitAnalysisLessonsTest::captionsAndTextBoxes_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("TFH71 test") << "TFH71" << true << "Limit Analysis" << kPrefix + "- Limit Analysis" << 413;
    QTest::newRow("TFH71 summary") << "TFH71" << false << "Limit Analysis" << "Limit Analysis" << 432;
    QTest::newRow("TFH72 test") << "TFH72" << true << "Bearing Capacity" << kPrefix + "- Bearing Capacity" << 413;
    QTest::newRow("TFH72 summary") << "TFH72" << false << "Bearing Capacity" << "Bearing Capacity" << 432;
    QTest::newRow("TFH73 test") << "TFH73" << true << "Brinch Hansen" << kPrefix + "- Brinch Hansen" << 504;
    QTest::newRow("TFH73 summary") << "TFH73" << false << "Brinch Hansen" << "Brinch Hansen" << 432;
}

void LimitAnalysisLessonsTest::captionsAndTextBoxes() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    LessonFixture lesson(cls, inTest);
    QVERIFY(lesson.page);
    testing::expectLessonFrame(*lesson.page, lesson.metrics.FigureTop, window, panel, textHeight);
}

void LimitAnalysisLessonsTest::opensAndReturnsInBothPrograms_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("control");
    for (const char* cls : {"TFH71", "TFH72", "TFH73"})
        for (bool inTest : {true, false})
            for (const char* control : {"ReturnButton", "ReturnSpeed"})
                QTest::addRow("%s %s %s", cls, inTest ? "test" : "summary", control) << cls << inTest << control;
}

void LimitAnalysisLessonsTest::opensAndReturnsInBothPrograms() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, control);
    LessonFixture lesson(cls, inTest);
    lesson.open();
    QVERIFY(lesson.page->isVisible());
    QCOMPARE(lesson.page->activeControl(), lesson.control("ReturnButton"));
    // Frame and sky of the figure are drawn at once, on either figure height.
    QCOMPARE(lesson.at(0, 0), clBlack);
    QCOMPARE(lesson.at(5, 5), clWhite);
    QCOMPARE(lesson.at(5, lesson.metrics.FigureHeight / 3 + 5), clYellow);
    lesson.control<QAbstractButton>(control.toLatin1().constData())->click();
    QVERIFY(!lesson.page->isVisible());
    QVERIFY(lesson.menu.isVisible());
}

void LimitAnalysisLessonsTest::stripLoadGrowsFromFiveToFiftyAtEveryVisit_data() {
    QTest::addColumn<bool>("inTest");
    QTest::newRow("test program") << true;
    QTest::newRow("summary") << false;
}

void LimitAnalysisLessonsTest::stripLoadGrowsFromFiveToFiftyAtEveryVisit() {
    QFETCH(bool, inTest);
    LessonFixture lesson(QStringLiteral("TFH71"), inTest);
    const int H = lesson.metrics.FigureHeight, ys = H / 3, cx = 166;
    QCOMPARE(lesson.page->timers().front()->interval(), 500);
    lesson.open();
    QCOMPARE(lesson.page->timers().front()->interval(), 200);

    auto tailsAt = [&](int height) {
        QCOMPARE(lesson.at(cx - 6, ys - height), clBlack);  // between two arrows: only the joining line
        QCOMPARE(lesson.at(cx - 6, ys - height - 1), clWhite);
        QCOMPARE(lesson.at(cx - 6, ys - height + 1), clWhite);
    };
    tailsAt(5);
    // Sand down to 3·(H div 4), clay below it.
    QCOMPARE(lesson.at(5, ys + 10), clYellow);
    QCOMPARE(lesson.at(5, 3 * (H / 4) - 1), clYellow);
    QCOMPARE(lesson.at(5, 3 * (H / 4)), clBlack);
    QCOMPARE(lesson.at(5, 3 * (H / 4) + 1), clOlive);
    QCOMPARE(lesson.at(5, H - 2), clOlive);
    const QImage first = lesson.figure();

    lesson.tick(44);
    tailsAt(49);
    lesson.tick(1);
    tailsAt(50);
    const QImage last = lesson.figure();
    lesson.tick(20);
    QCOMPARE(lesson.figure(), last);

    // A repaint shows the load where it stands.
    lesson.page->invalidate();
    lesson.page->grab();
    QCOMPARE(lesson.figure(), last);

    lesson.control<QAbstractButton>("ReturnButton")->click();
    lesson.open();
    QCOMPARE(lesson.figure(), first);
}

void LimitAnalysisLessonsTest::bearingCapacityFigure_data() {
    QTest::addColumn<QString>("cls");
    QTest::newRow("TFH72") << "TFH72";
    QTest::newRow("TFH73") << "TFH73";
}

void LimitAnalysisLessonsTest::bearingCapacityFigure() {
    QFETCH(QString, cls);
    LessonFixture lesson(cls);
    lesson.open();
    const int ys = 209 / 3, cx = 166;  // 69
    // Surcharge arrows every 4 pixels from x = 2, their tails joined on both sides of the strip.
    for (int x : {2, 6, 98, 326, 330}) QCOMPARE(lesson.at(x, ys - 5), clBlack);
    QCOMPARE(lesson.at(4, ys - 5), clWhite);
    QCOMPARE(lesson.at(0, ys - 10), clBlack);
    QCOMPARE(lesson.at(cx - 21, ys - 10), clBlack);
    QCOMPARE(lesson.at(cx + 20, ys - 10), clBlack);
    QCOMPARE(lesson.at(330, ys - 10), clBlack);
    QCOMPARE(lesson.at(100, ys + 40), clYellow);

    // The labels: q and p on white, c on the soil, and γ in Symbol (not a Latin g) on the soil.
    auto box = [&](int x, int y) { return lesson.figure().copy(x, y, 8, 14); };
    auto inks = [](const QImage& img, Color background) {
        int ink = 0, other = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const Color c = img.pixel(x, y);
                ink += c == clBlack;
                other += c != clBlack && c != background;
            }
        return std::pair(ink, other);
    };
    for (const QPoint p : {QPoint(cx - 50, ys - 26), QPoint(cx + 50, ys - 26), QPoint(cx, ys - 56)}) {
        const auto [ink, other] = inks(box(p.x(), p.y()), clWhite);
        QVERIFY(ink > 5);
        QCOMPARE(other, 0);
    }
    for (const QPoint p : {QPoint(cx - 50, ys + 30), QPoint(cx - 50, ys + 50)}) {
        const auto [ink, other] = inks(box(p.x(), p.y()), clYellow);
        QVERIFY(ink > 5);
        QCOMPARE(other, 0);
    }
    QImage latin(332, 209, QImage::Format_ARGB32);
    {
        Canvas c(latin);
        c.setBrush(clYellow);
        c.fillRect(0, 0, 332, 209);
        c.textOut(cx - 50, ys + 50, QStringLiteral("g"));
    }
    QVERIFY(latin.copy(cx - 50, ys + 50, 8, 14) != box(cx - 50, ys + 50));
}

void LimitAnalysisLessonsTest::inclinedLoadDiffersOnlyInTheStrip() {
    LessonFixture upright(QStringLiteral("TFH72")), inclined(QStringLiteral("TFH73"));
    upright.open();
    inclined.open();
    const QImage a = upright.figure(), b = inclined.figure();
    const int ys = 209 / 3, cx = 166;
    const QRect strip(cx - 26, ys - 41, 52, 42);
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                QVERIFY2(strip.contains(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                ++differ;
            }
    QVERIFY(differ > 0);
    // The tails: from cx − 20 to cx + 20 upright, from cx − 25 to cx + 15 inclined.
    QCOMPARE(a.pixel(cx - 21, ys - 40), clWhite);
    QCOMPARE(a.pixel(cx + 20, ys - 40), clBlack);
    QCOMPARE(b.pixel(cx - 25, ys - 40), clBlack);
    QCOMPARE(b.pixel(cx - 26, ys - 40), clWhite);
    QCOMPARE(b.pixel(cx + 15, ys - 40), clBlack);
    QCOMPARE(b.pixel(cx + 16, ys - 40), clWhite);
}

void LimitAnalysisLessonsTest::inclinedArrowHeadsLeanWithTheLoad() {
    // One arrow of the inclined load alone, against the same arrow with the heads of DrawArrow.
    auto draw = [](bool own) {
        QImage img(30, 60, QImage::Format_ARGB32);
        Canvas c(img);
        c.setBrush(clWhite);
        c.fillRect(0, 0, 30, 60);
        if (own) drawInclinedArrow(c, 10, 10, 15, 50);
        else DrawArrow(c, 10, 10, 15, 50);
        return img;
    };
    const QImage own = draw(true), plain = draw(false);
    // Tip (15, 50); the heads of DrawArrow end at (16, 45) and (12, 45), end pixels left out.
    // Here they end at (16, 44) and (12, 46): one more pixel up the first stroke, one less on the second.
    QCOMPARE(plain.pixel(16, 45), clWhite);
    QCOMPARE(own.pixel(16, 45), clBlack);
    QCOMPARE(own.pixel(16, 44), clWhite);
    QCOMPARE(plain.pixel(13, 46), clBlack);
    QCOMPARE(own.pixel(13, 46), clWhite);
    // The shafts are the same line.
    for (int y = 10; y < 44; ++y)
        for (int x = 0; x < 30; ++x) QCOMPARE(own.pixel(x, y), plain.pixel(x, y));
}

QTEST_MAIN(LimitAnalysisLessonsTest)
#include "test_lessons_chapter7_a.moc"
