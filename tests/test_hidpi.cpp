// On a screen with device pixel ratio 2 the windows keep their logical size and the figures are drawn at
// the full resolution, not blurred up from a small bitmap.
#include <QApplication>
#include <QSet>
#include <QTest>

#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "programs/program.h"
#include "tests/support.h"

using namespace qv;
using namespace qv::testing;

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void windowsKeepTheirLogicalSize();
    void figuresAreSharpAtTwiceTheResolution();
};

void HighDpiTest::windowsKeepTheirLogicalSize() {
    Harness h;
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    auto program = buildProgram(QStringLiteral("Quarvel1"));
    program->menu->open(nullptr);
    QCOMPARE(program->menu->size(), QSize(760, 600));
    const QImage shot = program->menu->grab().toImage();
    QCOMPARE(shot.size(), QSize(1520, 1200));
}

void HighDpiTest::figuresAreSharpAtTwiceTheResolution() {
    Harness h;
    auto program = buildProgram(QStringLiteral("Quarvel1"));
    program->makeAllPages();
    for (const auto& form : program->pages) {
        auto* page = qobject_cast<ProblemPage*>(form.get());
        if (!page || page->problem().figureKind() == Problem::Figure::None) continue;
        page->open(nullptr);
        page->DrawFigure();
        const QImage& s = page->surface();
        QCOMPARE(s.devicePixelRatio(), 2.0);
        QCOMPARE(s.size(), QSize(1520, 1200));
        // Nothing blurred: every pixel of the figure area is one of the classic colours it was drawn in.
        const QSet<QRgb> palette{clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver,
                                 clRed,   clLime,   clYellow, clBlue, clFuchsia, clAqua, clWhite, clBtnFace};
        for (int y = 98; y < 98 + 2 * 210; ++y)
            for (int x = 20; x < 20 + 2 * 333; ++x)
                if (!palette.contains(s.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("%1: colour %2 at device (%3, %4)")
                                         .arg(page->formClass()).arg(s.pixel(x, y), 8, 16).arg(x).arg(y)));
        // The frame's top edge two device pixels thick, like every logical pixel; read two logical pixels in
        // from the corner, where no scene but one reaches (rain falls on the frame, at random places).
        if (page->formClass() != QLatin1String("TFP18"))
            QVERIFY2(s.pixel(24, 98) == clBlack && s.pixel(24, 99) == clBlack && s.pixel(24, 100) != clBlack,
                     qPrintable(page->formClass()));
        page->hide();
    }
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
