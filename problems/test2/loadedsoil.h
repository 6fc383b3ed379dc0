#pragma once
// The figure of the problems in which a surface load is put on a layer of soil: the soil with its
// water table and pore water, and a "Load" button below it that puts the load on the surface.
// The student sees the load only on request, and every visit starts unloaded with fresh pore water.
#include "figures/soilwatertable.h"
#include "frame/problem.h"

namespace qv::test2 {

class LoadedSoilProblem : public Problem {
public:
    // key names the stream the pore water is scattered from.
    explicit LoadedSoilProblem(const char* key) : dots_(key) {}

    Figure figureKind() const override { return Figure::Direct; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override;

    void attach(PageHost& host) override;
    void activated(PageHost&) override;
    // The student goes on typing after anything that repainted the page.
    void painted(PageHost& host) override { host.focusAnswer(); }

    bool loaded() const { return loaded_; }
    // What "Load" does.
    void load(PageHost& host);

private:
    bool loaded_ = false;
    // The pore water is scattered at the first paint after each activation and then kept.
    mutable bool dotsMade_ = false;
    mutable Rng dots_;
    mutable PoreWater water_;
};

}  // namespace qv::test2
