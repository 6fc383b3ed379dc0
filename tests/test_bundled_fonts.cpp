// On a machine without any of the suite's fonts installed, the bundled copies must draw every
// logical font: the sans of the interface (regular and bold), the Greek runs and the indices.
// The process runs with a font configuration that knows no system font at all.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include "toolkit/fonts.h"

using namespace qv;

class BundledFontsTest : public QObject {
    Q_OBJECT
private slots:
    void noSystemFontIsVisible() {
        // Guards the test itself: with system fonts visible it would prove nothing.
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    }

    void everyLogicalFontIsDrawnByItsStandIn_data() {
        QTest::addColumn<QString>("logical");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::newRow("sans") << kSansFont << false << QStringLiteral("Liberation Sans");
        QTest::newRow("sans bold") << kSansFont << true << QStringLiteral("Liberation Sans");
        QTest::newRow("symbol") << kSymbolFont << false << QStringLiteral("Liberation Serif");
        QTest::newRow("garamond") << kGaramondFont << false << QStringLiteral("EB Garamond");
    }
    void everyLogicalFontIsDrawnByItsStandIn() {
        QFETCH(QString, logical);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        const QFont font = makeFont(logical, 8, bold);
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.bold(), bold);
    }

    void greekRunsHaveTheirLetters() {
        const QFontMetrics metrics(makeFont(kSymbolFont, 10));
        for (QChar c : symbolToUnicode(QStringLiteral("abgdeqlmnprstfcywDGQLPSFYW")))
            QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("no glyph for %1").arg(c)));
    }
};

int main(int argc, char** argv) {
    // A font configuration with no font directory and a private cache: only what the program
    // registers itself exists.
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig><cachedir>%1</cachedir></fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());

    prepareFonts();
    QApplication app(argc, argv);
    installFonts();
    BundledFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_bundled_fonts.moc"
