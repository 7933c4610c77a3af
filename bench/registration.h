#pragma once

namespace velmora {

// Benchmarks that need the embedded content, registered once the application exists.
void registerDecodeBenchmarks();
void registerPageBenchmarks();

// Whole processes of the tour and of plain Qt, started to their first paint.
void registerProcessBenchmarks();

} // namespace velmora
