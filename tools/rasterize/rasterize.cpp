// Renders an SVG to a PNG at build time (app icons, menu pictures at each pixel ratio), so no PNG is
// committed to drift from its source and no program spends its start-up rendering SVG.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s IN.svg OUT.png WIDTH [HEIGHT]\n"
                             "       %s IN.svg OUT.png xSCALE   (the SVG's own size times SCALE)\n",
                     argv[0], argv[0]);
        return 2;
    }
    // Build machines have no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read SVG: %s\n", argv[1]);
        return 1;
    }
    const QString size = QString::fromLocal8Bit(argv[3]);
    bool ok = false, okHeight = true;
    int width = 0, height = 0;
    if (size.startsWith(u'x') && argc == 4) {
        const int scale = size.mid(1).toInt(&ok);
        width = renderer.defaultSize().width() * scale;
        height = renderer.defaultSize().height() * scale;
    } else {
        width = size.toInt(&ok);
        height = argc == 5 ? QString::fromLocal8Bit(argv[4]).toInt(&okHeight) : width;
    }
    if (!ok || !okHeight || width < 1 || height < 1) {
        std::fprintf(stderr, "bad size\n");
        return 2;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    if (!image.save(target, "PNG")) {
        std::fprintf(stderr, "cannot write PNG: %s\n", argv[2]);
        return 1;
    }
    return 0;
}
