#pragma once
// Shared fixtures of the tests: boxes answered without blocking, a stepped clock,
// problem pages on a menu of their own, and a figure as its page draws it.
#include <QImage>
#include <memory>

#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "toolkit/messageboxes.h"

namespace qv::testing {

// Installs scripted boxes and the manual clock for the lifetime of a test object.
struct Harness {
    ScriptedBoxes boxes;
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
};

// The layout values every page of a test program reads.
const LayoutMetrics& testMetrics();

// A menu of test `test` with one problem page on it, as a program would create them.
struct PageOnMenu {
    std::unique_ptr<TestMenu> menu;
    std::unique_ptr<ProblemPage> page;
    PageOnMenu(int test, int number, const QString& pageClass, std::unique_ptr<Problem> problem);
    ~PageOnMenu();
};

// The figure area of a page (frame included: W+1 × H+1 pixels), drawn now.
QImage figureOf(ProblemPage& page);

// Every number written in the lines, in order ("12.50 cm³ ... 3" -> 12.5, 3).
QList<double> numbersIn(const QStringList& lines);

}  // namespace qv::testing
