# Runs every benchmark once, briefly, and fails only when one of them fails to run.
# -DBIN=<directory of the executables> -DGBENCHES=<Google Benchmark executables, ;-separated>
set(runs
  "bench_minimal_qt|--private-memory"
  "bench_label_qt|--private-memory"
  "bench_startup_Quarvel3|Quarvel3|--paints"
  "bench_startup|Quarvel1"
  "bench_startup|QuarvelSummary"
  "bench_startup_Quarvel3|Quarvel3"
  "bench_startup_QuarvelSummary|QuarvelSummary"
  "bench_pages|Quarvel1|0.1"
  "bench_pages|QuarvelSummary|0.1"
  "bench_pages_Quarvel4|Quarvel4|0.1"
  "Quarvel3|--answer-key|5|--output|bench-smoke-key.pdf")
foreach(name IN LISTS GBENCHES)
  list(APPEND runs "${name}|--benchmark_min_time=0.001")
endforeach()
foreach(run IN LISTS runs)
  string(REPLACE "|" ";" command "${run}")
  list(POP_FRONT command exe)
  message(STATUS "${exe} ${command}")
  execute_process(COMMAND ${BIN}/${exe} ${command} RESULT_VARIABLE code TIMEOUT 120)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${exe} ${command} failed: ${code}")
  endif()
endforeach()
