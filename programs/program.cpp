#include "programs/program.h"

#include <QApplication>
#include <QDateTime>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QStyleFactory>

#include <cstdio>

#include "frame/problempage.h"
#include "frame/testcode.h"
#include "frame/testmenu.h"
#include "lessons/lesson.h"
#include "problems/catalogue.h"
#include "programs/commandline.h"
#include "programs/printdialog.h"
#include "sheets/problemsheet.h"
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

// The pages of a test program, made from the test code in use: each problem draws its data now.
void makeTestPages(Program& program, TestMenu& menu) {
    const TestConfig& config = menu.config();
    program.pages.clear();
    for (int k = 1; k <= 10; ++k) {
        menu.setProblemPage(k, nullptr);
        auto problem = makeProblem(config.test, k);
        if (!problem) continue;
        // The data are drawn now; the controls wait until the student opens the page.
        auto page = std::make_unique<ProblemPage>(config.problemPages[k - 1], k, std::move(problem), menu.metrics(),
                                                  menu.titlePrefix(), menu, BuildControls::WhenShown);
        menu.setProblemPage(k, page.get());
        program.pages.push_back(std::move(page));
    }
    const LessonContext context{menu.metrics(), true, menu.titlePrefix(), &menu, BuildControls::WhenShown};
    for (int k = 1; k <= config.lessonPages.size(); ++k) {
        menu.setLessonPage(k, nullptr);
        auto lesson = makeLesson(config.lessonPages[k - 1], context);
        if (!lesson) continue;
        menu.setLessonPage(k, lesson.get());
        program.pages.push_back(std::move(lesson));
    }
}

std::unique_ptr<Program> buildTestProgram(int test) {
    auto program = std::make_unique<Program>();
    auto menu = std::make_unique<TestMenu>(testConfig(test));
    TestMenu* m = menu.get();
    program->menu = std::move(menu);
    makeTestPages(*program, *m);
    // A code entered before Start: no page has been opened, so each is made anew on that code.
    Program* p = program.get();
    m->pagesFollowCode = [p, m] { makeTestPages(*p, *m); };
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
        {"Quarvel1", [] { return buildTestProgram(1); }},
        {"Quarvel2", [] { return buildTestProgram(2); }},
        {"Quarvel3", [] { return buildTestProgram(3); }},
        {"Quarvel4", [] { return buildTestProgram(4); }},
        {"Quarvel5", [] { return buildTestProgram(5); }},
        {"Quarvel6", [] { return buildTestProgram(6); }},
        {"Quarvel7", [] { return buildTestProgram(7); }},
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

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void printTo(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Writes a sheet and ends; no window is opened, so no display is needed either.
int writeSheetAndExit(const QString& name, const CommandLine& line, int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    beginProcess();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(name);
    installFonts();
    const SheetKind kind =
        line.mode == CommandLine::Mode::ProblemSheet ? SheetKind::ProblemSheet : SheetKind::AnswerKey;
    const QString error =
        writeSheet({testNumberOf(name), *line.code, kind, QDateTime::currentDateTime()}, line.output);
    if (!error.isEmpty()) {
        printTo(stderr, QStringLiteral("%1: the %2 was not written: %3\n").arg(name, sheetName(kind).toLower(), error));
        return 1;
    }
    return 0;
}

}  // namespace

int runProgram(const char* name, int argc, char** argv) {
    const QString program = QString::fromLatin1(name);
    const CommandLine line = parseCommandLine(program, argumentsOf(argc, argv));
    switch (line.mode) {
    case CommandLine::Mode::Help:
        printTo(stdout, helpText(program));
        return 0;
    case CommandLine::Mode::Version:
        printTo(stdout, versionText(program) + QLatin1Char('\n'));
        return 0;
    case CommandLine::Mode::Error:
        printTo(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(program, line.error));
        return 2;
    case CommandLine::Mode::ProblemSheet:
    case CommandLine::Mode::AnswerKey:
        return writeSheetAndExit(program, line, argc, argv);
    case CommandLine::Mode::Run:
    case CommandLine::Mode::PrintProblemSheet:
    case CommandLine::Mode::PrintAnswerKey:
        break;
    }
    beginProcess();
    QApplication app(argc, argv);
    initApplication(program);
    if (line.mode != CommandLine::Mode::Run) {
        PrintDialog dialog(testNumberOf(program), line.mode == CommandLine::Mode::PrintProblemSheet
                                                      ? SheetKind::ProblemSheet
                                                      : SheetKind::AnswerKey);
        return dialog.exec() == QDialog::Accepted ? 0 : 1;
    }
    if (testNumberOf(program) > 0) useTestCode(line.code.value_or(drawTestCode()));
    auto built = buildProgram(program);
    if (!built) return 2;
    built->menu->open(built->menu->activeControl());
    const int code = app.exec();
    built.reset();
    return code;
}

}  // namespace qv
