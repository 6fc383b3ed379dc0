// The lessons of chapter 3, in a table of their own so that a program links only the chapters it shows.
#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeTFH31(const LessonContext& context);
std::unique_ptr<Form> makeTFH32(const LessonContext& context);
std::unique_ptr<Form> makeTFH33(const LessonContext& context);
std::unique_ptr<Form> makeTFH34(const LessonContext& context);
std::unique_ptr<Form> makeTFH35(const LessonContext& context);

namespace {

constexpr LessonEntry kLessons[] = {
    {"TFH31", true, &makeTFH31},
    {"TFH32", true, &makeTFH32},
    {"TFH33", true, &makeTFH33},
    {"TFH34", true, &makeTFH34},
    {"TFH35", true, &makeTFH35},
};

}  // namespace

LessonTable chapter3Lessons() { return kLessons; }

}  // namespace qv
