#pragma once
// The program a benchmark runs. Built with QUARVEL_PARTS (bench_startup_PROGRAM, bench_pages_PROGRAM), the
// benchmark is linked as that program is, with its own pages and picture only, and runs that program alone;
// without, it links every program and runs the one named.
#include <QString>
#include <memory>

#ifdef QUARVEL_PARTS
#include "programs/builders.h"
#else
#include "programs/program.h"
#endif

namespace qv::bench {

// The program of that name, its menu made; nullptr for a name this benchmark cannot run.
inline std::unique_ptr<Program> buildBenchedProgram(const QString& name) {
#ifdef QUARVEL_PARTS
    return name == QLatin1String(QUARVEL_PARTS.name) ? QUARVEL_PARTS.build(QUARVEL_PARTS) : nullptr;
#else
    return buildProgram(name);
#endif
}

}  // namespace qv::bench
