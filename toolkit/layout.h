#pragma once
// The program-wide pixel values a menu computes once and every page reads when it is created.

namespace qv {

struct LayoutMetrics {
    int PanelHeight = 32;
    int Margin = 10;
    int SpeedTop = 4;
    int SpeedHeight = 24;
    int SpeedWidth = 24;
    int ProblemColumnLeft = 0;
    int LastRowTop = 0;
    int ButtonHeight = 30;
    int ButtonWidth = 109;
    int FormHeight = 600;
    int FormWidth = 760;
    int FigureLeft = 10;
    int FigureTop = 49;
    int FigureHeight = 209;
    int FigureWidth = 332;
};

}  // namespace qv
