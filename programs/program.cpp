#include "programs/program.h"

#include <QApplication>
#include <QDateTime>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QStyleFactory>

#include <cstdio>

#include "frame/testcode.h"
#include "programs/commandline.h"
#include "programs/printdialog.h"
#include "sheets/problemsheet.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

namespace qv {

Program::Program() = default;

Program::~Program() {
    // Pages report to their menu: they go first.
    pages.clear();
    menu.reset();
}

PageSlot Program::addPage(const QString& pageClass, MakePage make) {
    listed_.push_back({pageClass, std::move(make), nullptr});
    const std::size_t index = listed_.size() - 1;
    return {[this, index] { return this->make(index); }, [this, index] { return listed_.at(index).made; }};
}

Form* Program::make(std::size_t index) {
    Listed& l = listed_.at(index);
    if (!l.made) {
        auto page = l.make();
        if (!page) return nullptr;
        l.made = page.get();
        pages.push_back(std::move(page));
    }
    return l.made;
}

void Program::makeAllPages() {
    for (std::size_t i = 0; i < listed_.size(); ++i) make(i);
}

QStringList Program::pageClasses() const {
    QStringList classes;
    for (const Listed& l : listed_) classes << l.pageClass;
    return classes;
}

Form* Program::page(const QString& pageClass) {
    for (std::size_t i = 0; i < listed_.size(); ++i)
        if (listed_[i].pageClass == pageClass) return make(i);
    return nullptr;
}

void Program::forget(const QString& pageClass) {
    for (Listed& l : listed_) {
        if (l.pageClass != pageClass || !l.made) continue;
        std::erase_if(pages, [&](const std::unique_ptr<Form>& p) { return p.get() == l.made; });
        l.made = nullptr;
    }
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
int writeSheetAndExit(const ProgramParts& parts, const CommandLine& line, int argc, char** argv) {
    const QString name = QString::fromLatin1(parts.name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    beginProcess();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(name);
    installFonts();
    const SheetKind kind =
        line.mode == CommandLine::Mode::ProblemSheet ? SheetKind::ProblemSheet : SheetKind::AnswerKey;
    const QString error =
        writeSheet({parts.test, *line.code, kind, QDateTime::currentDateTime(), parts.problems}, line.output);
    if (!error.isEmpty()) {
        printTo(stderr, QStringLiteral("%1: the %2 was not written: %3\n").arg(name, sheetName(kind).toLower(), error));
        return 1;
    }
    return 0;
}

}  // namespace

int runProgram(const ProgramParts& parts, int argc, char** argv) {
    const QString program = QString::fromLatin1(parts.name);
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
        return writeSheetAndExit(parts, line, argc, argv);
    case CommandLine::Mode::Run:
    case CommandLine::Mode::PrintProblemSheet:
    case CommandLine::Mode::PrintAnswerKey:
        break;
    }
    beginProcess();
    QApplication app(argc, argv);
    initApplication(program);
    if (line.mode != CommandLine::Mode::Run) {
        PrintDialog dialog(parts.test, parts.problems, line.mode == CommandLine::Mode::PrintProblemSheet
                                                      ? SheetKind::ProblemSheet
                                                      : SheetKind::AnswerKey);
        return dialog.exec() == QDialog::Accepted ? 0 : 1;
    }
    if (parts.test > 0) useTestCode(line.code.value_or(drawTestCode()));
    auto built = parts.build(parts);
    if (!built) return 2;
    built->menu->open(built->menu->activeControl());
    const int code = app.exec();
    built.reset();
    return code;
}

}  // namespace qv
