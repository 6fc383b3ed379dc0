/*
 * Builds the summary program: the menu first, then for each lesson a slot that can make its page.
 */
#include "programs/program.h"
#include "summary/summarymenu.h"

namespace qv {

std::unique_ptr<Program> buildSummaryProgram(const ProgramParts&) {
    auto program = std::make_unique<Program>();
    auto menu = std::make_unique<SummaryMenu>();
    // Stays valid after the move below, since the Program then owns the menu.
    SummaryMenu* m = menu.get();
    program->menu = std::move(menu);
    const LessonContext context{m->metrics(), false, QString(), m, BuildControls::WhenShown};
    for (const QString& page : summaryCreationOrder())
        m->setLessonPage(page, program->addPage(page, [=] { return makeLesson(page, context); }));
    return program;
}

}  // namespace qv
