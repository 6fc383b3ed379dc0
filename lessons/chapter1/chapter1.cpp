// The lessons of chapter 1, in a table of their own so that a program links only the chapters it shows.
#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeTFH11(const LessonContext& context);
std::unique_ptr<Form> makeTFH12(const LessonContext& context);
std::unique_ptr<Form> makeTFH13(const LessonContext& context);
std::unique_ptr<Form> makeTFH14(const LessonContext& context);
std::unique_ptr<Form> makeTFH15(const LessonContext& context);

namespace {

// "Definitions" belongs to the chapter's test program only.
constexpr LessonEntry kLessons[] = {
    {"TFH11", false, &makeTFH11},
    {"TFH12", true, &makeTFH12},
    {"TFH13", true, &makeTFH13},
    {"TFH14", true, &makeTFH14},
    {"TFH15", true, &makeTFH15},
};

}  // namespace

LessonTable chapter1Lessons() { return kLessons; }

}  // namespace qv
