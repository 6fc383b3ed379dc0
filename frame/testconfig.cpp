#include "frame/testconfig.h"

#include <array>

namespace qv {

QString problemSuffix(int k) { return k == 10 ? QStringLiteral("A") : QString::number(k); }

QString TestConfig::problemButtonName(int k) const { return problemButtonStem + problemSuffix(k); }
QString TestConfig::lessonButtonName(int k) const { return lessonButtonStem + QString::number(k); }
QString TestConfig::resultMarkName(int k) const { return QStringLiteral("Result") + problemSuffix(k); }

LayoutMetrics testProgramMetrics() {
    LayoutMetrics m;
    m.ProblemColumnLeft = m.FormWidth - m.ButtonWidth - m.ButtonHeight - 2 * m.Margin;
    const int gap = (m.FormHeight - m.PanelHeight) / 32;
    m.LastRowTop = m.PanelHeight + gap + 9 * (m.ButtonHeight + gap);
    return m;
}

namespace {

QStringList pages(const char* prefix, std::initializer_list<const char*> suffixes) {
    QStringList out;
    for (const char* s : suffixes) out << QString::fromLatin1(prefix) + QString::fromLatin1(s);
    return out;
}

QStringList lessonPages(int test, int count) {
    QStringList out;
    for (int k = 1; k <= count; ++k) out << QStringLiteral("TFH%1%2").arg(test).arg(k);
    return out;
}

const QString kStart = QStringLiteral("In order to enter the program click the button \"Start\".");

std::array<TestConfig, 7> makeConfigs() {
    std::array<TestConfig, 7> c{};
    c[0] = {1, "Quarvel1", "SOIL MECHANICS EXERCISES - 1 ", "SOIL MECHANICS EXERCISES 1", "Test 1.",
            "Porosity and Volumetric Weight.", "This is Test 1, with questions on Porosity and Volumetric Weight.",
            kStart, "The leaning tower of Pisa, in 1790", ":/pictures/test1-pisa", {315, 428}, 60,
            {"Definitions", "Porosity", "Soil Density", "Particle Weight", "Water Content"}, lessonPages(1, 5),
            pages("TFP1", {"1", "2", "3", "4", "5", "6a", "7", "8", "9", "A"}), "End of test. ", "ButtonVraag",
            "ButtonLesson"};
    c[1] = {2, "Quarvel2", "SOIL MECHANICS EXERCISES 2 ", "SOIL MECHANICS EXERCISES - 2", "Test 2.",
            "Effective stress.", "This is test 2, with questions on Effective Stress.", kStart,
            "Dike breach near Kedichem, 1809", ":/pictures/test2-dike", {493, 318}, 80,
            {"Effective Stress", "Deformations", "Pore Pressures", "Archimedes", "Terzaghi"}, lessonPages(2, 5),
            pages("TFP2", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"}), "End of test. ", "ButtonVraag",
            "ButtonLesson"};
    c[2] = {3, "Quarvel3", "SOIL MECHANICS EXERCISES - 3 ", "SOIL MECHANICS EXERCISES - 3", "Test 3.",
            "Groundwater flow.", "This is Test 3, with questions on Groundwater Flow.", kStart,
            "A student floating in quicksand", ":/pictures/test3-quicksand", {431, 295}, 80,
            {"Darcy's Law", "Liquefaction", "Continuity", "Flow to Well", "Flow into Polder"}, lessonPages(3, 5),
            pages("TFP3", {"1", "2", "3", "4", "5", "6B", "7", "8B", "9", "A"}), "End of test. ", "ButtonProblem",
            "ButtonLesson"};
    c[3] = {4, "Quarvel4", "SOIL MECHANICS EXERCISES - 4 ", "SOIL MECHANICS EXERCISES - 4", "Test 4.",
            "Compression and Consolidation.", "This is Test 4, with questions on Compression and Consolidation.",
            kStart, "Soil subsidence in a street in Rotterdam, 1990", ":/pictures/test4-subsidence", {348, 227},
            125, {"Compression", "Compressibility", "Creep", "Consolidation", "Numerical Sol."}, lessonPages(4, 5),
            pages("TFP4", {"1", "2", "3", "4", "5b", "6", "7", "8", "9", "A"}), "End of test. ", "ButtonProblem",
            "ButtonLesson4"};
    c[4] = {5, "Quarvel5", "SOIL MECHANICS EXERCISES - 5 ", "SOIL MECHANICS EXERCISES - 5", "Test 5.",
            "Stresses and Shear Strength.", "This is Test 5, with questions on Stresses and Shear Strength.", kStart,
            "Landslide at Aberfan, 1966", ":/pictures/test5-landslide", {294, 393}, 45,
            {"Mohr's Circle", "Stress", "Triaxial Test", "Drained Test", "Undrained Test"}, lessonPages(5, 5),
            pages("TFP5", {"1", "2", "3A", "4", "5", "6", "7", "8", "9", "3B"}), "End of Test 5. ", "ButtonProblem",
            "ButtonLesson"};
    c[5] = {6, "Quarvel6", "SOIL MECHANICS EXERCISES - 6 ", "SOIL MECHANICS EXERCISES - 6", "Test 6.",
            "Stresses in the soil.", "This is Test 6, with questions on Stresses in the Soil.", kStart,
            "Construction of Rotterdam Metro", ":/pictures/test6-metro", {466, 301}, 90,
            {"Elastic stresses", "Layered Soil", "Rankine", "Active state", "Passive state", "Sheet Pile Wall"},
            lessonPages(6, 6), pages("TFP6", {"1", "2", "3", "4", "5", "6", "7", "8", "9A", "9B"}),
            "End of exercise. ", "ButtonProblem", "ButtonLesson6"};
    c[6] = {7, "Quarvel7", "SOIL MECHANICS EXERCISES - 7 ", "SOIL MECHANICS EXERCISES - 7", "Test 7.",
            "Limit Analysis.", "This is Test 7, with questions on Limit Analysis.", kStart + QStringLiteral(" "),
            "San Francisco earthquake, 1906", ":/pictures/test7-earthquake", {416, 395}, 45,
            {"Limit Analysis", "Bearing Capacity", "Brinch Hansen", "CPT", "Pile Foundation", "Centrifuge"},
            lessonPages(7, 6), pages("TFP7", {"1", "2", "3", "4", "5", "6", "7", "8", "9A", "9B"}),
            "End of exercise. ", "ButtonProblem", "ButtonLesson"};
    return c;
}

}  // namespace

const TestConfig& testConfig(int test) {
    static const std::array<TestConfig, 7> configs = makeConfigs();
    return configs.at(std::size_t(test - 1));
}

}  // namespace qv
