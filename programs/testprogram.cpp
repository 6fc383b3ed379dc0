#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "programs/program.h"

namespace qv {

std::unique_ptr<Program> buildTestProgram(const ProgramParts& parts) {
    auto program = std::make_unique<Program>();
    auto menu = std::make_unique<TestMenu>(testConfig(parts.test));
    TestMenu* m = menu.get();
    program->menu = std::move(menu);
    const TestConfig& config = m->config();
    const ProblemFactory makeProblem = parts.problems;
    for (int k = 1; k <= 10; ++k) {
        const QString pageClass = config.problemPages[k - 1];
        // The page draws its data when made, from its own keyed stream: the same whenever it is made.
        m->setProblemPage(k, program->addPage(pageClass, [=]() -> std::unique_ptr<Form> {
            auto problem = makeProblem ? makeProblem(k) : nullptr;
            if (!problem) return nullptr;
            return std::make_unique<ProblemPage>(pageClass, k, std::move(problem), m->metrics(), m->titlePrefix(),
                                                 *m, BuildControls::WhenShown);
        }));
    }
    const LessonContext context{m->metrics(), true, m->titlePrefix(), m, BuildControls::WhenShown};
    const LessonTable lessons = parts.lessons ? parts.lessons() : LessonTable();
    for (int k = 1; k <= config.lessonPages.size(); ++k) {
        const QString pageClass = config.lessonPages[k - 1];
        m->setLessonPage(k, program->addPage(pageClass, [=] { return makeLesson(lessons, pageClass, context); }));
    }
    // A code entered before Start: problem pages made so far (none was opened) are made anew on that code
    // when they are opened. Lessons draw nothing from the code and keep their state.
    Program* p = program.get();
    m->pagesFollowCode = [p, m] {
        for (const QString& pageClass : m->config().problemPages) p->forget(pageClass);
    };
    return program;
}

}  // namespace qv
