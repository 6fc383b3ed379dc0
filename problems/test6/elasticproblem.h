#pragma once
// What the elastic-stress problems of test 6 share: any number is judged by its size alone (a stress
// may be typed with the sign convention the student prefers), and every figure is drawn off-screen.
#include "frame/problem.h"

namespace qv::test6 {

// The course computes every angle with this value of π.
inline constexpr double kPi = 3.1415926;

class ElasticProblem : public Problem {
public:
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    bool comparesAbsolute() const override { return true; }
    Figure figureKind() const override { return Figure::OffScreen; }
};

}  // namespace qv::test6
