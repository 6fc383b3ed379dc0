#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeLesson(LessonTable table, const QString& cls, const LessonContext& context) {
    for (const LessonEntry& e : table) {
        if (cls != QLatin1String(e.cls)) continue;
        if (!e.inSummary && !context.inTestProgram) return nullptr;
        auto lesson = e.make(context);
        // Made here, not in the constructor: the lesson's own part of them is built by its override.
        if (context.build == BuildControls::Now) lesson->ensureControls();
        return lesson;
    }
    return nullptr;
}

}  // namespace qv
