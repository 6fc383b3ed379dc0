#include "tests/support.h"

#include <QRegularExpression>

#include "programs/program.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"

namespace qv::testing {

Harness::Harness() {
    initApplication(QStringLiteral("QuarvelTest"));
    Timer::setManualClock(true);
    resetTermination();
    setBoxes(&boxes);
}

Harness::~Harness() {
    setBoxes(nullptr);
    resetTermination();
}

const LayoutMetrics& testMetrics() {
    static const LayoutMetrics metrics = TestMenu(testConfig(1)).metrics();
    return metrics;
}

PageOnMenu::PageOnMenu(int test, int number, const QString& pageClass, std::unique_ptr<Problem> problem)
    : menu(std::make_unique<TestMenu>(testConfig(test))) {
    page = std::make_unique<ProblemPage>(pageClass, number, std::move(problem), menu->metrics(), menu->titlePrefix(),
                                         *menu);
    menu->setProblemPage(number, page.get());
}

PageOnMenu::~PageOnMenu() {
    page.reset();
    menu.reset();
}

QImage figureOf(ProblemPage& page) {
    page.DrawFigure();
    const LayoutMetrics& m = testMetrics();
    const qreal dpr = page.surface().devicePixelRatio();
    QImage area = page.surface().copy(QRect(QPoint(int(m.FigureLeft * dpr), int(m.FigureTop * dpr)),
                                            QSize(int((m.FigureWidth + 1) * dpr), int((m.FigureHeight + 1) * dpr))));
    area.setDevicePixelRatio(1.0);
    return area;
}

QList<double> numbersIn(const QStringList& lines) {
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    QList<double> out;
    for (const QString& line : lines)
        for (auto it = number.globalMatch(line); it.hasNext();) out << it.next().captured(0).toDouble();
    return out;
}

}  // namespace qv::testing
