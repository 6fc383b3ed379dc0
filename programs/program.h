#pragma once
// The eight programs: which menu, which pages, in which order.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "toolkit/form.h"

namespace qv {

struct Program {
    std::unique_ptr<Form> menu;
    std::vector<std::unique_ptr<Form>> pages;
    ~Program();
};

// Names of the programs that exist in this build.
QStringList programNames();
// Every name a program will have, built or not.
QStringList allProgramNames();
// Creates the menu, then every page (each problem draws its data), all hidden. nullptr for an unknown name.
std::unique_ptr<Program> buildProgram(const QString& name);

// Fonts, application name and style; once per process.
void initApplication(const QString& name);

// First thing in main, before the application object exists: how memory is handed out, and the
// system's font configuration read on a second thread meanwhile.
void beginProcess();

// The main of each program.
int runProgram(const char* name, int argc, char** argv);

}  // namespace qv
