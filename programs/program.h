#pragma once
// The eight programs: which menu, which pages, in which order.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "frame/problem.h"
#include "lessons/lesson.h"
#include "toolkit/form.h"
#include "toolkit/pageslot.h"
#include "toolkit/timer.h"

namespace qv {

// A program's menu and its pages. The menu is made at once; a page is made the first time it is opened
// (a student opens one page at a time, and most never open them all), from its own keyed random
// stream, so the data it shows do not depend on when or in which order pages are made.
class Program {
public:
    using MakePage = std::function<std::unique_ptr<Form>()>;

    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::unique_ptr<Form> menu;
    // The pages made so far, in the order they were made.
    std::vector<std::unique_ptr<Form>> pages;

    // Lists a page the program can make; the slot makes it when first asked.
    PageSlot addPage(const QString& pageClass, MakePage make);
    // Makes every listed page not made yet, in the order they were listed.
    void makeAllPages();
    // The page of that class, made if need be; nullptr if the program has none.
    Form* page(const QString& pageClass);
    // The classes of the pages the program lists, in the order listed.
    QStringList pageClasses() const;
    // Destroys the page of that class if it was made; it is made anew when next asked for.
    void forget(const QString& pageClass);

private:
    struct Listed {
        QString pageClass;
        MakePage make;
        Form* made = nullptr;
    };
    Form* make(std::size_t index);

    std::vector<Listed> listed_;
    // Pages whose state runs from program start count from here, whenever they are made.
    Timer::ProgramStart start_;
};

// What one program is made of. Each main names its own parts, so that a program links only what it
// shows: the frame, its test's problems and its chapter's lessons (the summary: every lesson).
struct ProgramParts {
    const char* name;
    std::unique_ptr<Program> (*build)(const ProgramParts&);
    int test = 0;                        // 1 .. 7; 0 for the summary
    ProblemFactory problems = nullptr;   // the test's problems
    LessonTable (*lessons)() = nullptr;  // the chapter's lessons
};

// A test program: its menu, its ten problems and the lessons of its chapter, listed in the menu.
std::unique_ptr<Program> buildTestProgram(const ProgramParts& parts);
// The summary program: every lesson from one menu.
std::unique_ptr<Program> buildSummaryProgram(const ProgramParts& parts);

// Names of the programs that exist in this build.
QStringList programNames();
// Every name a program will have, built or not.
QStringList allProgramNames();
// The program of that name as its main builds it (the menu made, the pages listed, to be made when first
// opened); nullptr for an unknown name. For the probe and the tests: it links every program.
std::unique_ptr<Program> buildProgram(const QString& name);

// Fonts, application name and style; once per process.
void initApplication(const QString& name);

// First thing in main, before the application object exists: how memory is handed out, and the
// system's font configuration read on a second thread meanwhile.
void beginProcess();

// The main of each program.
int runProgram(const ProgramParts& parts, int argc, char** argv);

}  // namespace qv
