#include "programs/program.h"

#include <QApplication>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QStyleFactory>

#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "lessons/lesson.h"
#include "problems/test1/test1.h"
#include "problems/test7/test7.h"
#include "summary/summarymenu.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

namespace qv {

Program::~Program() {
    // Pages report to their menu: they go first.
    pages.clear();
    menu.reset();
}

namespace {

using ProblemFactory = std::unique_ptr<Problem> (*)(int);

std::unique_ptr<Program> buildTestProgram(int test, ProblemFactory makeProblem) {
    auto program = std::make_unique<Program>();
    auto menu = std::make_unique<TestMenu>(testConfig(test));
    TestMenu* m = menu.get();
    program->menu = std::move(menu);
    const TestConfig& config = m->config();
    for (int k = 1; k <= 10; ++k) {
        auto problem = makeProblem(k);
        if (!problem) continue;
        // The data are drawn now; the controls wait until the student opens the page.
        auto page = std::make_unique<ProblemPage>(config.problemPages[k - 1], k, std::move(problem), m->metrics(),
                                                  m->titlePrefix(), *m, BuildControls::WhenShown);
        m->setProblemPage(k, page.get());
        program->pages.push_back(std::move(page));
    }
    const LessonContext context{m->metrics(), true, m->titlePrefix(), m, BuildControls::WhenShown};
    for (int k = 1; k <= config.lessonPages.size(); ++k) {
        auto lesson = makeLesson(config.lessonPages[k - 1], context);
        if (!lesson) continue;
        m->setLessonPage(k, lesson.get());
        program->pages.push_back(std::move(lesson));
    }
    return program;
}

std::unique_ptr<Program> buildSummaryProgram() {
    auto program = std::make_unique<Program>();
    auto menu = std::make_unique<SummaryMenu>();
    SummaryMenu* m = menu.get();
    program->menu = std::move(menu);
    const LessonContext context{m->metrics(), false, QString(), m, BuildControls::WhenShown};
    for (const QString& page : summaryCreationOrder()) {
        auto lesson = makeLesson(page, context);
        if (!lesson) continue;
        m->setLessonPage(page, lesson.get());
        program->pages.push_back(std::move(lesson));
    }
    return program;
}

struct Entry {
    const char* name;
    std::unique_ptr<Program> (*build)();
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> list = {
        {"Quarvel1", [] { return buildTestProgram(1, &test1::makeProblem); }},
        {"Quarvel7", [] { return buildTestProgram(7, &test7::makeProblem); }},
        {"QuarvelSummary", &buildSummaryProgram},
    };
    return list;
}

}  // namespace

QStringList programNames() {
    QStringList names;
    for (const Entry& e : entries()) names << QString::fromLatin1(e.name);
    return names;
}

QStringList allProgramNames() {
    return {"Quarvel1", "Quarvel2", "Quarvel3", "Quarvel4", "Quarvel5", "Quarvel6", "Quarvel7", "QuarvelSummary"};
}

std::unique_ptr<Program> buildProgram(const QString& name) {
    for (const Entry& e : entries())
        if (name == QLatin1String(e.name)) {
            QApplication::setApplicationName(name);
            return e.build();
        }
    return nullptr;
}

void beginProcess() {
#ifdef __GLIBC__
    // Page canvases come and go as pages are shown and hidden; a fixed threshold keeps them in their own
    // mappings, which go back to the system when freed (glibc would otherwise raise the threshold after
    // the first such free and keep every later canvas in a heap that never shrinks).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The helper threads of the start run one at a time beside the main one: one heap for all is
    // enough, and a heap of their own each would stay mostly empty for the rest of the run.
    mallopt(M_ARENA_MAX, 1);
#endif
    prepareFonts();
}

void initApplication(const QString& name) {
    QApplication::setApplicationName(name);
    // Lets the desktop match each window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.quarvel.") + name);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFonts();
    QApplication::setFont(makeFont(kSansFont, 8, true));
}

int runProgram(const char* name, int argc, char** argv) {
    beginProcess();
    QApplication app(argc, argv);
    initApplication(QString::fromLatin1(name));
    auto program = buildProgram(QString::fromLatin1(name));
    if (!program) return 2;
    program->menu->open(program->menu->activeControl());
    const int code = app.exec();
    program.reset();
    return code;
}

}  // namespace qv
