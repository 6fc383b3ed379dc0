#include "lessons/lesson.h"

namespace qv {

// Chapter 1 (lessons/chapter1/)
std::unique_ptr<Form> makeTFH11(const LessonContext& context);
std::unique_ptr<Form> makeTFH12(const LessonContext& context);
std::unique_ptr<Form> makeTFH13(const LessonContext& context);
std::unique_ptr<Form> makeTFH14(const LessonContext& context);
std::unique_ptr<Form> makeTFH15(const LessonContext& context);

// Chapter 2 (lessons/chapter2/)
std::unique_ptr<Form> makeTFH21(const LessonContext& context);
std::unique_ptr<Form> makeTFH22(const LessonContext& context);
std::unique_ptr<Form> makeTFH23(const LessonContext& context);
std::unique_ptr<Form> makeTFH24(const LessonContext& context);
std::unique_ptr<Form> makeTFH25(const LessonContext& context);

// Chapter 3 (lessons/chapter3/)
std::unique_ptr<Form> makeTFH31(const LessonContext& context);
std::unique_ptr<Form> makeTFH32(const LessonContext& context);
std::unique_ptr<Form> makeTFH33(const LessonContext& context);
std::unique_ptr<Form> makeTFH34(const LessonContext& context);
std::unique_ptr<Form> makeTFH35(const LessonContext& context);

// Chapter 4 (lessons/chapter4/)
std::unique_ptr<Form> makeTFH41(const LessonContext& context);
std::unique_ptr<Form> makeTFH42(const LessonContext& context);
std::unique_ptr<Form> makeTFH43(const LessonContext& context);
std::unique_ptr<Form> makeTFH44(const LessonContext& context);
std::unique_ptr<Form> makeTFH45(const LessonContext& context);

// Chapter 5 (lessons/chapter5/)
std::unique_ptr<Form> makeTFH51(const LessonContext& context);
std::unique_ptr<Form> makeTFH52(const LessonContext& context);
std::unique_ptr<Form> makeTFH53(const LessonContext& context);
std::unique_ptr<Form> makeTFH54(const LessonContext& context);
std::unique_ptr<Form> makeTFH55(const LessonContext& context);

// Chapter 6 (lessons/chapter6/)
std::unique_ptr<Form> makeTFH61(const LessonContext& context);
std::unique_ptr<Form> makeTFH62(const LessonContext& context);
std::unique_ptr<Form> makeTFH63(const LessonContext& context);
std::unique_ptr<Form> makeTFH64(const LessonContext& context);
std::unique_ptr<Form> makeTFH65(const LessonContext& context);
std::unique_ptr<Form> makeTFH66(const LessonContext& context);

// Chapter 7 (lessons/chapter7/)
std::unique_ptr<Form> makeTFH71(const LessonContext& context);
std::unique_ptr<Form> makeTFH72(const LessonContext& context);
std::unique_ptr<Form> makeTFH73(const LessonContext& context);
std::unique_ptr<Form> makeTFH74(const LessonContext& context);
std::unique_ptr<Form> makeTFH75(const LessonContext& context);
std::unique_ptr<Form> makeTFH76(const LessonContext& context);

namespace {

struct Entry {
    const char* cls;
    bool inSummary;  // "Definitions" belongs to the chapter's test program only
    std::unique_ptr<Form> (*make)(const LessonContext&);
};

constexpr Entry kLessons[] = {
    {"TFH11", false, &makeTFH11},
    {"TFH12", true, &makeTFH12},
    {"TFH13", true, &makeTFH13},
    {"TFH14", true, &makeTFH14},
    {"TFH15", true, &makeTFH15},
    {"TFH21", true, &makeTFH21},
    {"TFH22", true, &makeTFH22},
    {"TFH23", true, &makeTFH23},
    {"TFH24", true, &makeTFH24},
    {"TFH25", true, &makeTFH25},
    {"TFH31", true, &makeTFH31},
    {"TFH32", true, &makeTFH32},
    {"TFH33", true, &makeTFH33},
    {"TFH34", true, &makeTFH34},
    {"TFH35", true, &makeTFH35},
    {"TFH41", true, &makeTFH41},
    {"TFH42", true, &makeTFH42},
    {"TFH43", true, &makeTFH43},
    {"TFH44", true, &makeTFH44},
    {"TFH45", true, &makeTFH45},
    {"TFH51", true, &makeTFH51},
    {"TFH52", true, &makeTFH52},
    {"TFH53", true, &makeTFH53},
    {"TFH54", true, &makeTFH54},
    {"TFH55", true, &makeTFH55},
    {"TFH61", true, &makeTFH61},
    {"TFH62", true, &makeTFH62},
    {"TFH63", true, &makeTFH63},
    {"TFH64", true, &makeTFH64},
    {"TFH65", true, &makeTFH65},
    {"TFH66", true, &makeTFH66},
    {"TFH71", true, &makeTFH71},
    {"TFH72", true, &makeTFH72},
    {"TFH73", true, &makeTFH73},
    {"TFH74", true, &makeTFH74},
    {"TFH75", true, &makeTFH75},
    {"TFH76", true, &makeTFH76},
};

}  // namespace

std::unique_ptr<Form> makeLesson(const QString& cls, const LessonContext& context) {
    for (const Entry& e : kLessons) {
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
