// The table program run whole, as a user runs it: a process of its own driven by a desktop
// session (the rows put on the clipboard, the buttons clicked, the table exported), beside
// Miller doing the same fill-down and repeat on the same rows from and to files.
#pragma once

namespace cartulane_bench {

// Prints, after the benchmarks ran, the program's time and peak memory against Miller's
// (a ratio at or below 1 means the program is as fast or as small) and the time per table
// row at each size measured. Pairs that did not run are left out.
void PrintComparison();

}  // namespace cartulane_bench
