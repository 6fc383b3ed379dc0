// The menu pictures: each is composed so that what it shows lies clear of every control the menu can
// show over it, before Start and after. The artwork marks its subject as the group `id="subject"`;
// the subject's footprint is what changes when that group is left out of the drawing, and no control
// may lie over a pixel of it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryFile>
#include <QTest>
#include <memory>

#include "frame/testconfig.h"
#include "frame/testmenu.h"
#include "summary/summarymenu.h"
#include "tests/support.h"

using namespace qv;
using namespace qv::testing;

namespace {

QImage render(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (!renderer.isValid()) return {};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

bool differs(QRgb a, QRgb b) {
    const int tolerance = 24;  // anti-aliasing at the edge of a group left out is no footprint
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
           std::abs(qBlue(a) - qBlue(b)) > tolerance || std::abs(qAlpha(a) - qAlpha(b)) > tolerance;
}

// What the subject group draws, as a mask in picture pixels (null if the artwork marks no subject).
QImage subjectFootprint(const QString& svgFile, QSize size) {
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray whole = file.readAll();
    if (!whole.contains(R"(id="subject")")) return {};
    QByteArray without = whole;
    without.replace(R"(id="subject")", R"(id="subject" display="none")");
    const QImage a = render(whole, size), b = render(without, size);
    if (a.isNull() || b.isNull()) return {};
    QImage mask(size, QImage::Format_Grayscale8);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            mask.setPixel(x, y, differs(a.pixel(x, y), b.pixel(x, y)) ? 0xffffffu : 0u);
    return mask;
}

struct Footprint {
    QRect box;
    int pixels = 0;
};

// The footprint's pixels inside `area` (picture pixels).
Footprint within(const QImage& mask, const QRect& area) {
    Footprint f;
    const QRect r = area & mask.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(mask.pixel(x, y))) f.box |= QRect(x, y, 1, 1), ++f.pixels;
    return f;
}

QString artworkOf(const Picture* picture) {
    const QString stem = picture->resource().section(u'/', -1);
    return QStringLiteral(QUARVEL_PICTURE_DIR "/") + stem + QStringLiteral(".svg");
}

// Every control of the menu that lies over its picture at some time: the menu's own children,
// shown or not, since Start, the lesson and problem buttons and the marks take turns.
QList<QWidget*> controlsOver(QWidget* menu, const QWidget* picture) {
    QList<QWidget*> out;
    for (QWidget* w : menu->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != picture && !w->isWindow() && w->geometry().intersects(picture->geometry())) out << w;
    return out;
}

}  // namespace

class MenuPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void subjectLiesClearOfEveryControl_data();
    void subjectLiesClearOfEveryControl();
    void footprintFollowsTheMarkedGroup();
};

void MenuPicturesTest::subjectLiesClearOfEveryControl_data() {
    QTest::addColumn<int>("test");  // 0: the summary program's menu
    for (int t = 1; t <= 7; ++t) QTest::newRow(qPrintable(QStringLiteral("Quarvel%1").arg(t))) << t;
    QTest::newRow("QuarvelSummary") << 0;
}

void MenuPicturesTest::subjectLiesClearOfEveryControl() {
    QFETCH(int, test);
    Harness h;
    std::unique_ptr<Form> menu;
    Picture* picture = nullptr;
    if (test) {
        auto* m = new TestMenu(testConfig(test));
        menu.reset(m);
        picture = m->Image;
    } else {
        auto* m = new SummaryMenu;
        menu.reset(m);
        picture = m->Image;
    }
    const QString artwork = artworkOf(picture);
    const QImage subject = subjectFootprint(artwork, picture->size());
    QVERIFY2(!subject.isNull(), qPrintable(artwork + " marks no subject"));
    // A subject is what the picture is of, not a detail of it.
    const Footprint whole = within(subject, subject.rect());
    QVERIFY2(whole.pixels * 20 >= picture->width() * picture->height(),
             qPrintable(QStringLiteral("the subject is a detail: %1 pixels").arg(whole.pixels)));

    const QList<QWidget*> controls = controlsOver(menu.get(), picture);
    QVERIFY(!controls.isEmpty());  // else the menu would not be the one this is about
    for (const QWidget* w : controls) {
        const Footprint covered = within(subject, w->geometry().translated(-picture->pos()));
        QVERIFY2(covered.pixels == 0,
                 qPrintable(QStringLiteral("%1 covers %2 pixels of the subject, within %3,%4 %5x%6 of the picture")
                                .arg(w->objectName()).arg(covered.pixels)
                                .arg(covered.box.x()).arg(covered.box.y())
                                .arg(covered.box.width()).arg(covered.box.height())));
    }
}

void MenuPicturesTest::footprintFollowsTheMarkedGroup() {
    // On a small picture of its own: the footprint is the marked group's, and nothing else's.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/subject-XXXXXX.svg"));
    QVERIFY(file.open());
    file.write(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80" viewBox="0 0 100 80">
<rect width="100" height="80" fill="#ccddee"/>
<rect x="5" y="5" width="20" height="20" fill="#333333"/>
<g id="subject" transform="translate(40 30)"><rect width="30" height="10" fill="#aa3322"/>
<rect x="10" y="10" width="10" height="25" fill="#ffffff"/></g>
</svg>)svg");
    file.close();
    const QImage at1 = subjectFootprint(file.fileName(), QSize(100, 80));
    const Footprint f = within(at1, at1.rect());
    QCOMPARE(f.box, QRect(40, 30, 30, 35));
    QCOMPARE(f.pixels, 30 * 10 + 10 * 25);
    QCOMPARE(within(at1, QRect(0, 0, 40, 80)).pixels, 0);    // the dark square is not the subject
    QCOMPARE(within(at1, QRect(55, 45, 20, 20)).pixels, 5 * 20);  // the stem, where a control would lie
    const QImage at2 = subjectFootprint(file.fileName(), QSize(200, 160));
    QCOMPARE(within(at2, at2.rect()).box, QRect(80, 60, 60, 70));
}

QTEST_MAIN(MenuPicturesTest)
#include "test_menu_pictures.moc"
