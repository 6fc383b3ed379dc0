// The lessons of chapter 2, in a table of their own so that a program links only the chapters it shows.
#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeTFH21(const LessonContext& context);
std::unique_ptr<Form> makeTFH22(const LessonContext& context);
std::unique_ptr<Form> makeTFH23(const LessonContext& context);
std::unique_ptr<Form> makeTFH24(const LessonContext& context);
std::unique_ptr<Form> makeTFH25(const LessonContext& context);

namespace {

constexpr LessonEntry kLessons[] = {
    {"TFH21", true, &makeTFH21},
    {"TFH22", true, &makeTFH22},
    {"TFH23", true, &makeTFH23},
    {"TFH24", true, &makeTFH24},
    {"TFH25", true, &makeTFH25},
};

}  // namespace

LessonTable chapter2Lessons() { return kLessons; }

}  // namespace qv
